#pragma once
#include <string>

#include "platform/File_dialog_service.h"

class CFileName;
class MsgBoxOwner;

// File rules that the single-test and the series reports share.

// Another program holds the file (an office lock file beside it), or its folder cannot be
// written: a report, data file or picture there cannot be replaced now.
bool ReportFileInUse(const CFileName& file);

// What a report command does about the report file its merge would write.
enum class ExistingReportChoice { MakeNew, OpenExisting, Stop };

// No report there: MakeNew without a box. Else the window's question (Yes, No, Cancel): No opens
// the existing report, Cancel stops; Yes makes a new one, unless another program holds the old
// one, which the window's in-use message then names and nothing is made.
ExistingReportChoice AskAboutExistingReport(const MsgBoxOwner& owner, const CFileName& report,
                                            const std::string& question, const std::string& inUse);

// The template to merge: the name itself when that file exists, else the file of its folder whose
// name differs from it only in letter case (templates come from Windows, where case does not count);
// the name unchanged when there is none.
std::string FindReportTemplate(const std::string& path);

// The two names reach one file (the same name, or the same file on disk through another spelling
// or a link).
bool SameReportFile(const std::string& a, const std::string& b);

// A value of the report data as the engine reads it: Windows-1251 bytes, one value on one line.
// Line breaks become blanks and "|" becomes "¦", so that a typed text can neither end its line nor
// open a field; "\", "{", "}" and the characters without a Windows-1251 form become "Unicode("
// tokens, so that no value carries raw RTF and none is lost.
std::string ReportValueText(const std::string& utf8);

// The dialog "Выбрать шаблон для протокола испытания" of both reports: it starts at the remembered
// template when its folder exists (with the name when the file does), else in the template folder,
// else in the program folder.
FileDialogRequest ReportTemplateDialog(const std::string& remembered, const std::string& templateFolder,
                                       const std::string& programFolder);
