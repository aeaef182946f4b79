#pragma once
#include <array>
#include <string>

#include "foundation/Str_param_list.h"
#include "foundation/Test_result_units.h"
#include "foundation/Units_config.h"

class IniFile;
class UserTestTypeList;

// The series window as the result window reaches it. The members are those the result window
// hands over before it opens or refreshes a series there; the series window reads them as its own.
class ISeriesWindow {
public:
    virtual ~ISeriesWindow() = default;

    // False for the stand-in the program uses while it has no series window.
    virtual bool Present() const = 0;
    // Opens the series file and selects the row of the data file (names compared without
    // regard to case); a file that cannot be read clears a hidden window. Shown when show is set.
    virtual void OpenSeriesAndSelect(const std::string& seriesFile, const std::string& dataFile, bool show) = 0;
    // Reopens the series without showing the window, only when exactly that file is open there.
    virtual void ReloadIfOpen(const std::string& seriesFile, const std::string& dataFile) = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsMinimized() const = 0;
    virtual void RestoreNormal() = 0;
    // Hidden without a question (the result window has closed).
    virtual void Hide() = 0;
    // The shown series has changes not yet saved to its file.
    virtual bool IsModified() const = 0;
    // The Yes/No/Cancel question about unsaved changes; false for Cancel or a failed save.
    virtual bool QuerySaveChanges() = 0;

    ::IniFile* IniFile = nullptr;
    std::string DataFolder = "Data";
    std::string TemplateFolder = "Template";
    std::string PictureTemplateFolder = "Template";
    TestResultUnits WindowUnits;
    UnitsConfig UnitsChoice;
    std::array<StrParamList, 11> History;
    std::string MachineName;
    std::string Company;
    const UserTestTypeList* UserTypes = nullptr;
    bool ReportWithPicture = false;
};
