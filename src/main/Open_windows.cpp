/*
 * Keeps a list of shown windows in the order they registered, each with an id, its description and
 * a closing mark. Scope registers a window on construction and unregisters it on destruction. The
 * query and close calls skip entries already marked as closing, so a window being ended stops
 * counting as open.
 */
#include "main/Open_windows.h"

#include <algorithm>

OpenWindows::Scope::Scope(OpenWindows* list, Window window) : list_(list)
{
    // With a null list nothing registers, and the destructor skips removal.
    if (list_)
        id_ = list_->Add(std::move(window));
}

OpenWindows::Scope::~Scope()
{
    if (list_)
        list_->Remove(id_);
}

int OpenWindows::Add(Window window)
{
    // Ids start at 1 and grow, so they are not reused, and removing an id already removed does
    // nothing.
    const int id = nextId_++;
    entries_.push_back({id, std::move(window), false});
    return id;
}

void OpenWindows::Remove(int id)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; }),
                   entries_.end());
}

bool OpenWindows::IsOpen(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.Closing && e.Shown.Name == name; });
}

bool OpenWindows::AnyBlocksStart() const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.Closing && e.Shown.BlocksStart; });
}

bool OpenWindows::CloseNamed(const std::string& name, int result)
{
    return CloseWhere([&](const Entry& e) { return e.Shown.Name == name; }, result, false);
}

bool OpenWindows::CloseCaptioned(const std::string& caption, int result)
{
    return CloseWhere([&](const Entry& e) { return e.Shown.Caption == caption; }, result, false);
}

bool OpenWindows::CloseTopCaptioned(const std::string& caption, int result)
{
    return CloseWhere([&](const Entry& e) { return e.Shown.Caption == caption; }, result, true);
}

bool OpenWindows::CloseWhere(const std::function<bool(const Entry&)>& match, int result, bool topOnly)
{
    std::vector<std::function<void(int)>> closers;
    // Walks newest first, so the window shown last is met first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // A window that cannot be ended from here (a dialog only known to be open) is left as it is;
        // the same window may have registered beside it with its own way to end.
        if (it->Closing || !it->Shown.Close)
            continue;
        if (match(*it)) {
            it->Closing = true;
            closers.push_back(it->Shown.Close);
        }
        // Stops after the first window that can be ended, whether or not it matched. Given A
        // ("Ошибка", closable) and a newer B with no Close, CloseTopCaptioned("Ошибка") skips B
        // and ends A.
        if (topOnly)
            break;
    }
    // Closing runs after the walk because a Close may erase entries and invalidate the iterators.
    for (const auto& close : closers)
        close(result);
    return !closers.empty();
}
