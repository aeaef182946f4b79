#pragma once
#include <string>

// Opens a document, picture or folder with the program the desktop associates with it. The
// program uses xdg-open; tests install a recorder.
class IDocumentOpener {
public:
    virtual ~IDocumentOpener() = default;
    // False when the opener could not be started.
    virtual bool Open(const std::string& path) = 0;
};

// Installs the opener; nullptr restores the default (xdg-open, not waited for).
void SetDocumentOpener(IDocumentOpener* opener);
bool OpenDocument(const std::string& path);
