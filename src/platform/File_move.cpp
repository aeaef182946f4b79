/*
 * Moves a file by rename within one file system. Across file systems, which rename reports as
 * EXDEV, it copies the file to a temporary file beside the target, puts that file in place with
 * ReplaceFile, and then deletes the source. IsSameFile asks std::filesystem whether two names are
 * one file and answers false on any error.
 */
#include "platform/File_move.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Atomic_file.h"

bool IsSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

bool MoveFileOver(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    // Only a cross-device failure is worth the copy; any other rename error, such as a missing
    // source or no permission, fails at once.
    if (errno != EXDEV)
        return false;
    const std::string temp = CreateFileBeside(to);
    if (temp.empty())
        return false;
    std::error_code error;
    if (!std::filesystem::copy_file(from, temp, std::filesystem::copy_options::overwrite_existing, error) ||
        !ReplaceFile(temp, to)) {
        RemoveFile(temp);
        return false;
    }
    // The source is removed only after the target holds the copy. The result of RemoveFile is not
    // checked here.
    RemoveFile(from);
    return true;
}
