/*
 * Makes itself the installed message-box service for its lifetime and restores the previous
 * service on destruction. Show checks each box against the front of the expectation queue and
 * records it. Expect, ExpectText and ExpectTextContaining append to that queue, so the
 * expectations must be listed in the order the boxes appear.
 */
#include "support/Scripted_message_boxes.h"

#include <gtest/gtest.h>

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(GetMessageBoxService())
{
    SetMessageBoxService(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxService(previous_);
    // The previous service is restored first, and any expectation still queued is then reported as
    // a failure.
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "expected message box was not shown: [" << e.caption << "] " << e.text;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::Expect(const std::string& caption, int answer)
{
    expected_.push_back({caption, TextMatch::Any, std::string(), answer});
    return *this;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::ExpectText(const std::string& caption, const std::string& text,
                                                       int answer)
{
    expected_.push_back({caption, TextMatch::Exact, text, answer});
    return *this;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::ExpectTextContaining(const std::string& caption,
                                                                 const std::string& part, int answer)
{
    expected_.push_back({caption, TextMatch::Contains, part, answer});
    return *this;
}

int ScriptedMessageBoxes::Show(const void* owner, const std::string& caption, const std::string& text,
                               MsgBoxIcon icon, MsgBoxButtons buttons)
{
    // This default answer is what an unexpected or mismatched box gets.
    Box box{owner, caption, text, icon, buttons, buttons == MsgBoxButtons::Ok ? IDOK : IDCANCEL};
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message box: [" << caption << "] " << text;
    } else {
        const Expectation e = expected_.front();
        // The expectation is consumed even when it does not match, so each later box is checked
        // against the expectation after it.
        expected_.pop_front();
        const bool textMatches = e.match == TextMatch::Any || (e.match == TextMatch::Exact && text == e.text)
                                 || (e.match == TextMatch::Contains && text.find(e.text) != std::string::npos);
        // In every text mode, the caption must match exactly.
        if (caption == e.caption && textMatches)
            box.answer = e.answer;
        else
            ADD_FAILURE() << "message box [" << caption << "] " << text << " does not match the expected ["
                          << e.caption << "] " << e.text;
    }
    // Every box is recorded, including unexpected ones.
    shown_.push_back(box);
    return box.answer;
}
