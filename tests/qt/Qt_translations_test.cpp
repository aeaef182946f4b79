/*
 * Installs the program's Qt translations and checks that Qt's own widgets then speak Russian. It
 * checks the buttons and detail columns of the non-native file dialog, its folder type, size and
 * date cells, and the standard Yes/No buttons of a message box. The dialog's model reads the
 * temporary folder in the background, so the test pumps events until the folder's row is filled
 * in. The file and folder it creates give one cell of each kind to check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Offscreen_app.h"
#include "qt/File_detail_texts.h"
#include "qt/Qt_translations.h"
#include "support/Temp_dir.h"

// Qt's own dialogs speak Russian: the file dialog's buttons and columns, the standard buttons of a
// message box.
TEST(QtTranslationsTest, QtsOwnDialogsAndButtonsAreRussian)
{
    OffscreenApp();
    ASSERT_TRUE(InstallQtTranslations());
    // A second install also reports success.
    EXPECT_TRUE(InstallQtTranslations());
    TempDir dir;
    std::filesystem::create_directory(dir.File("Испытания"));
    // 3000 bytes is 3000 / 1024 ≈ 2.93 kB, expected below as "2,9 кБ", with one decimal and a
    // decimal comma.
    std::ofstream(dir.File("test.dat"), std::ios::binary) << std::string(3000, 'x');
    QFileDialog dialog(nullptr, QStringLiteral("Открыть файл диаграммы испытания"), QString::fromStdString(dir.Path().string()),
                       QStringLiteral("Диаграмма испытания (*.dat)"));
    // Only Qt's own widget dialog has the QDialogButtonBox and "treeView" children that the test
    // looks up.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    UseRussianFileDetails(dialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Открыть"));
    dialog.resize(760, 420);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    // A cell of a file's row, once the model has read the folder.
    const auto cell = [&](const QString& file, int column) {
        // Matches the row by its name in column 0 under the root index. It returns an empty string
        // while the file is not yet listed, which the wait below relies on.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex name = view->model()->index(row, 0, view->rootIndex());
            if (name.data().toString() == file)
                return view->model()->index(row, column, view->rootIndex()).data().toString();
        }
        return QString();
    };
    // Waits until the folder's type column is filled, with 10 as the limit passed to
    // ProcessEventsUntil.
    EXPECT_TRUE(ProcessEventsUntil([&] { return !cell(QStringLiteral("Испытания"), 2).isEmpty(); }, 10));
    EXPECT_EQ(cell(QStringLiteral("Испытания"), 2), QStringLiteral("Папка"));
    EXPECT_EQ(cell(QStringLiteral("test.dat"), 1), QStringLiteral("2,9 кБ"));
    const QDateTime changed = QFileInfo(QString::fromStdString(dir.File("test.dat"))).lastModified();
    // The expected text is built from the file's own modification time, so only the dd.MM.yyyy
    // HH:mm layout is under test.
    EXPECT_EQ(cell(QStringLiteral("test.dat"), 3), changed.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Имя"));
    // A screenshot is saved only when this environment variable names a folder.
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        dialog.grab().toImage().save(QString::fromUtf8(folder) + "/file_dialog_ru.png");
    dialog.reject();
    // The box is never shown; its button texts come from the translations installed above.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
}
