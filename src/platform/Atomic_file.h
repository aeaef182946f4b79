#pragma once
#include <string>

// After a file is renamed into place its folder is synced, so that the new entry survives a power
// cut; Later leaves that to the caller, who puts another file into the same folder next and syncs
// the folder once for both (or syncs it with SyncFolders if that other file never comes).
enum class FolderSync { Now, Later };

// Replaces the file at path with bytes so that a crash or a full disk leaves either the old file
// or the complete new one: the bytes go to a temporary file beside it, reach the disk, and the
// temporary file is renamed over the old one. False (old file untouched) on any failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, FolderSync folder = FolderSync::Now);

// For writers that fill the new file themselves: a new empty file beside path with a unique name
// (path followed by ".~tmp" and six letters or digits); empty text when it cannot be made. Files of
// that pattern already there are what killed saves of path left, and are removed first.
std::string CreateFileBeside(const std::string& path);
// Puts the complete file temp in place of path: temp reaches the disk, takes the old file's
// permissions and is renamed over it. False, both files left as they were, on failure; false also
// when the folder's entry does not reach the disk after the rename (the new file is then in place).
bool ReplaceFile(const std::string& temp, const std::string& path, FolderSync folder = FolderSync::Now);
// Removes a file; false when it could not be removed.
bool RemoveFile(const std::string& path);
// The folder holding path and the levels - 1 folders above it reach the disk, so that a new file
// in them and the new folders on the way to it survive a power cut. False when any of them cannot
// be opened or synced (the others are synced all the same).
bool SyncFolders(const std::string& path, int levels);
