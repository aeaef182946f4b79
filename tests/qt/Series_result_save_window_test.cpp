/*
 * Runs a new series through Save and Save As with the program's own Qt dialogs and message boxes
 * and their Russian captions. A polling timer hands each modal to a callback as soon as it is
 * visible. The test checks the menu order, the field limits, the proposed name and filters, the
 * replace question, the caption after each save, and the close question. Its previous services are
 * restored afterwards. Pictures, with the caption drawn in a strip above, are saved only when the
 * screenshot folder is set.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "Offscreen_app.h"
#include "platform/File_dialog_service.h"
#include "platform/Message_box_service.h"
#include "qt/Qt_file_dialog_service.h"
#include "qt/Qt_message_box_service.h"
#include "qt/Qt_translations.h"
#include "qt/Series_result_window.h"
#include "results/files/Series_file_flows.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

namespace {

void SaveShot(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// The window under a strip showing its caption, as the title bar would (the test display has no
// window manager to draw one).
void SaveShotWithCaption(QWidget& window, const char* name)
{
    const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR");
    if (folder == nullptr)
        return;
    const QImage body = window.grab().toImage();
    // The strip is the font's line height plus 12 pixels; the caption is drawn in it with 8 pixels
    // of margin on each side.
    const int strip = window.fontMetrics().height() + 12;
    QImage shot(body.width(), body.height() + strip, QImage::Format_ARGB32);
    shot.fill(QColor(0xDD, 0xE4, 0xEE));
    QPainter painter(&shot);
    painter.setFont(window.font());
    painter.drawText(QRect(8, 0, body.width() - 16, strip), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawImage(0, strip, body);
    painter.end();
    shot.save(QString::fromUtf8(folder) + "/" + name);
}

// Acts on the next modal window once it is shown (a dialog or a message box run by the logic).
void OnNextModal(const std::function<void(QWidget&)>& act)
{
    // The timer is created on the heap so it outlives this call; it checks every 20 ms and deletes
    // itself once it has found a visible modal.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal that exists but is not yet shown is skipped, so the callback never acts on a
        // half-opened dialog.
        if (modal == nullptr || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // One pass of the event loop lets the modal finish laying out and painting before it is
        // acted on.
        QApplication::processEvents();
        act(*modal);
    });
    timer->start();
}

// Types the full name into the dialog's name box and accepts it, as the operator does.
void Choose(QFileDialog& dialog, const std::string& path)
{
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // The full path goes into the name box, so the file saved does not depend on the folder the
    // dialog shows.
    name->setText(QString::fromStdString(path));
    static_cast<QDialog&>(dialog).accept();
}

// The program's own Qt dialogs and boxes, with the Russian button captions, for one test.
class QtServices {
public:
    // The services active before are kept and put back by the destructor, so later tests see the
    // same state.
    explicit QtServices(QWidget* window)
        : boxes_(window), dialogs_(window), previousBoxes_(GetMessageBoxService()),
          previousDialogs_(GetFileDialogService())
    {
        // Non-native dialogs make the dialogs Qt widgets, so findChild can reach their name box
        // and list.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        InstallQtTranslations();
        SetMessageBoxService(&boxes_);
        SetFileDialogService(&dialogs_);
    }
    ~QtServices()
    {
        SetMessageBoxService(previousBoxes_);
        SetFileDialogService(previousDialogs_);
    }

private:
    QtMessageBoxService boxes_;
    QtFileDialogService dialogs_;
    IMessageBoxService* previousBoxes_;
    IFileDialogService* previousDialogs_;
};

TEST(SeriesSaveWindow, SaveAndSaveAsThroughTheProgramsDialogsAndBoxes)
{
    OffscreenApp();
    TempDir dir;
    TSeriesResultForm logic;
    logic.ProgramFolder = dir.Path().string() + "/";
    SeriesResultWindow window(logic, nullptr);
    QtServices services(&window);
    window.resize(900, 600);
    window.ShowWindow();
    const auto action = [&](const char* name) { return window.findChild<QAction*>(name); };

    // "Сохранить как..." stands right after "Сохранить" in "Файл".
    QMenu* file = window.menuBar()->findChildren<QMenu*>().at(0);
    ASSERT_EQ(file->title(), "Файл");
    const QList<QAction*> items = file->actions();
    const qsizetype save = items.indexOf(action("miSave"));
    ASSERT_GE(save, 0);
    EXPECT_EQ(items.value(save + 1), action("miSaveAs"));

    action("miNew")->trigger();
    logic.WorkingParams.TestTypeId = 9;
    logic.WorkingParams.ModelIndex = 1;
    logic.Controls.SetText("edSeries", "12");
    auto* operators = window.findChild<QComboBox*>("cbOperator");
    operators->lineEdit()->setText(QString(60, QChar(0x436)));
    // The operator field keeps at most 50 characters, so 60 typed characters are cut to 50.
    EXPECT_EQ(operators->currentText().size(), 50);
    operators->lineEdit()->setText(QStringLiteral("Иванов"));
    // Text typed in the combo reaches the form's controls under the combo's name.
    EXPECT_EQ(logic.Controls.Text("cbOperator"), "Иванов");

    file->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
    QApplication::processEvents();
    SaveShot(*file, "i52_file_menu.png");
    file->hide();

    // A new series: the dialog on its proposed name in the data folder.
    const std::string proposed = dir.File("Data/серия 12.ser");
    QString title;
    QStringList offered;
    OnNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        offered = dialog->nameFilters();
        SaveShot(*dialog, "i52_new_series_save_dialog.png");
        // The dialog opens with the proposed path already selected.
        EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString(proposed)});
        Choose(*dialog, proposed);
    });
    action("tbSave")->trigger();
    EXPECT_EQ(title, "Сохранить файл серии испытаний");
    EXPECT_EQ(offered, (QStringList{"Серия испытаний (*.ser *.SER)", "Все файлы (*.*)"}));
    ASSERT_TRUE(std::filesystem::exists(proposed));
    EXPECT_EQ(window.windowTitle(), "Серия испытаний - серия 12.ser");
    // After the first save the series counts as open, and the caption names the saved file.
    EXPECT_TRUE(logic.SeriesOpen);
    SaveShotWithCaption(window, "i52_caption_after_save.png");

    // Save as onto another file that exists: the replace question.
    const std::string other = dir.File("другая.ser");
    {
        TestResultList none;
        SeriesParameters params;
        // An empty series is written to the other path so that it exists before Save As picks it.
        ASSERT_TRUE(CreateSeriesFile(other, params, none).Ok());
    }
    QString question;
    OnNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        const std::string chosen = other;
        // The box handler is armed before the name is accepted, so it catches the replace question
        // that accepting raises.
        OnNextModal([&](QWidget& box) {
            auto* message = qobject_cast<QMessageBox*>(&box);
            ASSERT_NE(message, nullptr);
            question = message->text();
            SaveShot(*message, "i52_replace_question.png");
            message->button(QMessageBox::Yes)->click();
        });
        Choose(*dialog, chosen);
    });
    action("miSaveAs")->trigger();
    // The question quotes the full path and puts the replace request on a second line.
    EXPECT_EQ(question.toStdString(), "Файл \"" + other + "\" уже существует.\nВы хотите его заменить?");
    EXPECT_EQ(window.windowTitle(), "Серия испытаний - другая.ser");

    // Closing with an edited description asks; Cancel keeps the window open.
    operators->lineEdit()->setText(QStringLiteral("Петров"));
    OnNextModal([&](QWidget& box) {
        auto* message = qobject_cast<QMessageBox*>(&box);
        ASSERT_NE(message, nullptr);
        question = message->text();
        SaveShot(*message, "i52_closing_question.png");
        message->button(QMessageBox::Cancel)->click();
    });
    window.close();
    EXPECT_EQ(question, "Сохранить изменения в файле серии испытаний \"другая.ser\"?");
    // Cancel on the question keeps the window shown.
    EXPECT_TRUE(window.isVisible());
    // No on the second close discards the edit, and the window closes.
    OnNextModal([](QWidget& box) { qobject_cast<QMessageBox*>(&box)->button(QMessageBox::No)->click(); });
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
