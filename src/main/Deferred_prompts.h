#pragma once
#include <deque>
#include <functional>

// Message boxes that the timer tick raises, kept until the tick has finished and then shown in
// their order. A box shown inside the tick would run the event loop in the middle of the
// exchange: the timer fires again there, and a later snapshot is processed before the rest of
// this one, so readings and points would arrive out of order.
class DeferredPrompts {
public:
    // Keeps a box (its showing and what the answer does) for later.
    void Add(std::function<void()> prompt) { prompts.push_back(std::move(prompt)); }
    bool IsEmpty() const { return prompts.empty(); }
    // Shows every kept box in order, also those that ticks add while a box is open. A call made
    // while the boxes are being shown (from a tick inside an open box) returns at once.
    void ShowAll();

private:
    std::deque<std::function<void()>> prompts;
    bool showing = false;
};
