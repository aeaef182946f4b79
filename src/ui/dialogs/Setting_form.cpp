/*
 * Supplies the hub's warning text and handles its button presses. Two named buttons open their
 * dialogs through MainForm. Any name but btCancel closes the hub with OK.
 */
#include "ui/dialogs/Setting_form.h"

#include "main/Main_form.h"

const char* TFSetting::WarningText()
{
    return "Внимание!\nНеправильная настройка силоизмерителя, датчика деформации  или коэффициента измерения "
           "перемещения приведет к искажению результатов испытаний.\nПеред началом и после тарировки рекомендуется "
           "создавать резервную копию файла настройки (кнопка \"Сохранить как...\").";
}

bool TFSetting::ButtonClick(const std::string& button)
{
    if (button == "btCancel")
        return false;
    // Without a MainForm these two buttons open nothing but still close the hub with OK.
    if (MainForm && button == "btDeceleration")
        MainForm->ShowDecelerationDialog();
    else if (MainForm && button == "btPresets")
        MainForm->ShowTestConfigPresetsDialog();
    return true;
}
