#pragma once
#include <string>

class Traverse;

// What the work thread gives a crosshead procedure: its diagnostic lines reach the main window,
// and it moves the crosshead through the work thread's traverse.
class IProcedureClient {
public:
    virtual ~IProcedureClient() = default;
    virtual void AddDiagLine(const char* text) = 0;
    virtual void AddDiagLine(const std::string& text) = 0;
    virtual Traverse* GetTraverse() = 0;
};
