#pragma once
#include "drive/Traverse_context_base.h"

// A context that is never null: an unset pointer reads as the embedded null context.
// The pointer is not owned; the owner of the traverse keeps its context alive.
class TraverseContextPtr {
public:
    void Set(ITraverseContext* context) { ptr = context; }
    ITraverseContext* Get() const { return ptr; }
    ITraverseContext& operator*() { return ptr ? *ptr : null; }
    ITraverseContext* operator->() { return ptr ? ptr : &null; }

private:
    ITraverseContext* ptr = nullptr;
    TraverseContextBase null;
};
