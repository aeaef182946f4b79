#pragma once
#include <memory>

#include "link/Command_base.h"

// Clone and Execute of a concrete command whose receiver operation is (receiver.*On)(command).
template <class I, class Derived, void (I::*On)(const Derived&)>
class Command : public CommandBase<I> {
public:
    std::unique_ptr<CommandBase<I>> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void Execute(I& receiver) const override { (receiver.*On)(static_cast<const Derived&>(*this)); }
};
