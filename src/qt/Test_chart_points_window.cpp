/*
 * Builds the point list window around its own TFTestChartPoints form and a model that reads that
 * form. Buttons, info labels, value labels and groups carry fixed object names and hold no state
 * of their own. ShowControls copies enabled, checked, visible and caption values from the form's
 * Controls into them after every action. A toggle click stores its check state in the form, runs
 * the form's handler, then shows the controls again. A change of grid row is passed to the form.
 * Refresh re-reads the form, hides the two title rows that also serve as the header, and sizes the
 * columns and the window.
 */
#include "qt/Test_chart_points_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The grid's least column widths; the time column is wider.
constexpr int kColumnWidth = 80;
constexpr int kTimeColumnWidth = 100 + 20;

// ShowControls looks up each of these names with findChild. kInfoLabels, kGroups and kButtons must
// match the names in the constructor's groups table, and kValueLabels also creates its labels.
const char* const kInfoLabels[] = {"lblStartElasticRegionInfo", "lblStopElasticRegionInfo", "lblUpYieldPointInfo",
                                   "lblLowYieldPointInfo", "lblBreakInfo"};
const char* const kValueLabels[] = {"lblStress", "lblRelStrain", "lblDl", "lblRelElong"};
const char* const kGroups[] = {"gbElasticRegion", "gbYield", "gbBreak"};
const char* const kButtons[] = {"btStartElasticRegion", "btStopElasticRegion", "btUpYieldPoint", "btLowYieldPoint",
                                "btBreak"};

}  // namespace

// The form is built from the owner. model_ is declared after form_, so its reference points at an
// already constructed form.
TestChartPointsWindow::TestChartPointsWindow(QWidget* parent, ITestChartPointsOwner* owner)
    : QWidget(parent, Qt::Window), form_(owner)
{
    setObjectName("FTestChartPoints");
    setWindowTitle(QStringLiteral("Список точек диаграммы"));
    // No narrower than its group titles need (the layout's own minimum).
    resize(290, 566);
    auto* layout = new QVBoxLayout(this);
    // One group box: each row gives a button name, its caption, its info label's name and the form
    // handler the button runs.
    struct Group {
        const char* name;
        const char* caption;
        std::initializer_list<std::tuple<const char*, const char*, const char*, void (TFTestChartPoints::*)()>> rows;
    };
    // Three groups with 2, 2 and 1 rows give five toggles and five info labels, the same names as
    // kButtons and kInfoLabels.
    const Group groups[] = {
        {"gbElasticRegion",
         "Участок упругой деформации",
         {{"btStartElasticRegion", "Начало", "lblStartElasticRegionInfo", &TFTestChartPoints::btStartElasticRegionClick},
          {"btStopElasticRegion", "Конец", "lblStopElasticRegionInfo", &TFTestChartPoints::btStopElasticRegionClick}}},
        {"gbYield",
         "Пределы текучести",
         {{"btUpYieldPoint", "Верхний", "lblUpYieldPointInfo", &TFTestChartPoints::btUpYieldPointClick},
          {"btLowYieldPoint", "Ниж./Физ.", "lblLowYieldPointInfo", &TFTestChartPoints::btLowYieldPointClick}}},
        {"gbBreak", "Разрушение", {{"btBreak", "Разрушение", "lblBreakInfo", &TFTestChartPoints::btBreakClick}}},
    };
    for (const Group& g : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(g.caption));
        box->setObjectName(g.name);
        auto* grid = new QGridLayout(box);
        int row = 0;
        // The toggle goes in column 0 and a word-wrapped info label in column 1. Column 1 takes
        // all spare width.
        for (const auto& [button, caption, label, handler] : g.rows) {
            grid->addWidget(AddToggle(button, caption, handler), row, 0);
            auto* info = new QLabel;
            info->setObjectName(label);
            info->setWordWrap(true);
            grid->addWidget(info, row, 1);
            grid->setColumnStretch(1, 1);
            ++row;
        }
        layout->addWidget(box);
    }
    dgPoints_ = new QTableView;
    dgPoints_->setObjectName("dgPoints");
    dgPoints_->setModel(&model_);
    dgPoints_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgPoints_->setSelectionMode(QAbstractItemView::SingleSelection);
    dgPoints_->verticalHeader()->hide();
    // The vertical header is hidden, but its default section size still sets each row's height:
    // the font height plus 2 pixels.
    dgPoints_->verticalHeader()->setDefaultSectionSize(dgPoints_->fontMetrics().height() + 2);
    dgPoints_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dgPoints_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    layout->addWidget(dgPoints_, 1);
    // currentRowChanged fires only when the current row actually changes. An invalid current
    // index, as when the current is cleared, is ignored rather than sent to the form.
    QObject::connect(dgPoints_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex& current) {
                         if (current.isValid()) {
                             form_.dgPointsClick(current.row());
                             ShowControls();
                         }
                     });
    auto* values = new QWidget;
    values->setObjectName("pnExtVals");
    auto* valueLayout = new QVBoxLayout(values);
    for (const char* name : kValueLabels) {
        auto* label = new QLabel;
        label->setObjectName(name);
        valueLayout->addWidget(label);
    }
    layout->addWidget(values);
    // Shows the form's initial control state before any Refresh, so buttons and labels do not
    // start in Qt's defaults.
    ShowControls();
}

// Makes a checkable button. On a click it first writes the check state Qt just toggled into the
// form's Controls, so the handler sees it. It then runs the handler and calls ShowControls. Any
// state the handler changes, including unchecking this button, replaces what Qt set.
QPushButton* TestChartPointsWindow::AddToggle(const char* name, const char* caption,
                                              void (TFTestChartPoints::*handler)())
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(name);
    button->setCheckable(true);
    // The name is copied into a std::string, so the lambda keeps its own text rather than the
    // pointer it was given.
    QObject::connect(button, &QPushButton::clicked, this, [this, button, handler, name = std::string(name)] {
        form_.Controls.SetChecked(name, button->isChecked());
        (form_.*handler)();
        ShowControls();
    });
    return button;
}

// Pushes the form's Controls into the widgets found by name.
void TestChartPointsWindow::ShowControls()
{
    for (const char* name : kButtons) {
        auto* button = findChild<QPushButton*>(name);
        button->setEnabled(form_.Controls.Enabled(name));
        button->setChecked(form_.Controls.Checked(name));
    }
    for (const char* name : kInfoLabels)
        findChild<QLabel*>(name)->setText(QString::fromStdString(form_.Controls.Get(name).Caption));
    for (const char* name : kValueLabels)
        findChild<QLabel*>(name)->setText(QString::fromStdString(form_.Controls.Get(name).Caption));
    for (const char* name : kGroups) {
        auto* group = findChild<QGroupBox*>(name);
        group->setVisible(form_.Controls.Visible(name));
        // A group's title is replaced only when its stored caption is non-empty. An empty caption
        // keeps the constructor's title.
        if (!form_.Controls.Get(name).Caption.empty())
            group->setTitle(QString::fromStdString(form_.Controls.Get(name).Caption));
    }
}

void TestChartPointsWindow::Refresh()
{
    form_.Refresh();
    model_.Reset();
    // The title rows are the header; a column is as wide as its title or its widest value.
    for (int row = 0; row < std::min(2, model_.rowCount()); ++row)
        dgPoints_->setRowHidden(row, true);
    // Beside the columns: the window's margins, the grid's frame and its vertical scroll bar.
    const QMargins margins = layout()->contentsMargins();
    // The fixed part of the width. For example, margins of 9 and 9, a frame of 1 on each side and
    // a scroll bar of 16 give 36 pixels before any column is added.
    int width = margins.left() + margins.right() + 2 * dgPoints_->frameWidth() +
                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dgPoints_);
    for (int col = 0; col < model_.columnCount(); ++col) {
        dgPoints_->resizeColumnToContents(col);
        // Each column is fitted to its contents, then raised to its least width: kTimeColumnWidth
        // for column 0 and kColumnWidth for the others. A column whose contents need 65 pixels
        // becomes 80.
        dgPoints_->setColumnWidth(col, std::max(dgPoints_->columnWidth(col), col == 0 ? kTimeColumnWidth : kColumnWidth));
        width += dgPoints_->columnWidth(col);
    }
    // Only the width follows the columns. The window never goes below its layout's minimum width,
    // and its height is kept.
    resize(std::max(width, minimumSizeHint().width()), height());
    // Point indexes start after the two hidden title rows, so point 0 is grid row 2. No row is
    // selected when the index is past the end. When selectRow does change the current row,
    // currentRowChanged passes that row to dgPointsClick.
    const int selected = form_.GetSelectedIndex() + 2;
    if (selected < model_.rowCount())
        dgPoints_->selectRow(selected);
    ShowControls();
}

// Moves the grid only when the form's selected point actually changed. The row change then goes
// back to the form through currentRowChanged.
void TestChartPointsWindow::SelectPoint(int index)
{
    const int before = form_.GetSelectedIndex();
    form_.SelectPoint(index);
    if (form_.GetSelectedIndex() != before)
        dgPoints_->selectRow(form_.GetSelectedIndex() + 2);  // the grid's row change tells the owner
    ShowControls();
}

// The form is told first, then Qt's own close handling runs.
void TestChartPointsWindow::closeEvent(QCloseEvent* event)
{
    form_.FormClose();
    QWidget::closeEvent(event);
}
