#pragma once
#include <string>

class Traverse;

// What the work thread gives the shock-absorber load holding procedure:
// its diagnostic lines reach the main window, and it moves the crosshead through the work thread's traverse.
class ICreepComprGost17053_1TestClient {
public:
    virtual ~ICreepComprGost17053_1TestClient() = default;
    virtual void AddDiagLine(const char* text) = 0;
    virtual void AddDiagLine(const std::string& text) = 0;
    virtual Traverse* GetTraverse() = 0;
};
