#pragma once
#include "link/Sync_base.h"

// The shared block with its lock. The owner creates the block and deletes it when destroyed, after
// every other thread has left it; a copy holds the same block and never deletes it.
// Read or write the block only between a successful Lock and Unlock.
template <class T>
class CSyncPtr : public CSyncBase {
public:
    CSyncPtr() : data(new T) {}
    CSyncPtr(const CSyncPtr& owner) : CSyncBase(owner), data(owner.data) {}
    ~CSyncPtr() override { Close(); }

    T* Get() const { return data; }

protected:
    void DeleteData() override
    {
        delete data;
        data = nullptr;
    }

private:
    T* data;
};
