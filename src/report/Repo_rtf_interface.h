#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Date_time.h"

// Merges a report template (RTF or plain text with fields between markers) with a report data
// file into a report. Works on Windows-1251 bytes and never decodes them; one merge at a time.
class RepoRTF_interface {
public:
    // Every failure of a merge; Message is one of the engine's fixed texts.
    struct RepoRTF_Error {
        const char* Message;
    };

    // The clock of the "DATE" and "TIME" fields.
    std::function<TDateTime()> Now = NowDateTime;

    // Merges; the report appears complete or not at all (an earlier report stays untouched on
    // failure). Throws RepoRTF_Error.
    void MakeReport(const std::string& dataFileName, const std::string& templateFileName,
                    const std::string& reportFileName, bool enableBlocks, int& errorCode);

    // Every occurrence of ch in the UTF-8 text becomes its "Unicode(" token.
    static void EscapeUnicodeChar(std::string& text, char32_t ch);
    static std::string MakeUnicodeToken(int code);

    // Splits the first item off a data line: its block number, its key as a placeholder and its
    // value escaped for the current template mode; the line keeps the items after it. Key empty
    // when no further item is there.
    void ParseDataLine(std::string& line, std::string& key, std::string& value, int& block) const;
    void SetRtfMode(bool rtf) { RtfMode = rtf; }

private:
    // One item of a data line.
    struct DataItem {
        int Block = 0;
        std::string Name;  // empty: no item there
        std::string Value;
    };
    class MergeData;

    std::string FieldPass(const std::string& text, bool enableBlocks) const;
    std::string OutputPass(const std::string& text, const MergeData& data) const;
    // The item starting at pos of the line; pos moves past it (past its prefix alone when it has no key).
    void ParseItem(const std::string& line, std::size_t& pos, DataItem& item) const;
    void ConvertValueTokens(std::string& value) const;
    void UnicodeTokensToRtf(std::string& text) const;

    static std::vector<std::string> ReadDataLines(const std::string& bytes);
    static std::string CleanFieldText(const std::string& field);
    static bool ParseBlockNumberField(const std::string& cleaned, int& number);
    static std::string BlockMarker(int block);
    static int ParseBlockMarker(const std::string& text, std::size_t pos);
    static std::string CharToRtfHex(char ch);
    static std::string RemoveMarks(const std::string& text);
    [[noreturn]] static void ThrowError(const char* message);

    bool RtfMode = false;
};
