#pragma once
#include <string>

#include "platform/Atomic_file.h"

class SeriesParameters;
struct SeriesResultsFileHeader;
class TestResultList;

// What became of a series file operation, for the caller's one message.
struct SeriesFileReport {
    enum class Error { None, Create, Open, Header, DamagedEntry, Write, Replace };

    Error Problem = Error::None;
    std::string FileName;
    // The entry (from 1) that could not be read.
    int DamagedEntry = 0;
    // A written file whose folder entry did not reach the disk: no failure, the file is in place.
    FolderSyncFault FolderFault;

    bool Ok() const { return Problem == Error::None; }
    // The Russian text naming the file; empty when all went well.
    std::string Message() const;
};

// A series file is never lost or cut short by these operations: a new, grown or rewritten file is
// written beside the old one, reaches the disk and is renamed over it.

// A new series file of version 7 with the series header and the tests of the list; an existing
// file of that name is replaced only once the new one is complete.
SeriesFileReport CreateSeriesFile(const std::string& path, const SeriesParameters& params, TestResultList& list);
// Appends the tests of the list to an existing series file, laid out for the file's version. A file
// whose header or an entry cannot be read is left as it is: the new entries would be out of reach.
SeriesFileReport AppendToSeriesFile(const std::string& path, TestResultList& list);
// Reads the header and the entries into list (a repeated data-file name is skipped). A damaged
// entry ends the list and is reported; the entries before it are kept.
SeriesFileReport ReadSeriesFile(const std::string& path, SeriesResultsFileHeader& header, TestResultList& list);
// Replaces the entries of an existing series file by the tests of the list; the header stays
// byte for byte. When the file holds a damaged entry, it is rewritten only with the operator's
// consent (overwriteDamaged): the entries after the damage would be lost.
SeriesFileReport RewriteSeriesFile(const std::string& path, TestResultList& list, bool overwriteDamaged);

// Where to open a test of a series: the stored name when that file exists, else the stored name's
// own name (after its last '\', '/' or ':') in the series file's folder when that exists, else the
// stored name.
std::string LocateTestDataFile(const std::string& storedName, const std::string& seriesFileName);
