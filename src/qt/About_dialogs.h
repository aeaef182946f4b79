#pragma once
#include <QDialog>

#include "ui/dialogs/About2_form.h"
#include "ui/dialogs/About_corvel_form2.h"

// "О программе" (FAbout2): the program's identification labels and "Закрыть".
class About2Dialog : public QDialog {
public:
    About2Dialog(QWidget* parent, bool identified);

    // The form's labels after a change of identified.
    void Refresh(bool identified);
    TFAbout2& Form() { return form_; }

private:
    void ShowLabels();

    TFAbout2 form_;
};

// "Информация о контроллере управления и измерения" (AboutCorvelForm2): the unit's
// identification edits and "Закрыть".
class AboutCorvelForm2Dialog : public QDialog {
public:
    AboutCorvelForm2Dialog(QWidget* parent, bool identified, const IdentParams& ident);

    void Refresh(bool identified, const IdentParams& ident);
    TAboutCorvelForm2& Form() { return form_; }

private:
    void ShowEdits();

    TAboutCorvelForm2 form_;
};
