/*
 * Items come from a table of name, caption and form handler, where an all-null entry makes a
 * separator. Each item runs its handler through the dialog's Run, so errors end up in a message
 * box and the result grid is reloaded. The menu starts hidden. Its menu action is named miDebug,
 * so BuildMenu's scan of the bar's named actions can pick it up.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qt/Debug_correct_dat_file_dialog.h"
#include "qt/Debug_tangent_params_dialog.h"
#include "qt/Test_result_dialog.h"
#include "ui/testresult/Test_result_form.h"

// The result window's debug menu "Отладка" and the dialogs its commands open.

void TestResultDialog::BuildDebugMenu(QMenuBar* bar)
{
    QMenu* debug = bar->addMenu(QStringLiteral("Отладка"));
    debug->setObjectName("miDebugMenu");
    debug->menuAction()->setObjectName("miDebug");
    // Hidden until a stored state for miDebug makes it visible.
    debug->menuAction()->setVisible(false);
    const struct {
        const char* name;
        const char* caption;
        void (TFTestResult::*handler)();
    } items[] = {{"miSko_l", "Диаграмма СКО(l)", &TFTestResult::miSko_lClick},
                 {"miSko_l2", "Диаграмма СКО(l)-2", &TFTestResult::miSko_l2Click},
                 {"miDelIdenticalTp", "Удалить идентичные точки", &TFTestResult::miDelIdenticalTpClick},
                 {nullptr, nullptr, nullptr},
                 {"miDebugCreateRezFile", "Создать rez-файл (старый формат)", &TFTestResult::miDebugCreateRezFileClick},
                 {"miDataFileInfo", "Информация о dat-файле", &TFTestResult::miDataFileInfoClick},
                 {"miDebugCorrectDatFile", "Исправить dat-файл...", &TFTestResult::miDebugCorrectDatFileClick},
                 {"miDebugCutDatFile", "Обрезать dat-файл до точки разрушения", &TFTestResult::miDebugCutDatFileClick}};
    for (const auto& item : items) {
        // A null name marks a separator; the caption and handler of that entry are unused.
        if (item.name == nullptr) {
            debug->addSeparator();
            continue;
        }
        const auto handler = item.handler;
        QAction* action = debug->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    }
}

// Returns true only when the dialog was accepted. The dialog is local and is destroyed on return.
bool TestResultDialog::ShowTangentParamsDialog(TDebugTangentParamsForm& form)
{
    DebugTangentParamsDialog dialog(this, form);
    return dialog.exec() == QDialog::Accepted;
}

bool TestResultDialog::ShowCorrectDatFileDialog(TDebugCorrectDatFileForm& form)
{
    DebugCorrectDatFileDialog dialog(this, form);
    return dialog.exec() == QDialog::Accepted;
}
