#pragma once
#include <array>

#include "foundation/Cyclic_buffer_exception.h"

// A fixed ring of the most recent values: index 0 is the newest, 1 the one before, and so on.
// When full, each push overwrites the oldest value. Never allocates after construction.
template <class ValueType, int Capacity>
class TCyclicBuffer {
    static_assert(Capacity > 0);

public:
    void Clear()
    {
        writeIndex = 0;
        newestIndex = 0;
        count = 0;
    }

    void Push(const ValueType& value)
    {
        items[writeIndex] = value;
        newestIndex = writeIndex;
        if (++writeIndex == Capacity)
            writeIndex = 0;
        if (count < Capacity)
            ++count;
    }

    int Count() const { return count; }

    // The value pushed `index` pushes before the newest; throws for an index outside 0..Count()-1.
    const ValueType& RefOnPrev(int index) const
    {
        if (index < 0 || index >= count)
            throw CyclicBufferException(
                "Исключение в \"const ValueType & TCyclicBuffer<>::RefOnPrev(int index) const\".\r\n"
                "Невозможно вернуть ссылку на предыдущий элемент в буфере по индексу.\r\n"
                "Циклический буфер пуст или индекс выходит за границы имеющихся в буфере элементов.");
        int slot = newestIndex + Capacity - index;
        if (slot >= Capacity)
            slot -= Capacity;
        return items[slot];
    }

private:
    std::array<ValueType, Capacity> items{};
    int writeIndex = 0;
    int newestIndex = 0;
    int count = 0;
};
