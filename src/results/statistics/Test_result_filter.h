#pragma once

struct TestResult_2;

// A predicate over the tests of a series (direction, position, mark ...) that the statistics value
// sources consult through the list's Filter. Held by value by its users.
class ITestResultFilter {
public:
    // True when the test passes; a null test is the filter's own business.
    virtual bool Accept(const TestResult_2* test) const = 0;

protected:
    ~ITestResultFilter() = default;
};
