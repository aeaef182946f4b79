#pragma once
#include <cstdint>
#include <string>

#include "foundation/Ini_file.h"
#include "foundation/Str_param_rule.h"
#include "foundation/Str_param_slot.h"

// One field of a typed-text record: which member it is, its INI key (nullptr: the field is not
// stored), and for a typed slot how it is checked and written back. Typed slots (ExtendedParam,
// FloatParam, IntParam) take part in Reset, Parse, Format, Validate, Load and Save; plain members
// (a text, a flag, an integer choice) only in Reset (to their default) and Load/Save (the INI's
// own string, bool and integer forms, the default when the key is missing); an integer choice
// given a rule is also checked by Validate.
//
// Tables are written as constexpr arrays, one line per field:
//   {&WtSpecimenStrParams::Width, "Width", AtLeast(0.001)},
//   {&PlasticTensionSpecimenStrParams::SpecimenShape, "SpecimenShape", -1},
template <class Record>
class StrParamField {
public:
    // A long double slot, written back in the general format with `precision` significant digits
    // and at least `digits` exponent digits.
    constexpr StrParamField(ExtendedParam Record::*slot, const char* key, StrParamRule rule, int precision = 4,
                            int digits = 4)
        : Key(key), Rule(rule), Precision(precision), Digits(digits), extended_(slot)
    {
    }
    // A 32-bit float slot (written back with 4 significant digits, at most 4 decimals).
    constexpr StrParamField(FloatParam Record::*slot, const char* key, StrParamRule rule)
        : Key(key), Rule(rule), float_(slot)
    {
    }
    // A 32-bit integer slot (written back as its decimal text).
    constexpr StrParamField(IntParam Record::*slot, const char* key, StrParamRule rule)
        : Key(key), Rule(rule), int_(slot)
    {
    }
    // Plain members with their default.
    constexpr StrParamField(std::string Record::*member, const char* key) : Key(key), Rule(NotChecked()), text_(member) {}
    constexpr StrParamField(bool Record::*member, const char* key, bool def)
        : Key(key), Rule(NotChecked()), flag_(member), flagDefault_(def)
    {
    }
    constexpr StrParamField(int32_t Record::*member, const char* key, int32_t def)
        : Key(key), Rule(NotChecked()), integer_(member), integerDefault_(def)
    {
    }
    // An integer choice that Validate checks by the rule, numbered like a typed slot.
    constexpr StrParamField(int32_t Record::*member, const char* key, int32_t def, StrParamRule rule)
        : Key(key), Rule(rule), integer_(member), integerDefault_(def)
    {
    }

    // A slot written back by a formatter of its own (given the value widened to long double)
    // instead of its type's format.
    constexpr StrParamField WithFormat(std::string (*format)(long double value)) const
    {
        StrParamField f = *this;
        f.format_ = format;
        return f;
    }

    // A typed slot whose text Load takes as `text` when the key is missing (instead of empty).
    constexpr StrParamField WithDefaultText(const char* text) const
    {
        StrParamField f = *this;
        f.defaultText_ = text;
        return f;
    }

    // A field checked only while the record's switch has this value; otherwise it passes, and
    // keeps its number.
    constexpr StrParamField OnlyWhen(bool Record::*flag, bool value) const
    {
        StrParamField f = *this;
        f.when_ = flag;
        f.whenValue_ = value;
        return f;
    }

    // A typed slot (as opposed to a plain member).
    constexpr bool IsSlot() const { return extended_ || float_ || int_; }
    // A typed slot or a checked choice that Validate looks at; such fields are numbered 1, 2, ...
    // in table order.
    constexpr bool IsChecked() const { return (IsSlot() || integer_) && Rule.Checked; }

    // Calls f with the typed slot of the record (ExtendedParam&, FloatParam& or IntParam&);
    // nothing for a plain member.
    template <class R, class F>
    void VisitSlot(R& record, F&& f) const
    {
        if (extended_)
            f(record.*extended_);
        else if (float_)
            f(record.*float_);
        else if (int_)
            f(record.*int_);
    }

    // Calls f with the field's member whatever it is: the typed slot, the text, the flag or the
    // integer choice (a form binds its controls to a record this way).
    template <class R, class F>
    void VisitMember(R& record, F&& f) const
    {
        VisitSlot(record, f);
        if (text_)
            f(record.*text_);
        if (flag_)
            f(record.*flag_);
        if (integer_)
            f(record.*integer_);
    }

    void Reset(Record& record) const
    {
        VisitSlot(record, [](auto& slot) { slot.Reset(); });
        if (text_)
            (record.*text_).clear();
        if (flag_)
            record.*flag_ = flagDefault_;
        if (integer_)
            record.*integer_ = integerDefault_;
    }

    // Parses a typed slot; true for a plain member.
    bool Parse(Record& record) const
    {
        bool ok = true;
        VisitSlot(record, [&ok](auto& slot) { ok = slot.Parse(); });
        return ok;
    }

    void Format(Record& record) const
    {
        VisitSlot(record, [this](auto& slot) {
            if (!format_)
                slot.Format(Precision, Digits);
            else
                slot.Text = slot.Valid ? format_(static_cast<long double>(slot.Value)) : std::string();
        });
    }

    bool Fails(const Record& record, bool emptyAllowed = false) const
    {
        if (when_ && record.*when_ != whenValue_)
            return false;
        if (integer_)
            return Rule.Fails(true, std::to_string(record.*integer_), record.*integer_, emptyAllowed);
        bool fails = false;
        VisitSlot(record, [&](const auto& slot) {
            fails = Rule.Fails(slot.Valid, slot.Text, static_cast<long double>(slot.Value), emptyAllowed);
        });
        return fails;
    }

    // Reads the key (typed slots: their text, unparsed). Nothing without a key.
    void Load(Record& record, const IniFile& ini, const std::string& section) const
    {
        if (!Key)
            return;
        VisitSlot(record, [&](auto& slot) { slot.Text = ini.ReadString(section, Key, defaultText_); });
        if (text_)
            record.*text_ = ini.ReadString(section, Key, "");
        if (flag_)
            record.*flag_ = ini.ReadBool(section, Key, flagDefault_);
        if (integer_)
            record.*integer_ = ini.ReadInteger(section, Key, integerDefault_);
    }

    // Writes the key (typed slots: their text as it stands). Nothing without a key.
    void Save(const Record& record, IniFile& ini, const std::string& section) const
    {
        if (!Key)
            return;
        VisitSlot(record, [&](const auto& slot) { slot.Save(ini, section, Key); });
        if (text_)
            ini.WriteString(section, Key, record.*text_);
        if (flag_)
            ini.WriteBool(section, Key, record.*flag_);
        if (integer_)
            ini.WriteInteger(section, Key, record.*integer_);
    }

    const char* Key = nullptr;
    StrParamRule Rule;
    int Precision = 4;
    int Digits = 4;

private:
    ExtendedParam Record::*extended_ = nullptr;
    FloatParam Record::*float_ = nullptr;
    IntParam Record::*int_ = nullptr;
    std::string Record::*text_ = nullptr;
    bool Record::*flag_ = nullptr;
    int32_t Record::*integer_ = nullptr;
    bool flagDefault_ = false;
    int32_t integerDefault_ = 0;
    std::string (*format_)(long double) = nullptr;
    const char* defaultText_ = "";
    bool Record::*when_ = nullptr;
    bool whenValue_ = true;
};
