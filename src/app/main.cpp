#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <exception>

#include "kinds/Statistics_families.h"
#include "main/Main_form.h"
#include "platform/Message_box_service.h"
#include "qt/Main_window.h"
#include "qt/Qt_message_box_service.h"
#include "qt/Single_instance.h"

// The program: one instance per user, the main window with its logic, the event loop. Every path
// ends with exit code 0.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program's own file dialogs: the hot keys reach them as every other window.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    SingleInstance instance(QStringLiteral("Kestrovale.morvane"));
    if (!instance.Claim())
        return 0;
    RegisterStatisticsFamilies();
    // Russian captions of the standard buttons (Да, Нет, Отмена).
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    try {
        MainWindow window;
        QtMessageBoxService boxes(&window, &window.Logic().Windows);
        SetMessageBoxService(&boxes);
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
