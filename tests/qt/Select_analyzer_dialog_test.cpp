/*
 * Tests the dialog that chooses an external analyzer and the result window's "Анализатор" button
 * that opens it. The dialog enables only the material buttons whose program is named in the
 * ExtAnalyzerList it points at. A click copies that program's folder and file into the form. The
 * dialog has no cancel button, so only closing it rejects. From the result window the chosen
 * program is started through the recording starter, and the .rez file is written beside the data
 * file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Offscreen_app.h"
#include "qt/Select_analyzer_dialog.h"
#include "qt/Test_result_dialog.h"
#include "support/File_bytes.h"
#include "support/Recording_process_starter.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// A screenshot is saved only when the environment variable names a folder.
void SaveScreenshot(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

// A record that names only the rubber program, so only "btRubber" should be enabled.
ExtAnalyzerList RubberOnly()
{
    ExtAnalyzerList record;
    record.SelectByMaterial = true;
    record.RubberProgramDir = "Rubber";
    record.RubberProgramFile = "rubber.sh";
    return record;
}

}  // namespace

TEST(SelectAnalyzerDialog, OnlyNamedProgramsCanBeChosen)
{
    OffscreenApp();
    const ExtAnalyzerList record = RubberOnly();
    TFSelectAnalyzer form;
    // The form keeps a pointer to record, which must outlive the dialog.
    form.analysisSettings = &record;
    SelectAnalyzerDialog dialog(nullptr, form);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор анализатора"));
    const char* const names[] = {"btMetal", "btPlastic", "btRubber"};
    const bool enabled[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        auto* button = dialog.findChild<QPushButton*>(names[i]);
        ASSERT_NE(button, nullptr) << names[i];
        EXPECT_EQ(button->isEnabled(), enabled[i]) << names[i];
    }
    EXPECT_EQ(dialog.findChild<QPushButton*>("btRubber")->text(), QStringLiteral("Испытание резины"));
    dialog.findChild<QPushButton*>("btRubber")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Accepting copies the rubber folder and file from the record into the form.
    EXPECT_EQ(form.programFolder, "Rubber");
    EXPECT_EQ(form.programFile, "rubber.sh");
}

// Without any program named every button is disabled and only the close box leaves the dialog:
// there is no cancel button, so Esc leaves it open.
TEST(SelectAnalyzerDialog, OnlyTheCloseBoxCancels)
{
    OffscreenApp();
    // A default record names no program.
    const ExtAnalyzerList record;
    TFSelectAnalyzer form;
    form.analysisSettings = &record;
    SelectAnalyzerDialog dialog(nullptr, form);
    bool rejected = false;
    // The rejected signal tells a real cancel apart from Esc, which must not cause one.
    QObject::connect(&dialog, &QDialog::rejected, [&] { rejected = true; });
    dialog.show();
    for (const char* name : {"btMetal", "btPlastic", "btRubber"}) {
        EXPECT_FALSE(dialog.findChild<QPushButton*>(name)->isEnabled()) << name;
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(rejected);
    // close() is the close box's path and emits rejected.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(rejected);
}

// "Анализатор" in the result window: enabled for a test whose type names a program, it opens the
// choice and starts the chosen program with the .rez file written beside the data file.
TEST(SelectAnalyzerDialog, TheResultWindowsAnalyzerButtonOpensTheChoice)
{
    OffscreenApp();
    TempDir dir;
    ExtAnalyzerParams params;
    *params.GetForTestType(23) = RubberOnly();
    TFTestResult form;
    TestResultDialog window(form, nullptr);
    TestData data;
    data.AddPoint(TestPoint_2{1, 100, 1, 0});
    // With the trailing "/", the program is found under it as the "Rubber/rubber.sh" expected in
    // the started command.
    form.programDir = dir.Path().string() + "/";
    form.dataFileName = dir.File("T.dat");
    WriteFileBytes(form.dataFileName, "test");
    std::filesystem::create_directories(dir.File("Rubber"));
    WriteFileBytes(dir.File("Rubber/rubber.sh"), "#!/bin/sh\n");
    // The window needs data to show; one point is enough.
    form.shownData = &data;
    form.startConfig.ModelIndex = 23;
    auto* button = window.findChild<QPushButton*>("btAnalyzer");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Анализатор"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Запустить анализатор и открыть в нём файл диаграммы испытания"));
    form.UpdateFileControls();
    // Still disabled because analyzerParams is not set yet.
    EXPECT_FALSE(button->isEnabled());
    form.analyzerParams = &params;
    form.UpdateFileControls();
    EXPECT_TRUE(button->isEnabled());
    window.show();

    // Its started list is compared below with the one command run: the program path followed by
    // the .rez path.
    RecordingProcessStarter starter;
    bool offered = false;
    // Fires inside the modal loop that the button's click opens for the choice.
    QTimer::singleShot(0, [&] {
        auto* choice = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->objectName(), QStringLiteral("FSelectAnalyzer"));
        SaveScreenshot(*choice, "select_analyzer.png");
        offered = !choice->findChild<QPushButton*>("btMetal")->isEnabled() &&
                  choice->findChild<QPushButton*>("btRubber")->isEnabled();
        choice->findChild<QPushButton*>("btRubber")->click();
    });
    // Returns only after the timer body has picked rubber and the program has been started.
    button->click();
    EXPECT_TRUE(offered);
    // T.dat gives T.rez in the same folder, passed as the program's only argument.
    EXPECT_EQ(starter.started, (std::vector<std::vector<std::string>>{{dir.File("Rubber/rubber.sh"), dir.File("T.rez")}}));
    EXPECT_TRUE(std::filesystem::exists(dir.File("T.rez")));

    // The service command sits in the hidden menu "Отладка".
    auto* item = window.findChild<QAction*>("miDebugCreateRezFile");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Создать rez-файл (старый формат)"));
    auto* debug = window.findChild<QAction*>("miDebug");
    ASSERT_NE(debug, nullptr);
    // The menu's action exists but is hidden, with the service command under it.
    EXPECT_FALSE(debug->isVisible());
}
