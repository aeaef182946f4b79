#pragma once
#include "drive/Traverse.h"

#include <stdexcept>
#include <string>
#include <vector>

// A crosshead procedure's client that keeps every diagnostic line; posting one chosen line can throw once.
template <class Interface>
class RecordingProcedureClient : public Interface {
public:
    void AddDiagLine(const char* text) override { Add(text); }
    void AddDiagLine(const std::string& text) override { Add(text); }
    Traverse* GetTraverse() override { return traverse; }

    std::vector<std::string> lines;
    Traverse* traverse = nullptr;
    std::string throwOn;

private:
    void Add(const std::string& text)
    {
        if (!throwOn.empty() && text == throwOn) {
            throwOn.clear();
            throw std::runtime_error("posting failed");
        }
        lines.push_back(text);
    }
};
