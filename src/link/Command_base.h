#pragma once
#include <memory>

// A command that travels between the main window and the work thread. I is the receiver interface
// of the side that executes it; Execute calls the receiver operation of the concrete command.
template <class I>
class CommandBase {
public:
    virtual ~CommandBase() = default;
    virtual std::unique_ptr<CommandBase<I>> Clone() const = 0;
    virtual void Execute(I& receiver) const = 0;
};
