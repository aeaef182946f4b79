#pragma once
#include <string>
#include <vector>

#include "platform/Open_document.h"

// Keeps the documents the program asked to open instead of opening them; installed while it lives.
class RecordingDocumentOpener : public IDocumentOpener {
public:
    RecordingDocumentOpener() { SetDocumentOpener(this); }
    ~RecordingDocumentOpener() override { SetDocumentOpener(nullptr); }
    RecordingDocumentOpener(const RecordingDocumentOpener&) = delete;
    RecordingDocumentOpener& operator=(const RecordingDocumentOpener&) = delete;

    bool Open(const std::string& path) override
    {
        opened.push_back(path);
        return !fails;
    }

    std::vector<std::string> opened;
    bool fails = false;  // the desktop has no program for the document
};
