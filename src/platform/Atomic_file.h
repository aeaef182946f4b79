#pragma once
#include <string>

// Replaces the file at path with bytes so that a crash or a full disk leaves either the old file
// or the complete new one: the bytes go to a temporary file beside it, reach the disk, and the
// temporary file is renamed over the old one. False (old file untouched) on any failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
