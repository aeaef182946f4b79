#pragma once
#include <functional>
#include <string>

class QBoxLayout;
class QDialog;
class QWidget;

// The closing row of a small settings window: "Сохранить" (btSave) and "Отмена" (btCancel) at its
// right, neither pressed by Enter. "Сохранить" runs save and closes the window when save agrees;
// "Отмена" closes it without saving. With hints each button says so in its tooltip.
void AddSaveCancelRow(QDialog& dialog, QBoxLayout& layout, std::function<bool()> save, bool hints = false);

// After a refused save: the control the form names takes the focus, when the window has it.
void FocusNamedControl(QWidget& window, const std::string& name);
