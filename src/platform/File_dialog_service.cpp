/*
 * Holds the file dialog service in an atomic pointer. Until a service is installed, and after a
 * null one is installed, a stand-alone service answers every open and save dialog with an empty
 * path. OpenFiles then falls back to the interface's default, which returns no paths.
 */
#include "platform/File_dialog_service.h"

#include <atomic>

namespace {

// Without a window system there is nobody to choose a file.
class CancelledFileDialogs : public IFileDialogService {
public:
    std::string OpenFile(const void*, const FileDialogRequest&) override { return std::string(); }
    std::string SaveFile(const void*, const FileDialogRequest&) override { return std::string(); }
};

CancelledFileDialogs cancelledDialogs;
std::atomic<IFileDialogService*> currentService{&cancelledDialogs};

}  // namespace

void SetFileDialogService(IFileDialogService* service)
{
    currentService.store(service ? service : &cancelledDialogs);
}

IFileDialogService* GetFileDialogService() { return currentService.load(); }
