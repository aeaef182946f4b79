#pragma once
#include <string>
#include <vector>

// A folder whose entries did not reach the disk, and the system's error number for it.
struct FolderSyncFault {
    std::string Folder;
    int Error = 0;
};

// After a file is renamed into place its folder is synced, so that the new entry survives a power
// cut; Later leaves that to the caller, who puts another file into the same folder next and syncs
// the folder once for both (or syncs it with SyncFolders if that other file never comes).
enum class FolderSync { Now, Later };

// Replaces the file at path with bytes so that a crash or a full disk leaves either the old file
// or the complete new one: the bytes go to a temporary file beside it, reach the disk, and the
// temporary file is renamed over the old one. False (old file untouched) when the new file cannot
// be written, synced or renamed; once renamed it is written, as ReplaceFile says.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, FolderSync folder = FolderSync::Now);

// For writers that fill the new file themselves: a new empty file beside path with a unique name
// (path followed by ".~tmp" and six letters or digits); empty text when it cannot be made. Files of
// that pattern already there are what killed saves of path left, and are removed first.
std::string CreateFileBeside(const std::string& path);
// Puts the complete file temp in place of path: temp reaches the disk, takes the old file's
// permissions and is renamed over it. False, both files left as they were, when temp cannot be
// synced or renamed. Once renamed the new file is in place with its data on the disk, and the
// answer is true: the folder's entry is synced after the rename (unless folder says Later), and a
// failure of that sync only goes to folderFault when given (Error 0 when the entry reached the disk
// or its file system cannot sync folders).
bool ReplaceFile(const std::string& temp, const std::string& path, FolderSync folder = FolderSync::Now,
                 FolderSyncFault* folderFault = nullptr);
// Removes a file; false when it could not be removed.
bool RemoveFile(const std::string& path);
// The folder holding path and the levels - 1 folders above it reach the disk, so that a new file
// in them and the new folders on the way to it survive a power cut. Answers the folders that could
// not be opened or synced (the others are synced all the same). A file system that cannot sync a
// folder at all (EINVAL, ENOTSUP, EROFS) gives no fault: nothing more can be done there.
std::vector<FolderSyncFault> SyncFolders(const std::string& path, int levels);
