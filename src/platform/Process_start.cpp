/*
 * Starts a program with posix_spawn and does not wait for it. A detached thread reaps the child
 * when it ends. The starter sits in an atomic pointer so a test can install a recorder; a null one
 * restores the spawner.
 */
#include "platform/Process_start.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

extern char** environ;

namespace {

// The program runs as our child; a detached waiter reaps it when it ends, so that no zombie stays.
class SpawnStarter : public IProcessStarter {
public:
    bool Start(const std::vector<std::string>& arguments) override
    {
        // An empty list or an empty program path is refused before anything is spawned.
        if (arguments.empty() || arguments.front().empty())
            return false;
        // The argument list is copied because posix_spawn wants non-const char pointers. The
        // copies stay alive until the call returns, and the new process has its own copy of them.
        std::vector<std::string> copies = arguments;
        std::vector<char*> argv;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // posix_spawn takes the path as given and does not search PATH, so arguments[0] must name
        // the file itself.
        if (posix_spawn(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
            return false;
        // The thread copies the process id and blocks in waitpid, so the ended child does not stay
        // behind as a zombie.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return true;
    }
};

SpawnStarter spawnStarter;
std::atomic<IProcessStarter*> currentStarter{&spawnStarter};

}  // namespace

void SetProcessStarter(IProcessStarter* starter) { currentStarter.store(starter ? starter : &spawnStarter); }

bool StartProcess(const std::vector<std::string>& arguments) { return currentStarter.load()->Start(arguments); }
