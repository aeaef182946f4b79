/*
 * Shows the kept prompts one at a time, and a call made while they are showing does not start a
 * second pass.
 */
#include "main/Deferred_prompts.h"

void DeferredPrompts::ShowAll()
{
    if (showing)
        return;
    showing = true;
    try {
        while (!prompts.empty()) {
            // Each prompt leaves the queue before it runs, so a prompt added while a box is open
            // is shown after it.
            const std::function<void()> prompt = std::move(prompts.front());
            prompts.pop_front();
            prompt();
        }
    } catch (...) {
        showing = false;
        throw;
    }
    showing = false;
}
