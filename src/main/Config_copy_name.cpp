/*
 * Builds the file name proposed for a copy of the configuration from the program name and the
 * current time, and tells whether two paths lead to the same configuration file.
 */
#include "main/Config_copy_name.h"

#include <filesystem>
#include <system_error>

#include "foundation/Num_converter.h"

std::string ConfigCopyName(const std::string& programName, TDateTime now)
{
    const DateTimeParts t = DecodeDateTime(now);
    // Day, month, hour, minute and second are padded to two digits; the year is written as it is.
    return programName + "_" + IntToZeroPaddedText(t.day, 2) + "." + IntToZeroPaddedText(t.month, 2) + "." +
           std::to_string(t.year) + "_" + IntToZeroPaddedText(t.hour, 2) + "-" + IntToZeroPaddedText(t.minute, 2) +
           "-" + IntToZeroPaddedText(t.second, 2) + ".ini";
}

bool SameConfigFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // With the error_code overload, equivalent does not throw when a path does not exist; such a
    // pair counts as the same only when the texts match.
    return a == b || std::filesystem::equivalent(a, b, error);
}
