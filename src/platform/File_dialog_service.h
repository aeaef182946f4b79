#pragma once
#include <string>
#include <vector>

// What an open or save dialog starts with. Filter is in the "Описание|*.ext|Описание|*.ext" form;
// an empty folder or file name leaves the dialog's own choice. Title empty: the dialog's own;
// DefaultExt (without the dot) is added to a typed name that has no extension.
struct FileDialogRequest {
    std::string Filter;
    std::string Folder;
    std::string FileName;
    // Empty: the dialog's own title.
    std::string Title;
    std::string DefaultExt;
    // The toolkit's own dialog, whose filter patterns are taken as written.
    bool NonNative = false;
};

// The open and save dialogs for files. The program installs its window's dialogs; tests install
// a scripted chooser. A dialog returns the chosen full path, or an empty text when cancelled.
class IFileDialogService {
public:
    virtual ~IFileDialogService() = default;
    virtual std::string OpenFile(const void* owner, const FileDialogRequest& request) = 0;
    virtual std::string SaveFile(const void* owner, const FileDialogRequest& request) = 0;
    // An open dialog that takes several files: the chosen full paths in the dialog's order, none
    // when cancelled. A service without it offers one file.
    virtual std::vector<std::string> OpenFiles(const void* owner, const FileDialogRequest& request)
    {
        std::string chosen = OpenFile(owner, request);
        if (chosen.empty())
            return {};
        return {std::move(chosen)};
    }
};

// Installs the service every file dialog goes through; nullptr restores the default, which
// answers every dialog as cancelled.
void SetFileDialogService(IFileDialogService* service);
IFileDialogService* GetFileDialogService();
