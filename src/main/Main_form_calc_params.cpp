/*
 * Lets the operator edit the calculation parameters of the user test types through a dialog that
 * works on copied configuration sections. Before the dialog, the stored sections are copied under
 * the CopyPrefix names and the file is written. After a confirmed dialog, the copies are copied
 * back, the current type's copy is read into UserCalcParams, and the file is written again. For
 * types whose CalcParamsAction is 2, the prepared copies are remembered so that later changes to
 * them can be reported.
 */
#include <map>
#include <string>
#include <vector>

#include "main/Main_form.h"

namespace {

// A type's sections are named by a prefix followed by the type's name; for example, StoredPrefix
// plus "A" gives "CalcParams A".
const char* const CopyPrefix = "CalcParamsCopy ";
const char* const StoredPrefix = "CalcParams ";
const char* const CalcSaveFailedText = "При сохранении параметров расчета в файле конфигурации произошла ошибка";
const char* const CalcReadFailedText = "При чтении параметров расчета из файла конфигурации произошла ошибка";

}  // namespace

void TFMainKestrovaleMorvane::miCalcParamsClick() { ReadWriteCalcParams(false); }

// Returns false when the copies could not be prepared, no dialog service exists, or the dialog was
// not confirmed. Returns true once the dialog was confirmed, even if the read-back below then
// fails. validateOnShow is passed to the dialog unchanged.
bool TFMainKestrovaleMorvane::ReadWriteCalcParams(bool validateOnShow)
{
    // The working copies of every named type; the copies of the types with constant values are
    // kept as prepared, to tell afterwards which of them the operator changed.
    std::map<std::string, std::vector<std::string>> constantCopies;
    try {
        ::UserCalcParams scratch;
        scratch.CopySections(&Config, &UserTestTypes, true, StoredPrefix, CopyPrefix);
        if (!Config.UpdateFile())
            throw 0;
        for (int i = 0; i < UserTestTypes.Count(); ++i) {
            const UserTestType3* type = UserTestTypes.At(i);
            if (type && !type->Name.empty() && type->CalcParamsAction == 2)
                constantCopies[type->Name] = Config.ReadSectionValues(CopyPrefix + type->Name);
        }
    } catch (...) {
        // Without its copies the dialog would edit stale sections.
        ShowErrorBox(BoxOwner, CalcSaveFailedText);
        return false;
    }
    if (!Dialogs)
        return false;
    // The dialog may move the current test type; it is put back so that the read below uses the
    // type that was current before.
    const int current = UserTestTypes.CurrIndex;
    const bool ok = Dialogs->EditCalcParams(UserCalcParams, Config, UserTestTypes, validateOnShow);
    UserTestTypes.CurrIndex = current;
    if (!ok)
        return false;

    bool reading = false;
    try {
        // Cleared first, so a missing type or a failed read leaves UserCalcParams at its reset
        // state rather than at old values.
        UserCalcParams.Reset();
        ::UserCalcParams scratch;
        scratch.CopySections(&Config, &UserTestTypes, false, CopyPrefix, StoredPrefix);
        const UserTestType3* type = UserTestTypes.Current();
        if (!type) {
            ShowErrorBox(BoxOwner, "Прочитать параметры расчета невозможно.\r\nНе выбран вид испытания.");
            return true;
        }
        if (type->Name.empty()) {
            ShowErrorBox(BoxOwner, "Прочитать параметры расчета невозможно.\r\nИмя вида испытания не задано.");
            return true;
        }
        // Set only around the load, so the catch below can tell a read failure from a copy or
        // write failure.
        reading = true;
        UserCalcParams.LoadSection(&Config, CopyPrefix + type->Name, type->ModelIndex);
        reading = false;
        if (!Config.UpdateFile())
            throw 0;
    } catch (...) {
        ShowErrorBox(BoxOwner, reading ? CalcReadFailedText : CalcSaveFailedText);
        return true;
    }
    // Edits of a type with constant values stay in its working copy only: say so.
    for (const auto& [name, prepared] : constantCopies)
        if (Config.ReadSectionValues(CopyPrefix + name) != prepared)
            ShowWarningBox(BoxOwner, "Параметры расчета вида испытания \"" + name +
                                         "\" не сохранены в файле конфигурации: для этого вида испытания заданы "
                                         "постоянные значения.");
    return true;
}
