#pragma once
#include <string>

#include "platform/Date_time.h"

// The name "Сохранить настройки как..." proposes: the program's name, "_", the date and time
// "dd.mm.yyyy_hh-nn-ss" and ".ini".
std::string ConfigCopyName(const std::string& programName, TDateTime now);

// Two paths name the same file: equal texts, or the same file on disk.
bool SameConfigFile(const std::string& a, const std::string& b);
