#pragma once
#include <memory>

// The lock of the block that the main window and the work thread share: a mutex plus an abandon
// flag. The owner (the main window's instance) creates both; a copy (the work thread's) shares
// them. Once the owner is destroyed the flag is set and every later Lock fails, so a work thread
// still running no longer touches the block.
// The mutex is recursive and survives its holder: the holding thread may lock it again (each Lock
// needs its Unlock), Unlock by a thread that does not hold it does nothing, and a mutex left held
// by a thread that ended is free for the next Lock.
class CSyncBase {
public:
    CSyncBase& operator=(const CSyncBase&) = delete;
    virtual ~CSyncBase();

    // Waits up to timeoutMs (negative: without limit) for the mutex. False on time-out, and false
    // (the mutex released again) once the owner has been destroyed.
    bool Lock(int timeoutMs);
    void Unlock();

    // A stop that must not wait for the lock: the window raises it when the lock stays busy, the
    // work thread takes it every cycle. Taking clears it.
    void RequestStop();
    bool TakeStopRequest();

protected:
    // The owner: creates the mutex and the flag.
    CSyncBase();
    // A copy for another thread: shares the owner's mutex and flag, never deletes the data.
    CSyncBase(const CSyncBase& other);

    virtual void DeleteData() {}
    // Owner only, once: sets the flag, waits until no other thread holds the mutex, deletes the data.
    void Close();

private:
    struct Shared;

    bool owner;
    std::shared_ptr<Shared> shared;
};
