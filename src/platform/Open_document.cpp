#include "platform/Open_document.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>

extern char** environ;

namespace {

// Starts "xdg-open <path>" through a short-lived shell, so the opened program is not our child
// and leaves no zombie behind. The shell waits up to about 2 s: an opener that ends by then
// reports its own exit status; one still running has found a program and counts as started.
class XdgOpen : public IDocumentOpener {
public:
    bool Open(const std::string& path) override
    {
        std::string command =
            "xdg-open \"$0\" >/dev/null 2>&1 & p=$!; i=0; "
            "while [ $i -lt 20 ]; do kill -0 $p 2>/dev/null || { wait $p; exit $?; }; sleep 0.1; i=$((i+1)); done; "
            "exit 0";
        std::string shell = "/bin/sh";
        std::string dashC = "-c";
        std::string arg = path;
        char* argv[] = {shell.data(), dashC.data(), command.data(), arg.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0)
            return false;
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

XdgOpen xdgOpen;
std::atomic<IDocumentOpener*> currentOpener{&xdgOpen};

}  // namespace

void SetDocumentOpener(IDocumentOpener* opener) { currentOpener.store(opener ? opener : &xdgOpen); }

bool OpenDocument(const std::string& path) { return currentOpener.load()->Open(path); }
