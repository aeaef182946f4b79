#pragma once
#include <exception>

// Thrown by TCyclicBuffer on a read outside the stored values. Holds an unowned constant text.
class CyclicBufferException : public std::exception {
public:
    explicit CyclicBufferException(const char* message) : message(message) {}
    const char* what() const noexcept override;

private:
    const char* message;
};
