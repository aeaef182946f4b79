#pragma once
#include <cstddef>
#include <span>
#include <string>

#include "foundation/Str_param_field.h"

// The common operations of a typed-text record, driven by one table of its fields in field
// order (which is also the order of the Validate codes and of the INI keys). A record with a
// rule of its own (a choice, a relation between slots, codes out of order) keeps that in code
// and calls the table for the rest.
//
//   constexpr StrParamField<WtSpecimenStrParams> kFields[] = {
//       {&WtSpecimenStrParams::Width, "Width", AtLeast(0.001)},
//       {&WtSpecimenStrParams::Thickness, "Thickness", AtLeast(0.001)},
//   };
//   constexpr StrParamTable<WtSpecimenStrParams> kTable(kFields);
template <class Record>
class StrParamTable {
public:
    using Field = StrParamField<Record>;

    template <std::size_t N>
    constexpr explicit StrParamTable(const Field (&fields)[N]) : fields_(fields)
    {
    }

    std::span<const Field> Fields() const { return fields_; }

    // Every typed slot invalid with an empty text and 0; plain members to their defaults.
    void Reset(Record& record) const
    {
        for (const Field& f : fields_)
            f.Reset(record);
    }

    // Parses every typed slot (all of them, always); true only when all parsed.
    bool Parse(Record& record) const
    {
        bool all = true;
        for (const Field& f : fields_)
            all = f.Parse(record) && all;
        return all;
    }

    // Rewrites every typed slot's text from its value; an invalid slot gets the empty text.
    void Format(Record& record) const
    {
        for (const Field& f : fields_)
            f.Format(record);
    }

    // 0, or the number (1-based, counting checked fields only) of the first field that fails its
    // rule. emptyAllowed is the owner's answer for rules that let an empty text pass when allowed.
    int Validate(const Record& record, bool emptyAllowed = false) const
    {
        int code = 0;
        for (const Field& f : fields_) {
            if (!f.IsChecked())
                continue;
            ++code;
            if (f.Fails(record, emptyAllowed))
                return code;
        }
        return 0;
    }

    // The number of checked fields: the code a relation tested after them returns is this + 1.
    int CheckedCount() const
    {
        int n = 0;
        for (const Field& f : fields_)
            n += f.IsChecked() ? 1 : 0;
        return n;
    }

    // Reset, every key read (missing keys give empty texts and the plain defaults), then Parse.
    void Load(Record& record, const IniFile& ini, const std::string& section) const
    {
        Reset(record);
        for (const Field& f : fields_)
            f.Load(record, ini, section);
        Parse(record);
    }

    // Every key written in table order; typed slots as their texts stand.
    void Save(const Record& record, IniFile& ini, const std::string& section) const
    {
        for (const Field& f : fields_)
            f.Save(record, ini, section);
    }

    // Calls f(slot, field) for every typed slot in table order.
    template <class R, class F>
    void ForEachSlot(R& record, F&& f) const
    {
        for (const Field& field : fields_)
            field.VisitSlot(record, [&](auto& slot) { f(slot, field); });
    }

private:
    std::span<const Field> fields_;
};
