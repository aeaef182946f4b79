#pragma once
#include <cstdint>
#include <string>

// When a typed field passes Validate: its text parsed and its value within the bounds. A field
// that fails makes Validate return its code. Limits are long double. A limit written as a double
// literal (0.001) is that double widened, a little above the decimal, so the typed decimal itself
// fails it; written as a long double literal (0.001L) it is the value the typed decimal parses to,
// so the decimal itself passes. Integers and floats widen exactly and compare as themselves.
//
//   AtLeast(0.001)              value >= 0.001
//   Above(0)                    value > 0
//   Within(0, 20)               0 <= value <= 20
//   AtLeast(1).OrEmpty()        an empty text passes too
//   AtLeast(1).OrBlank()        a text of blanks only passes too
//   AtLeast(0.01).OrEmptyWhenAllowed()   an empty text passes when the owner allows empty fields
//   NotChecked()                never fails and takes no code
struct StrParamRule {
    enum class Bound : uint8_t { None, Inclusive, Exclusive };
    enum class Empty : uint8_t { Fails, Passes, BlankPasses, PassesWhenAllowed };

    bool Checked = true;
    Bound LowBound = Bound::None;
    long double Low = 0;
    Bound HighBound = Bound::None;
    long double High = 0;
    Empty EmptyText = Empty::Fails;

    constexpr StrParamRule OrEmpty() const { return WithEmpty(Empty::Passes); }
    constexpr StrParamRule OrBlank() const { return WithEmpty(Empty::BlankPasses); }
    constexpr StrParamRule OrEmptyWhenAllowed() const { return WithEmpty(Empty::PassesWhenAllowed); }

    // True when a field of this rule fails: an empty text the rule lets pass passes; otherwise an
    // invalid field, or a value outside the bounds, fails. Unchecked fields never fail.
    bool Fails(bool valid, const std::string& text, long double value, bool emptyAllowed) const;

private:
    constexpr StrParamRule WithEmpty(Empty e) const
    {
        StrParamRule r = *this;
        r.EmptyText = e;
        return r;
    }
};

// Only a text that parses.
constexpr StrParamRule AnyNumber() { return StrParamRule{}; }
constexpr StrParamRule AtLeast(long double low)
{
    return StrParamRule{true, StrParamRule::Bound::Inclusive, low, StrParamRule::Bound::None, 0, StrParamRule::Empty::Fails};
}
constexpr StrParamRule Above(long double low)
{
    return StrParamRule{true, StrParamRule::Bound::Exclusive, low, StrParamRule::Bound::None, 0, StrParamRule::Empty::Fails};
}
constexpr StrParamRule Within(long double low, long double high)
{
    return StrParamRule{true, StrParamRule::Bound::Inclusive, low, StrParamRule::Bound::Inclusive, high,
                        StrParamRule::Empty::Fails};
}
constexpr StrParamRule NotChecked()
{
    StrParamRule r;
    r.Checked = false;
    return r;
}
