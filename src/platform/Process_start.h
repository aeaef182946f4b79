#pragma once
#include <string>
#include <vector>

// Starts another program without waiting for it: arguments[0] is the program's path, the rest its
// arguments, each passed as one argument whatever blanks or quotes it holds. The environment and
// the current folder are passed on. Tests install a recorder.
class IProcessStarter {
public:
    virtual ~IProcessStarter() = default;
    // False when the program could not be started (missing, not executable, no arguments).
    virtual bool Start(const std::vector<std::string>& arguments) = 0;
};

// Installs the starter; nullptr restores the default (posix_spawn).
void SetProcessStarter(IProcessStarter* starter);
bool StartProcess(const std::vector<std::string>& arguments);
