#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/File_dialog_service.h"

// File dialogs for tests: while it lives it is the installed service; each dialog takes the next
// scripted answer (a full path, or empty for Cancel; Cancel when none is left) and is recorded.
class ScriptedFileDialogs : public IFileDialogService {
public:
    struct Shown {
        bool Save = false;
        FileDialogRequest Request;
    };

    ScriptedFileDialogs() : previous_(GetFileDialogService()) { SetFileDialogService(this); }
    ~ScriptedFileDialogs() override { SetFileDialogService(previous_); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    ScriptedFileDialogs& Answer(const std::string& path)
    {
        answers.push_back(path);
        return *this;
    }

    std::string OpenFile(const void*, const FileDialogRequest& request) override { return Next(false, request); }
    std::string SaveFile(const void*, const FileDialogRequest& request) override { return Next(true, request); }

    std::deque<std::string> answers;
    std::vector<Shown> shown;

private:
    std::string Next(bool save, const FileDialogRequest& request)
    {
        shown.push_back({save, request});
        if (answers.empty())
            return std::string();
        std::string path = answers.front();
        answers.pop_front();
        return path;
    }

    IFileDialogService* previous_;
};
