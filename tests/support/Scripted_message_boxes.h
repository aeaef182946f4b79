#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Message_box_service.h"

// A strict message-box answerer for tests. While it lives it is the installed service; the test lists
// the boxes it expects, in order, with the answer for each. A box nobody expected, or one that does
// not match the next expectation, fails the test (and is answered IDCANCEL, or IDOK for an OK-only box);
// an expected box that was never shown fails the test when the answerer is destroyed.
//
//   ScriptedMessageBoxes boxes;
//   boxes.Expect("Внимание", IDYES).ExpectTextContaining("Ошибка", "не найден", IDOK);
class ScriptedMessageBoxes : public IMessageBoxService {
public:
    struct Box {
        const void* owner = nullptr;
        std::string caption;
        std::string text;
        MsgBoxIcon icon = MsgBoxIcon::None;
        MsgBoxButtons buttons = MsgBoxButtons::Ok;
        int answer = IDOK;
    };

    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // A box with this caption, any text.
    ScriptedMessageBoxes& Expect(const std::string& caption, int answer = IDOK);
    // A box with this caption and exactly this text.
    ScriptedMessageBoxes& ExpectText(const std::string& caption, const std::string& text, int answer = IDOK);
    // A box with this caption whose text contains part.
    ScriptedMessageBoxes& ExpectTextContaining(const std::string& caption, const std::string& part,
                                               int answer = IDOK);

    // Every box shown so far, in order, with the answer given.
    const std::vector<Box>& Shown() const { return shown_; }
    // Expectations not yet met.
    int Pending() const { return static_cast<int>(expected_.size()); }

    int Show(const void* owner, const std::string& caption, const std::string& text, MsgBoxIcon icon,
             MsgBoxButtons buttons) override;

private:
    enum class TextMatch { Any, Exact, Contains };
    struct Expectation {
        std::string caption;
        TextMatch match;
        std::string text;
        int answer;
    };

    std::deque<Expectation> expected_;
    std::vector<Box> shown_;
    IMessageBoxService* previous_;
};
