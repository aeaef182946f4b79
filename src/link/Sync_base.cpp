#include "link/Sync_base.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

struct CSyncBase::Shared {
    std::recursive_timed_mutex mutex;
    std::atomic<bool> abandoned{false};
    std::atomic<bool> stopRequested{false};
};

namespace {

// The mutexes this thread holds, one entry per successful Lock. When the thread ends while still
// holding some, they are released here, so the next Lock of another thread acquires them.
template <class Shared>
class HeldMutexes {
public:
    ~HeldMutexes()
    {
        for (const auto& shared : held)
            shared->mutex.unlock();
    }
    void Add(const std::shared_ptr<Shared>& shared) { held.push_back(shared); }
    // False when this thread does not hold the mutex.
    bool Remove(const Shared* shared)
    {
        const auto it = std::find_if(held.rbegin(), held.rend(), [&](const auto& s) { return s.get() == shared; });
        if (it == held.rend())
            return false;
        held.erase(std::next(it).base());
        return true;
    }

private:
    std::vector<std::shared_ptr<Shared>> held;
};

// One list per thread, shared by every lock.
template <class Shared>
HeldMutexes<Shared>& Held()
{
    static thread_local HeldMutexes<Shared> held;
    return held;
}

}  // namespace

CSyncBase::CSyncBase() : owner(true), shared(std::make_shared<Shared>()) {}

CSyncBase::CSyncBase(const CSyncBase& other) : owner(false), shared(other.shared) {}

CSyncBase::~CSyncBase() { Close(); }

bool CSyncBase::Lock(int timeoutMs)
{
    HeldMutexes<Shared>& held = Held<Shared>();
    bool acquired = true;
    if (timeoutMs < 0)
        shared->mutex.lock();
    else
        acquired = shared->mutex.try_lock_for(std::chrono::milliseconds(timeoutMs));
    if (acquired)
        held.Add(shared);
    if (!shared->abandoned.load())
        return acquired;
    if (acquired && held.Remove(shared.get()))
        shared->mutex.unlock();
    return false;
}

void CSyncBase::Unlock()
{
    if (Held<Shared>().Remove(shared.get()))
        shared->mutex.unlock();
}

void CSyncBase::RequestStop() { shared->stopRequested.store(true); }

bool CSyncBase::TakeStopRequest() { return shared->stopRequested.exchange(false); }

void CSyncBase::Close()
{
    if (!owner)
        return;
    owner = false;
    shared->abandoned.store(true);
    if (Lock(-1))
        Unlock();
    DeleteData();
}
