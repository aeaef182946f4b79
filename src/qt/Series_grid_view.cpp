#include "qt/Series_grid_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <string>

#include "foundation/Text_grid.h"
#include "qt/Painter_cell_canvas.h"
#include "qt/Text_grid_model.h"
#include "ui/seriesresult/Series_result_form.h"

namespace {

// The fixed look: the button face, the cell's own text and its frame.
void PaintFixedCell(QPainter& painter, const QPalette& palette, const QRect& rect, const QString& text)
{
    painter.fillRect(rect, palette.color(QPalette::Button));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, text.trimmed());
}

class SeriesGridDelegate final : public QStyledItemDelegate {
public:
    SeriesGridDelegate(TSeriesResultForm& logic, QObject* parent) : QStyledItemDelegate(parent), logic_(logic) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row() + logic_.sgResults.FixedRows;
        painter->save();
        if (col < logic_.sgResultsFixedCols) {
            PaintFixedCell(*painter, option.palette, option.rect, index.data().toString());
        } else {
            PainterCellCanvas canvas(*painter, option.palette, option.palette.color(QPalette::Text));
            logic_.sgResultsDrawCell(canvas, col, row, ToPixelRect(option.rect));
        }
        painter->restore();
    }

private:
    TSeriesResultForm& logic_;
};

// The header row: the fixed look with the column's multi-line title.
class SeriesGridHeader final : public QHeaderView {
public:
    SeriesGridHeader(TSeriesResultForm& logic, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), logic_(logic) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        painter->save();
        PaintFixedCell(*painter, palette(), rect, QString());
        PainterCellCanvas canvas(*painter, palette(), palette().color(QPalette::ButtonText));
        logic_.sgResultsDrawCell(canvas, logicalIndex, 0, ToPixelRect(rect));
        painter->restore();
    }

private:
    TSeriesResultForm& logic_;
};

}  // namespace

SeriesGridView::SeriesGridView(TSeriesResultForm& logic, QWidget* parent) : QTableView(parent), logic_(logic)
{
    setObjectName("sgResults");
    model_ = new TextGridModel(logic.sgResults, this);
    // The titles are painted apart from the cells; the header data holds them for screen readers.
    model_->SetColumnTitles([&logic](int col) {
        if (!logic.BuildColumnTitles(false) || col >= logic.ColumnTitles->Count())
            return std::string();
        return (*logic.ColumnTitles)[col];
    });
    setModel(model_);
    setHorizontalHeader(new SeriesGridHeader(logic, this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setItemDelegate(new SeriesGridDelegate(logic, this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TakeSelection(); });
    QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (!applying_)
            logic_.sgResults.SetColWidth(col, width);
        if (col == 0)
            UpdateFrozenColumn();
    });
    BuildFrozenColumn();
    Refresh();
}

// A second view over the same model and selection, in the margin left of this one's cells, that
// shows column 0 only and scrolls up and down with it but never sideways.
void SeriesGridView::BuildFrozenColumn()
{
    frozen_ = new QTableView(this);
    frozen_->setObjectName("sgResultsFixedCol");
    frozen_->setModel(model_);
    frozen_->setSelectionModel(selectionModel());
    frozen_->setHorizontalHeader(new SeriesGridHeader(logic_, frozen_));
    // The operator widens the first column at the frozen column's edge.
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QObject::connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (col != 0 || applying_ || width == logic_.sgResults.ColWidth(0))
            return;
        logic_.sgResults.SetColWidth(0, width);
        UpdateFrozenColumn();
    });
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->verticalHeader()->hide();
    frozen_->setItemDelegate(itemDelegate());
    frozen_->setSelectionMode(selectionMode());
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setWordWrap(false);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(verticalScrollMode());
    QObject::connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                     &QAbstractSlider::setValue);
    QObject::connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
                     &QAbstractSlider::setValue);
    frozen_->hide();
}

void SeriesGridView::UpdateFrozenColumn()
{
    if (frozen_ == nullptr)
        return;
    const bool fixed = logic_.sgResultsFixedCols > 0 && model_->columnCount() > 1;
    // The frozen column takes the left edge of the frame and the cells scroll to the right of it,
    // so that no scrolled column slides under it: this view leaves its own first column out and
    // keeps the room with its (otherwise unused) row header, which the frozen column covers.
    // Hiding or showing a column resizes it, which is no resize by the operator.
    const bool wasApplying = applying_;
    applying_ = true;
    if (model_->columnCount() > 0)
        setColumnHidden(0, fixed);
    applying_ = wasApplying;
    const int width = fixed ? logic_.sgResults.ColWidth(0) : 0;
    verticalHeader()->setFixedWidth(width);
    verticalHeader()->setVisible(fixed);
    updateGeometries();
    frozen_->setVisible(fixed);
    if (!fixed)
        return;
    for (int col = 0; col < model_->columnCount(); ++col)
        frozen_->setColumnHidden(col, col != 0);
    frozen_->setColumnWidth(0, width);
    for (int row = 0; row < model_->rowCount(); ++row)
        frozen_->setRowHeight(row, rowHeight(row));
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    PlaceFrozenColumn();
    frozen_->raise();
    frozen_->viewport()->update();
    frozen_->horizontalHeader()->viewport()->update();
}

void SeriesGridView::PlaceFrozenColumn()
{
    if (frozen_ == nullptr || frozen_->isHidden())
        return;
    frozen_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                         viewport()->height() + horizontalHeader()->height());
}

void SeriesGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    PlaceFrozenColumn();
}

void SeriesGridView::Refresh()
{
    applying_ = true;
    model_->Reload();
    const TextGrid& grid = logic_.sgResults;
    for (int col = 0; col < grid.ColCount(); ++col)
        setColumnWidth(col, grid.ColWidth(col));
    for (int row = grid.FixedRows; row < grid.RowCount(); ++row)
        setRowHeight(row - grid.FixedRows, grid.RowHeight(row));
    horizontalHeader()->setFixedHeight(grid.FixedRows > 0 ? grid.RowHeight(0) : 0);
    ShowSelection(true);
    applying_ = false;
    UpdateFrozenColumn();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

// The current cell becomes the selection's first one, also where a range held with Shift starts.
void SeriesGridView::ShowSelection(bool scroll)
{
    const TSeriesResultForm::GridRect& s = logic_.sgResultsSelection;
    const int fixed = logic_.sgResults.FixedRows;
    const QModelIndex topLeft = model_->index(s.Top - fixed, s.Left);
    const QModelIndex bottomRight = model_->index(s.Bottom - fixed, s.Right);
    QItemSelectionModel* selection = selectionModel();
    const bool wasApplying = applying_;
    const bool wasAutoScroll = hasAutoScroll();
    applying_ = true;
    setAutoScroll(scroll);
    if (topLeft.isValid() && bottomRight.isValid()) {
        setCurrentIndex(topLeft);
        selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
        if (scroll)
            scrollTo(topLeft);
    } else {
        selection->clearSelection();
    }
    setAutoScroll(wasAutoScroll);
    applying_ = wasApplying;
}

// The operator's selection as one rectangle; a click outside the cells keeps the last one.
void SeriesGridView::TakeSelection()
{
    if (applying_)
        return;
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return;
    TSeriesResultForm::GridRect rect{cells.front().column(), cells.front().row(), cells.front().column(),
                                     cells.front().row()};
    for (const QModelIndex& cell : cells) {
        rect.Left = std::min(rect.Left, cell.column());
        rect.Right = std::max(rect.Right, cell.column());
        rect.Top = std::min(rect.Top, cell.row());
        rect.Bottom = std::max(rect.Bottom, cell.row());
    }
    const int fixed = logic_.sgResults.FixedRows;
    rect.Top += fixed;
    rect.Bottom += fixed;
    logic_.SetSelectionFromView(rect);
    // The fixed column takes no selection: the view shows the cells the logic chose beside it, where
    // the operator had scrolled to.
    const TSeriesResultForm::GridRect& kept = logic_.sgResultsSelection;
    if (kept.Left != rect.Left || kept.Top != rect.Top || kept.Right != rect.Right || kept.Bottom != rect.Bottom)
        ShowSelection(false);
    viewport()->update();
}
