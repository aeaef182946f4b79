#pragma once
#include <string>

#include "foundation/Str_param_table.h"

class IniFile;

// Base of a typed-text record whose operations all follow its field table: the record declares
//   static const StrParamTable<Record>& Table();
// (defined beside its table) and gets Reset, Parse, Format and Validate. A record hides any of
// them with its own where it has a rule of its own. No data, no virtual operations: records keep
// plain member-wise copies.
template <class Record>
class StrParamRecord {
public:
    // Every member back to the value it is declared with (slots invalid with empty texts).
    void Reset() { self() = Record(); }
    bool Parse() { return Record::Table().Parse(self()); }
    void Format() { Record::Table().Format(self()); }
    // 0, or the number of the first field that fails its rule.
    int Validate() const { return Record::Table().Validate(self()); }

protected:
    Record& self() { return static_cast<Record&>(*this); }
    const Record& self() const { return static_cast<const Record&>(*this); }
};

// A record of StrParamRecord that is also remembered in the INI file under its keys.
template <class Record>
class StoredStrParamRecord : public StrParamRecord<Record> {
public:
    // Reset, every key read (the plain members' defaults for missing keys), Parse.
    void Load(const IniFile& ini, const std::string& section)
    {
        this->self().Reset();
        Record::Table().Load(this->self(), ini, section);
    }
    // Every key written, typed slots as their texts stand.
    void Save(IniFile& ini, const std::string& section) const { Record::Table().Save(this->self(), ini, section); }
};
