/*
 * Tests the result window's printing and its export of the chart as a picture file. PrintingView
 * stands in for the view: it records each PrintChart call's preview flag and the chart's title
 * lines at that moment, and it returns a settable result. PictureWindow points the form at "T.dat"
 * in a temporary folder, replaces rendering with a callback, and records the files the form opens.
 * ScriptedMessageBoxes holds the expected boxes and the answers to give them, so Pending() being 0
 * means each scripted box was shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Message_box_service.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace fs = std::filesystem;

namespace {

class PrintingView : public ITestResultView {
public:
    // Cancel comes back without anything being shown.
    int ShowModal() override { return mrCancel; }
    void CloseModal(int) override {}
    // Titles are copied during the call because the form clears them once printing returns.
    bool PrintChart(bool preview) override
    {
        previews.push_back(preview);
        titles.push_back(chart->TitleLines);
        return result;
    }
    const Chart* chart = nullptr;
    bool result = true;
    std::vector<bool> previews;
    std::vector<std::vector<std::string>> titles;
};

// A window whose test is "T.dat" and whose chart renders as one white pixel.
struct PictureWindow {
    TempDir dir;
    TFTestResult form;
    RecordingDocumentOpener opener;
    bool renders = true;

    PictureWindow()
    {
        form.dataFileName = dir.File("T.dat");
        // A false return from this callback stands for a failed render; the tests use it to check
        // that an existing picture stays intact.
        form.renderReportPicture = [this](RgbImage& image) {
            image = RgbImage{1, 1, {0xFFFFFF}};
            return renders;
        };
    }
    // Writes the marker content "old". IsNew treats an existing file whose bytes differ from it as
    // one the form has written.
    void Make(const std::string& name) { WriteFileBytes(dir.File(name), "old"); }
    bool IsNew(const std::string& name) { return fs::exists(dir.File(name)) && ReadFileBytes(dir.File(name)) != "old"; }
};

// The cancel line that closes every question box text.
const std::string kTail = "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать рисунок испытания.\r\n";

}  // namespace

// The title comes from the first three description lines, trimmed, with empty lines dropped. In
// the first case, lines one to three are "  Первая ", "" and " третья", which give two title
// lines. Preview is printed before print, and the title must be empty again after both.
TEST(TestResultPicture, TitleFromTheFirstThreeDescriptionLinesOnlyWhilePrinting)
{
    struct Case {
        const char* memo;
        std::vector<std::string> title;
    };
    const Case cases[] = {
        {"  Первая \r\n\r\n третья\r\nчетвертая\r\nпятая", {"Первая", "третья"}},
        {"", {}},
        {"a\r\nb\r\nc\r\nd", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        TFTestResult form;
        PrintingView view;
        view.chart = form.Chart1.get();
        form.View = &view;
        form.Controls.SetText("mmDescription", c.memo);
        form.btPrintPreviewClick();
        form.btPrintClick();
        EXPECT_EQ(view.previews, (std::vector<bool>{true, false}));
        EXPECT_EQ(view.titles[0], c.title);
        EXPECT_TRUE(form.Chart1->TitleLines.empty());
    }
}

// A failing print shows the "Ошибка" box and still clears the title.
TEST(TestResultPicture, APrintFailureIsReported)
{
    TFTestResult form;
    PrintingView view;
    view.chart = form.Chart1.get();
    view.result = false;
    form.View = &view;
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Не удалось напечатать диаграмму испытания.");
    form.btPrintClick();
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_TRUE(form.Chart1->TitleLines.empty());
}

// With no picture yet, "T.emf" is named after the data file, written and opened, and no box is
// shown.
TEST(TestResultPicture, TheFirstPictureWithoutAQuestion)
{
    PictureWindow w;
    ScriptedMessageBoxes boxes;
    w.form.btPictureClick();
    EXPECT_TRUE(w.IsNew("T.emf"));
    EXPECT_EQ(w.opener.opened, (std::vector<std::string>{w.dir.File("T.emf")}));
    EXPECT_TRUE(boxes.Shown().empty());
}

// With T, T (2) and T (3) existing, the first question names the newest one, T (3). Yes then Yes
// writes T (4). Yes then No rewrites T (3). No opens T (3). Cancel at either question creates
// nothing.
TEST(TestResultPicture, NumberedPicturesByTheAnswers)
{
    struct Case {
        std::vector<int> answers;
        const char* created;  // "" none
        bool opensOld;
    };
    const Case cases[] = {
        {{IDYES, IDYES}, "T (4).emf", false},
        {{IDYES, IDNO}, "T (3).emf", false},  // replaced once complete
        {{IDNO}, "", true},
        {{IDCANCEL}, "", false},
        {{IDYES, IDCANCEL}, "", false},
    };
    for (const Case& c : cases) {
        PictureWindow w;
        for (const char* name : {"T.emf", "T (2).emf", "T (3).emf"})
            w.Make(name);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание",
                         "Рисунок испытания \"T (3).emf\" был создан ранее.\r\n\r\n"
                         "Нажмите кнопку \"Да\", чтобы создать новый рисунок испытания.\r\n"
                         "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее рисунок испытания "
                         "(новый рисунок не создается).\r\n" + kTail,
                         c.answers[0]);
        if (c.answers.size() > 1)
            boxes.ExpectText("Внимание",
                             "Рисунок испытания \"T (3).emf\" был создан ранее.\r\n\r\n"
                             "Нажмите кнопку \"Да\", чтобы создать новый рисунок испытания с новым именем "
                             "\"T (4).emf\".\r\n"
                             "Нажмите кнопку \"Нет\", чтобы создать новый рисунок испытания с тем же именем "
                             "\"T (3).emf\".\r\n" + kTail,
                             c.answers[1]);
        w.form.btPictureClick();
        EXPECT_EQ(boxes.Pending(), 0);
        if (*c.created) {
            EXPECT_TRUE(w.IsNew(c.created)) << c.created;
            EXPECT_EQ(w.opener.opened, (std::vector<std::string>{w.dir.File(c.created)}));
        } else {
            // In the cases that create nothing, T (3) keeps its old bytes and T (4) is never made.
            EXPECT_FALSE(fs::exists(w.dir.File("T (4).emf")));
            EXPECT_EQ(ReadFileBytes(w.dir.File("T (3).emf")), "old");
            EXPECT_EQ(w.opener.opened.size(), c.opensOld ? 1u : 0u);
        }
    }
}

// The user answers Yes and then No to replace "T.emf", but the render fails. An error box names
// the file, and the old bytes stay because a file is replaced only once the new picture is
// complete.
TEST(TestResultPicture, AFailedPictureIsReportedAndKeepsTheOldOne)
{
    PictureWindow w;
    w.Make("T.emf");
    w.renders = false;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Внимание", IDYES);
    boxes.Expect("Внимание", IDNO);
    boxes.ExpectText("Ошибка", "Не удалось создать рисунок испытания\r\n\"" + w.dir.File("T.emf") + "\".");
    w.form.btPictureClick();
    EXPECT_EQ(boxes.Pending(), 0);
    EXPECT_EQ(ReadFileBytes(w.dir.File("T.emf")), "old");
}

// All numbered names up to 100 taken: the last one is replaced once the new picture is complete,
// or opened.
TEST(TestResultPicture, AllNumberedNamesTakenReplacesOrOpensTheLast)
{
    // Every name from T (2) to T (100) is taken. The second question offers to delete T (100): Yes
    // rewrites it, No opens it, and Cancel does neither. T (101) is never created.
    for (int answer : {IDYES, IDNO, IDCANCEL}) {
        PictureWindow w;
        w.Make("T.emf");
        for (int n = 2; n <= 100; ++n)
            w.Make("T (" + std::to_string(n) + ").emf");
        ScriptedMessageBoxes boxes;
        boxes.Expect("Внимание", IDYES);
        boxes.ExpectText("Внимание",
                         "Рисунок испытания \"T (100).emf\" был создан ранее.\r\n\r\n"
                         "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый рисунок испытания.\r\n"
                         "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее рисунок испытания "
                         "(новый рисунок не создается).\r\n" + kTail,
                         answer);
        w.form.btPictureClick();
        EXPECT_EQ(boxes.Pending(), 0);
        EXPECT_EQ(w.IsNew("T (100).emf"), answer == IDYES) << answer;
        EXPECT_EQ(w.opener.opened.size(), answer == IDCANCEL ? 0u : 1u) << answer;
        if (answer != IDCANCEL) {
            EXPECT_EQ(w.opener.opened[0], w.dir.File("T (100).emf"));
        }
        EXPECT_FALSE(fs::exists(w.dir.File("T (101).emf")));
    }
}
