#pragma once
#include <string>
#include <vector>

#include "platform/Process_start.h"

// Keeps the programs the program asked to start instead of starting them; installed while it lives.
// refuse: every start fails, as for a program that cannot run.
class RecordingProcessStarter : public IProcessStarter {
public:
    explicit RecordingProcessStarter(bool refuse = false) : refuse_(refuse) { SetProcessStarter(this); }
    ~RecordingProcessStarter() override { SetProcessStarter(nullptr); }
    RecordingProcessStarter(const RecordingProcessStarter&) = delete;
    RecordingProcessStarter& operator=(const RecordingProcessStarter&) = delete;

    bool Start(const std::vector<std::string>& arguments) override
    {
        started.push_back(arguments);
        return !refuse_;
    }

    std::vector<std::vector<std::string>> started;

private:
    bool refuse_;
};
