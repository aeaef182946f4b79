#pragma once
#include <string>

class Traverse;
class WorkThread;

// Posts a diagnostic line of a procedure to the main window; the work thread's traverse.
void PostProcedureLine(WorkThread* thread, const std::string& text);
Traverse* ProcedureTraverse(WorkThread* thread);

// The work thread's side of a test procedure's client interface I: the procedure's lines reach the
// main window, and it moves the crosshead through the work thread's traverse.
template <class I>
class WorkThreadProcedureClient : public I {
public:
    explicit WorkThreadProcedureClient(WorkThread* owner) : thread(owner) {}

    void AddDiagLine(const char* text) override { PostProcedureLine(thread, text ? std::string(text) : std::string()); }
    void AddDiagLine(const std::string& text) override { PostProcedureLine(thread, text); }
    Traverse* GetTraverse() override { return ProcedureTraverse(thread); }

private:
    WorkThread* thread;
};
