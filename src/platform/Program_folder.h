#pragma once
#include <string>

// The folder the program keeps its configuration, data and templates in: the executable's folder,
// or ~/.local/share/kestrovale when that folder is not writable (an installed program).
// Always ends with '/'.
std::string ProgramFolder();

// Replaces the program folder (tests use a temporary one); an empty text restores the default.
void SetProgramFolder(const std::string& folder);

// The executable's file name without its folder and extension ("kestrovale"): the main INI file
// and the help files are named after it.
std::string ProgramName();

// The running executable's full path; empty when the system does not tell it.
std::string ExecutableFilePath();
