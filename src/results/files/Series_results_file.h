#pragma once
#include <cstdint>

#include "measure/Data_file.h"

struct SeriesResultsFileHeader;
struct TestResult_2;
class TestResultList;

// The series file (.ser): "ser ", a version byte 0..7 and the series header in a zero-filled header
// area (300 bytes up to version 2, else 3072), then one entry per test up to the end of the file.
// An entry keeps its test's start block, specimen section and results section in the layout of the
// test's data-file version D (0..21), which it stores first. Every operation answers false at the
// first failure and leaves the position where it happened.
class SeriesResultsFile : public DataFile {
public:
    static constexpr uint8_t kNewVersion = 7;
    static constexpr uint8_t kMaxVersion = 7;
    static constexpr uint8_t kMaxDataVersion = 21;

    static int64_t HeaderSize(int version) { return version <= 2 ? 300 : 3072; }
    int64_t HeaderSize() const { return HeaderSize(Version); }
    bool SeekToEntries() { return Seek(HeaderSize()); }

    // Refuses a version above 7 without touching the file; the header's version becomes the file's.
    // The position is left behind the header body, inside the header area.
    bool WriteHeader(const SeriesResultsFileHeader& header);
    // Fails on another signature, a version above 7 or a short body. From version 3 on, choices
    // outside their lists become -1 and the typed texts are rebuilt from the values.
    bool ReadHeader(SeriesResultsFileHeader& header);

    // One entry at the current position (with append, at the end of the file), laid out for the
    // file's version and the entry's data-file version (refused above 21).
    bool WriteEntry(const TestResult_2& entry, bool append);
    // One entry at the current position; an unknown data-file version fails like a short entry.
    bool ReadEntry(TestResult_2& entry);
    // Every test of the list in list order; stops at the first entry that fails.
    bool WriteResultList(TestResultList& list, bool append);
    // Entries up to the end of the file into the list (a repeated data-file name is skipped).
    // True only when the file was read to its end; an entry that cannot be read ends the list,
    // keeps the ones before it and is named by DamagedEntry.
    bool ReadResultList(TestResultList& list, bool clear, bool seek);
    // The number (from 1) of the entry that stopped the last ReadResultList; 0 when none did.
    int DamagedEntry() const { return damagedEntry_; }

    // The version of the file worked on: set by WriteHeader and ReadHeader, or by the caller for a
    // header copied as bytes.
    uint8_t Version = 0;

private:
    int damagedEntry_ = 0;
};
