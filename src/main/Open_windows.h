#pragma once
#include <functional>
#include <string>
#include <vector>

// The program's windows and message boxes while they are shown. Each registers itself with its
// name and caption, whether it stands in the way of a test start, and how to end it with a
// result; the main window asks whether a dialog is open and answers boxes on the operator's
// behalf (discrete inputs, hot keys).
class OpenWindows {
public:
    struct Window {
        std::string Name;     // the window's object name ("FStart"); empty for a message box
        std::string Caption;  // its title ("Ошибка", "Внимание" ...)
        bool BlocksStart = true;
        // Ends the window with a message-box result (IDOK, IDCANCEL, IDYES, IDNO); none for a window
        // that is only known to be open and is never ended from here.
        std::function<void(int result)> Close;
    };

    // Registers a window for the lifetime of the scope.
    class Scope {
    public:
        Scope(OpenWindows* list, Window window);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        OpenWindows* list_;
        int id_ = 0;
    };

    int Add(Window window);
    void Remove(int id);

    // A window of this name is open and not yet being closed.
    bool IsOpen(const std::string& name) const;
    // Some open window blocks a start.
    bool AnyBlocksStart() const;
    // Ends every open window of this name; true when one was ended.
    bool CloseNamed(const std::string& name, int result);
    // Ends every open window with this caption; true when one was ended.
    bool CloseCaptioned(const std::string& caption, int result);
    // Ends the window shown last among those that can be ended when it has this caption; true when
    // it did.
    bool CloseTopCaptioned(const std::string& caption, int result);

private:
    struct Entry {
        int Id = 0;
        Window Shown;
        bool Closing = false;
    };
    // Marks the entries and calls their Close after the walk: a Close may unregister its window.
    bool CloseWhere(const std::function<bool(const Entry&)>& match, int result, bool topOnly);

    std::vector<Entry> entries_;
    int nextId_ = 1;
};
