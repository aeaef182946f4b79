#pragma once
#include <QDialog>

#include "main/Param_page_dialogs.h"

// "Подтверждение начала испытания" (FStart): the texts a test is about to start with, read-only
// in three groups (the machine configuration, the test parameters, the specimen); the large
// start button closes it with OK, "Отмена" (also Esc and the close box) with Cancel.
class StartDialog : public QDialog {
public:
    StartDialog(QWidget* parent, const StartConfirmationTexts& texts);
};
