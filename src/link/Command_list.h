#pragma once
#include <deque>
#include <memory>

#include "link/Command_base.h"

// An owning queue of commands in arrival order. Each list is touched by one thread at a time:
// the sender's and the receiver's own lists by their owners, the shared queues under the lock.
template <class I>
class CommandList {
public:
    CommandList() = default;
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;

    void PushBack(std::unique_ptr<CommandBase<I>> command)
    {
        if (command)
            commands.push_back(std::move(command));
    }
    // Appends a copy of a command built by the caller.
    void AddClone(const CommandBase<I>& command) { PushBack(command.Clone()); }
    // Appends all of the other list's commands in their order; the other list is left empty.
    void TakeFrom(CommandList& other)
    {
        if (&other == this)
            return;
        for (auto& command : other.commands)
            commands.push_back(std::move(command));
        other.commands.clear();
    }
    bool IsEmpty() const { return commands.empty(); }
    // Removes the first command, executes it with the receiver and deletes it; false when empty.
    // The command is deleted even when its execution throws.
    bool ExecuteFirst(I& receiver)
    {
        if (commands.empty())
            return false;
        const std::unique_ptr<CommandBase<I>> command = std::move(commands.front());
        commands.pop_front();
        command->Execute(receiver);
        return true;
    }

private:
    std::deque<std::unique_ptr<CommandBase<I>>> commands;
};
