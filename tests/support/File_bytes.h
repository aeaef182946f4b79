#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Whole-file access for golden-byte tests.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Bytes written as numbers: Bytes({0x03, 'a', 0}).
std::string Bytes(std::initializer_list<int> values);
// Two hexadecimal digits per byte, blank-separated, for readable failure messages.
std::string HexBytes(const std::string& bytes);
