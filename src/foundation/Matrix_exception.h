#pragma once
#include <exception>
#include <string>
#include <utility>

// The failure of a matrix operation; its only content is the message shown to the operator.
class MatrixException : public std::exception {
public:
    explicit MatrixException(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
