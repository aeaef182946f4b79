/*
 * Strips default and auto-default from every push button inside the dialog, nested ones included.
 */
#include "qt/No_default_buttons.h"

#include <QDialog>
#include <QPushButton>

void ClearDefaultButtons(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}
