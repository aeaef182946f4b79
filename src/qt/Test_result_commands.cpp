/*
 * Assembles the result window's parts for the main window. These are the result form, its dialog,
 * a series form shared with the result form and shown by a series window parented to the dialog,
 * and a link object that the main logic reaches through its TestResultWindow member. The button
 * runs the logic's bbTestResultClick through the caller's run wrapper, and the optional menu item
 * only clicks that button. On destruction, the logic's pointer is cleared only while it still
 * points at this link.
 */
#include "qt/Test_result_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>

#include "main/Main_form.h"
#include "qt/Series_result_window.h"
#include "qt/Test_result_dialog.h"
#include "ui/seriesresult/Series_result_form.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_window_link.h"

TestResultCommands::TestResultCommands(QMainWindow& window, TFMainKestrovaleMorvane& logic,
                                       std::function<void(const std::function<void()>&)> run)
    : logic_(logic)
{
    // The form is made first because the dialog takes a reference to it. The series window is
    // parented to the dialog.
    form_ = std::make_unique<TFTestResult>();
    dialog_ = std::make_unique<TestResultDialog>(*form_, &window);
    auto series = std::make_shared<TSeriesResultForm>();
    seriesWindow_ = std::make_unique<SeriesResultWindow>(*series, dialog_.get());
    // The result form keeps the series form through a shared pointer, which keeps it alive after
    // the local series goes out of scope.
    form_->seriesWindow = series;
    // The series window opens its tests in this result window, and shows the program's About.
    series->FTestResult = form_.get();
    series->ShowAbout = [&logic] { logic.miAboutClick(); };
    link_ = std::make_unique<TestResultWindowLink>(logic, *form_);
    form_->Dialogs = logic.Dialogs;
    logic.TestResultWindow = link_.get();

    button_ = new QPushButton(QStringLiteral("Диаграмма…"));
    button_->setObjectName("bbTestResult");
    button_->setToolTip(QStringLiteral("Параметры диаграммы и образца после испытания"));
    // run is captured by value, since the constructor's argument does not outlive the constructor.
    QObject::connect(button_, &QPushButton::clicked, [this, run] { run([this] { logic_.bbTestResultClick(); }); });
}

void TestResultCommands::BindMenuItem(QAction* item)
{
    // The item clicks the button, so both follow one enabled state.
    if (item)
        QObject::connect(item, &QAction::triggered, [this] { button_->click(); });
}

TestResultCommands::~TestResultCommands()
{
    // The pointer is cleared only when it still refers to this link, so a link installed by other
    // code is left in place.
    if (logic_.TestResultWindow == link_.get())
        logic_.TestResultWindow = nullptr;
}
