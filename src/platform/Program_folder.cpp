/*
 * Finds and caches the folder for configuration and data, under a mutex. The folder is the
 * executable's own folder when it is writable, or otherwise a folder under HOME, or under /tmp
 * when HOME is empty or unset. SetProgramFolder overrides the cached value, and an empty text
 * clears it so that the next ProgramFolder call works it out again.
 */
#include "platform/Program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace {

std::mutex folderLock;
std::string overriddenFolder;

std::filesystem::path ExecutablePath()
{
    std::error_code ec;
    // On Linux, /proc/self/exe links to the running executable. An error gives an empty path, and
    // the callers then fall back.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string DefaultFolder()
{
    std::filesystem::path exe = ExecutablePath();
    if (!exe.empty()) {
        std::string folder = exe.parent_path().string();
        // access with W_OK checks write permission for the real user; a folder that fails this
        // check sends the data under HOME.
        if (access(folder.c_str(), W_OK) == 0)
            return WithSlash(folder);
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path data = std::filesystem::path(home && *home ? home : "/tmp") / ".local/share/kestrovale";
    std::error_code ec;
    // Errors from making the folder are not reported; the path is returned anyway.
    std::filesystem::create_directories(data, ec);
    return WithSlash(data.string());
}

}

std::string ProgramFolder()
{
    std::lock_guard<std::mutex> guard(folderLock);
    // The empty string marks "not yet worked out", so the default is computed on the first call
    // only and returned from the cache afterwards.
    if (overriddenFolder.empty())
        overriddenFolder = DefaultFolder();
    return overriddenFolder;
}

void SetProgramFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(folderLock);
    overriddenFolder = folder.empty() ? std::string() : WithSlash(folder);
}

std::string ProgramName()
{
    std::filesystem::path exe = ExecutablePath();
    // For example, /opt/app/kestrovale gives "kestrovale". When the link cannot be read, the fixed
    // name is used.
    return exe.empty() ? std::string("kestrovale") : exe.stem().string();
}

std::string ExecutableFilePath() { return ExecutablePath().string(); }
