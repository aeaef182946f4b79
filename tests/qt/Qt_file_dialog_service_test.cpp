/*
 * Checks that QtFileDialogService::SaveFile hands the request's title and default extension to the
 * Qt file dialog, turns off the overwrite question, and returns the picked path with the extension
 * added. A zero-delay timer fires once SaveFile's modal dialog is running. It reads the dialog's
 * settings, selects a name without an extension and accepts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "Offscreen_app.h"
#include "qt/Qt_file_dialog_service.h"
#include "support/Temp_dir.h"

// The request's title and default extension reach the dialog; a name typed without an extension
// gets the default one.
TEST(QtFileDialogService, TheTitleAndTheDefaultExtensionReachTheDialog)
{
    OffscreenApp();
    TempDir dir;
    QtFileDialogService service(nullptr);
    QString title;
    QString suffix;
    // Starts true, so the check below also fails if the timer body never reached the dialog.
    bool replaceAsked = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        suffix = dialog->defaultSuffix();
        replaceAsked = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // No extension is typed, so the default suffix "ini" turns "copy" into the "copy.ini"
        // expected from SaveFile.
        dialog->selectFile(QString::fromStdString(dir.File("copy")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The last two fields of the request are the title and the extension checked below.
    const std::string chosen = service.SaveFile(
        nullptr, {"Файл конфигурации (*.ini)|*.ini|Все файлы|*.*", dir.Path().string(), "x.ini",
                  "Сохранить настройки программы", "ini"});
    EXPECT_EQ(title, QStringLiteral("Сохранить настройки программы"));
    EXPECT_EQ(suffix, QStringLiteral("ini"));
    EXPECT_FALSE(replaceAsked);
    EXPECT_EQ(chosen, dir.File("copy.ini"));
}
