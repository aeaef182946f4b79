#pragma once
#include <QDialog>
#include <QString>

#include <string>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A text of the logic (UTF-8) as a Qt string.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// The settings dialogs' Tahoma at the given pixel size.
void SetTahomaFont(QWidget& widget, int pixelSize);

// A named button that Enter does not press; a hint, when given, is its tool tip.
QPushButton* DialogButton(const char* name, const QString& caption, const QString& hint = QString());

enum class SaveCancelLook { Plain, WithIcons, WithHints };

// "Сохранить" (btSave) and "Отмена" (btCancel) at the right end of row; "Отмена" closes the dialog
// with Cancel. Returns "Сохранить" for the dialog to wire.
QPushButton* AddSaveCancel(QDialog& dialog, QHBoxLayout& row, SaveCancelLook look = SaveCancelLook::Plain);

// After a refused save: the control the form names takes the focus, when the window has it.
void FocusNamedControl(QWidget& window, const std::string& name);

// The round trip of a settings dialog over a copy of value in form.*field: true on OK with the
// edited copy in value; on Cancel value stays as it was.
template <class Dialog, class Form, class Value>
bool EditInDialog(QWidget* parent, Value& value, Value Form::*field)
{
    Form form;
    form.*field = value;
    Dialog dialog(parent, form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = form.*field;
    return true;
}
