#pragma once
#include <string>

// The program's digital identifier: the Modbus CRC-16 (reflected 0xA001, start 0xFFFF) of the
// executable file's bytes, as four upper-case hex digits.

// The CRC text of a file; empty when the file cannot be read.
std::string FileCrc16Text(const std::string& path);
// The running executable's identifier, computed once.
const std::string& ProgramDigitalIdentifier();
