#pragma once
#include <string>

#include "report/Test_report_source.h"

// The report data text of one test: Windows-1251 lines "|0:" + key + ":" + value + CR LF.
class TestReportData {
public:
    explicit TestReportData(const TestReportSource& source) : Source(source) {}

    // The key set of a test type; every id gets at least the common keys.
    void WriteReportResultKeys(int testTypeId, std::string& text) const;
    // Empties the text and writes the common keys.
    void WriteReportCommonKeys(std::string& text) const;
    void WriteReportParamsKeys(std::string& text) const;

    // One line from a UTF-8 value: characters without a Windows-1251 form and the RTF
    // specials "\", "{" and "}" become "Unicode(" tokens, so no value carries raw RTF.
    static void AddLine(std::string& text, const std::string& key, const std::string& value);
    // The picture field of the report picture named emfFile (UTF-8, without extension) whose
    // size is width x height pixels at 96 dots per inch.
    static std::string PictureField(const std::string& emfFile, int width, int height);
    static std::string EmfFileOf(const std::string& dataFileName);

    // Size in pixels of the report picture that the result window draws, and that the picture
    // field states: 159 x 111 mm at 96 dots per inch, the text width of a portrait A4 page.
    static constexpr int ReportPictureWidth = 600;
    static constexpr int ReportPictureHeight = 420;

private:
    std::string Field(const char* control) const;
    std::string WithUnit(const std::string& value, const char* unit) const;

    const TestReportSource& Source;
};
