#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Message_box_service.h"

// The installed message-box service while it lives: keeps "caption: text" of every box, runs
// what the test asks for while the first box is open (as a modal box lets the timer fire), and
// answers OK.
class AnsweringBoxes : public IMessageBoxService {
public:
    AnsweringBoxes() : previous(GetMessageBoxService()) { SetMessageBoxService(this); }
    ~AnsweringBoxes() override { SetMessageBoxService(previous); }
    AnsweringBoxes(const AnsweringBoxes&) = delete;
    AnsweringBoxes& operator=(const AnsweringBoxes&) = delete;

    int Show(const void*, const std::string& caption, const std::string& text, MsgBoxIcon, MsgBoxButtons) override
    {
        Shown.push_back(caption + ": " + text);
        if (WhileOpen) {
            const std::function<void()> act = std::move(WhileOpen);
            WhileOpen = nullptr;
            act();
        }
        return IDOK;
    }

    std::vector<std::string> Shown;
    std::function<void()> WhileOpen;

private:
    IMessageBoxService* previous;
};
