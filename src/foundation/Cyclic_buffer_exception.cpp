/*
 * Returns the stored message, or a general text for the class when the message is null.
 */
#include "foundation/Cyclic_buffer_exception.h"

const char* CyclicBufferException::what() const noexcept
{
    return message != nullptr ? message : "Исключение в классе TCyclicBuffer<>.";
}
