#pragma once
#include <string>

// True when both names lead to one existing file (the same path, a link, another spelling).
bool IsSameFile(const std::string& first, const std::string& second);
// Moves a file to a new name, replacing a file there without deleting it first. Within one file
// system a rename; across file systems a copy beside the target that reaches the disk and is
// renamed over it, and then the source is removed. False, the source kept, on failure.
bool MoveFileOver(const std::string& from, const std::string& to);
