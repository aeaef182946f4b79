#pragma once
#include <algorithm>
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
        bool Multiple = false;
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

    // The next dialog, one that takes several files, chooses these in this order.
    ScriptedFileDialogs& AnswerFiles(const std::vector<std::string>& paths)
    {
        std::string joined;
        for (const std::string& path : paths)
            joined += (joined.empty() ? "" : "\n") + path;
        return Answer(joined);
    }

    std::string OpenFile(const void*, const FileDialogRequest& request) override { return Next(false, request); }
    std::vector<std::string> OpenFiles(const void*, const FileDialogRequest& request) override
    {
        const std::string joined = Next(false, request);
        shown.back().Multiple = true;
        std::vector<std::string> paths;
        for (std::size_t start = 0; start < joined.size();) {
            const std::size_t end = std::min(joined.find('\n', start), joined.size());
            paths.push_back(joined.substr(start, end - start));
            start = end + 1;
        }
        return paths;
    }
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
