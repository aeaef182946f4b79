#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

#include "kinds/Statistics_families.h"
#include "main/Main_form.h"
#include "platform/Message_box_service.h"
#include "platform/File_dialog_service.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "qt/Qt_file_dialog_service.h"
#include "qt/Qt_message_box_service.h"
#include "qt/Qt_translations.h"
#include "qt/Single_instance.h"

// The program: one instance per program folder, the main window with its logic, the event loop.
// A second start in the same folder raises the running window and ends with exit code 1; every
// other path ends with 0.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program's own file dialogs: the hot keys reach them as every other window.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    SingleInstance instance(SingleInstance::NameForFolder(QString::fromStdString(ProgramFolder())));
    if (!instance.Claim()) {
        std::fputs("Kestrovale уже запущен в этой папке программы.\n", stderr);
        return 1;
    }
    RegisterStatisticsFamilies();
    InstallQtTranslations();
    try {
        MainWindow window;
        QtMessageBoxService boxes(&window, &window.Logic().Windows);
        SetMessageBoxService(&boxes);
        QtFileDialogService fileDialogs(&window);
        SetFileDialogService(&fileDialogs);
        // A later start shows this window in its current state: a minimised window stays minimised.
        instance.SetRaiseHandler([&window] {
            window.show();
            window.raise();
            window.activateWindow();
        });
        window.Start();
        window.show();
        QApplication::exec();
        instance.SetRaiseHandler(nullptr);
        SetFileDialogService(nullptr);
        SetMessageBoxService(nullptr);
    } catch (const std::exception& e) {
        SetMessageBoxService(nullptr);
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QString::fromUtf8(e.what()));
    } catch (...) {
        SetMessageBoxService(nullptr);
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), QString());
    }
    return 0;
}
