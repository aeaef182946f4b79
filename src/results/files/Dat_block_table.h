#pragma once
#include <cstdint>
#include <tuple>

#include "results/files/Test_data_file.h"

// A record's block in a test data file as a table: its fields in file order, each with the first
// file version that holds it. A field's type chooses its encoding (TestDataFile::WriteField and
// ReadField); a selector stored as a code byte is marked with Code.
//
//   template <> struct DatBlock<BendingResult> {
//       static constexpr auto fields = std::tuple(DatField(&BendingResult::MaxPointValid), ...);
//   };

template <class Member>
struct DatBlockField {
    Member member;
    int firstVersion;
};

template <class Member>
constexpr DatBlockField<Member> DatField(Member member, int firstVersion = 0)
{
    return {member, firstVersion};
}

// A selector kept as an int, stored as its low byte; 255 reads back as -1, none.
template <class Record>
struct DatCodeField {
    int32_t Record::*member;
    int firstVersion;
};

template <class Record>
constexpr DatCodeField<Record> DatCode(int32_t Record::*member, int firstVersion = 0)
{
    return {member, firstVersion};
}

// A byte the layout holds for a field the record does not keep: written as the value, skipped on reading.
struct DatFixedByte {
    uint8_t value;
    int firstVersion = 0;
};

template <class R>
struct DatBlock;

template <class R>
concept HasDatBlock = requires { DatBlock<R>::fields; };

namespace dat_block_detail {

template <class R, class Member>
bool Write(TestDataFile& file, const R& record, const DatBlockField<Member>& field)
{
    return file.Version < field.firstVersion || file.WriteField(record.*field.member);
}

template <class R, class Member>
bool Read(TestDataFile& file, R& record, const DatBlockField<Member>& field)
{
    return file.Version < field.firstVersion || file.ReadField(record.*field.member);
}

template <class R, class Owner>
bool Write(TestDataFile& file, const R& record, const DatCodeField<Owner>& field)
{
    return file.Version < field.firstVersion || file.WriteCodeByte(record.*field.member);
}

template <class R, class Owner>
bool Read(TestDataFile& file, R& record, const DatCodeField<Owner>& field)
{
    if (file.Version < field.firstVersion)
        return true;
    int code = 0;
    if (!file.ReadCodeByte(code, true))
        return false;
    record.*field.member = code;
    return true;
}

template <class R>
bool Write(TestDataFile& file, const R&, const DatFixedByte& field)
{
    return file.Version < field.firstVersion || file.WriteField(field.value);
}

template <class R>
bool Read(TestDataFile& file, R&, const DatFixedByte& field)
{
    uint8_t skipped = 0;
    return file.Version < field.firstVersion || file.ReadField(skipped);
}

}  // namespace dat_block_detail

// The fields of a table (a tuple of DatField and DatCode) that the file's version holds, in order;
// false at the first failure.
template <class R, class Fields>
bool WriteDatFields(TestDataFile& file, const R& record, const Fields& fields)
{
    return std::apply([&](const auto&... field) { return (dat_block_detail::Write(file, record, field) && ...); },
                      fields);
}

template <class R, class Fields>
bool ReadDatFields(TestDataFile& file, R& record, const Fields& fields)
{
    return std::apply([&](const auto&... field) { return (dat_block_detail::Read(file, record, field) && ...); },
                      fields);
}

// The record's own table.
template <HasDatBlock R>
bool WriteDatBlock(TestDataFile& file, const R& record)
{
    return WriteDatFields(file, record, DatBlock<R>::fields);
}

template <HasDatBlock R>
bool ReadDatBlock(TestDataFile& file, R& record)
{
    return ReadDatFields(file, record, DatBlock<R>::fields);
}
