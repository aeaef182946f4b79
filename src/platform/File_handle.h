#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A plain operating-system file for the binary file classes: opened by name, then read, written,
// positioned and truncated through its handle. Other processes may read the file meanwhile.
using FileHandle = int;
inline constexpr FileHandle kNoFileHandle = -1;

// Creates the file or empties an existing one, for reading and writing; kNoFileHandle on failure.
FileHandle CreateFileHandle(const std::string& path);
// Creates a file that does not exist yet, for reading and writing; kNoFileHandle when a file of
// that name exists or it cannot be made.
FileHandle CreateNewFileHandle(const std::string& path);
// Opens an existing regular file with the access asked for (at least one of the two);
// kNoFileHandle when it does not exist, is not a regular file or cannot be opened.
FileHandle OpenFileHandle(const std::string& path, bool read, bool write);
void CloseFileHandle(FileHandle handle);

bool SeekFileHandle(FileHandle handle, int64_t position);
bool SeekFileHandleEnd(FileHandle handle);
bool TellFileHandle(FileHandle handle, int64_t& position);
bool FileHandleSize(FileHandle handle, int64_t& size);
// Cuts or extends the file to end at the current position.
bool TruncateFileHandle(FileHandle handle);

// True only when all n bytes were written.
bool WriteFileHandle(FileHandle handle, const void* data, std::size_t n);
// One positioned write of all n bytes (the file position is not moved); true only when all were written.
bool WriteFileHandleAt(FileHandle handle, int64_t position, const void* data, std::size_t n);
// The file's data reaches the disk.
bool SyncFileHandleData(FileHandle handle);
// Reads until n bytes, the end of the file or an error; got receives what was read.
bool ReadFileHandle(FileHandle handle, void* data, std::size_t n, std::size_t& got);
