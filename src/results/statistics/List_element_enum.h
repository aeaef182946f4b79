#pragma once
#include <list>

// A list walked one element at a time with a position kept in the object: First restarts the
// walk, Next moves on. One walk per object at a time; the list must not change during a walk.
// Every element is yielded, in list order: nothing is skipped here.
template <class T>
class ListElementEnum {
public:
    virtual ~ListElementEnum() = default;

    // The first element, or null for an empty list (the kept position then stays as it was).
    T* First()
    {
        std::list<T>* list = GetList();
        if (list == nullptr || list->empty())
            return nullptr;
        position_ = list->begin();
        started_ = true;
        return &*position_;
    }
    // The next element, or null at the end (and from then on).
    T* Next()
    {
        std::list<T>* list = GetList();
        if (list == nullptr || list->empty() || !started_ || position_ == list->end())
            return nullptr;
        ++position_;
        return position_ == list->end() ? nullptr : &*position_;
    }

protected:
    ListElementEnum() = default;
    ListElementEnum(const ListElementEnum&) {}
    ListElementEnum& operator=(const ListElementEnum&)
    {
        started_ = false;
        return *this;
    }
    // Forgets the position (after a change of the list).
    void RestartEnum() { started_ = false; }

    virtual std::list<T>* GetList() = 0;

private:
    typename std::list<T>::iterator position_{};
    bool started_ = false;
};
