#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "measure/Chart.h"
#include "qt/Chart_picture.h"
#include "qt/Chart_preview_dialog.h"
#include "qt/Chart_widget.h"
#include "qt/Painter_cell_canvas.h"
#include "qt/Series_result_chart_config_dialog.h"
#include "qt/Series_result_window.h"
#include "ui/seriesresult/Series_result_form.h"

// The page "Сводная диаграмма" of the series window, its print, preview, picture and settings.

namespace {

// An item of "Испытания:" as the logic draws it: its text and the band of its curve's colour.
class TestListDelegate final : public QStyledItemDelegate {
public:
    TestListDelegate(const TSeriesResultForm& logic, QObject* parent) : QStyledItemDelegate(parent), logic_(logic) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->save();
        painter->setFont(option.font);
        PainterCellCanvas canvas(*painter, option.palette,
                                 option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        logic_.lbTestListDrawItem(canvas, index.row(), ToPixelRect(option.rect));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The band runs 18 pixels past the item's text.
        size.setWidth(size.width() + 24);
        size.setHeight(TSeriesResultForm::lbTestListItemHeight);
        return size;
    }

private:
    const TSeriesResultForm& logic_;
};

}  // namespace

QWidget* SeriesResultWindow::BuildChartPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsChart");
    auto* layout = new QHBoxLayout(page);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Диаграмма:")));
    QComboBox* view = controls_.NewCombo("cbView", false, {}, [this] { logic_.cbViewSelect(); });
    view->setMaxVisibleItems(20);
    side->addWidget(view);
    side->addWidget(new QLabel(QStringLiteral("Испытания:")));
    testList_ = new QListWidget;
    testList_->setObjectName("lbTestList");
    testList_->setItemDelegate(new TestListDelegate(logic_, testList_));
    testList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    side->addWidget(testList_, 1);
    auto* config = new QPushButton(QStringLiteral("Настройка..."));
    config->setObjectName("btSeriesResultChartConfig");
    controls_.Register(config);
    QObject::connect(config, &QPushButton::clicked, this,
                     [this] { Run([this] { logic_.btSeriesResultChartConfigClick(); }); });
    side->addWidget(config);
    auto* panel = new QWidget;
    panel->setLayout(side);
    panel->setFixedWidth(260);
    layout->addWidget(panel);
    chart_ = new ChartWidget(logic_.Chart1);
    chart_->setObjectName("Chart1");
    layout->addWidget(chart_, 1);
    logic_.Chart1.OnAfterDraw = [this] { logic_.Chart1AfterDraw(); };
    logic_.Chart1.OnGetAxisLabel = [this](const ChartAxis& axis, std::string& label) {
        logic_.Chart1GetAxisLabel(axis, label);
    };
    return page;
}

void SeriesResultWindow::ShowTestList()
{
    if (testList_ == nullptr)
        return;
    testList_->clear();
    const StringList& items = store_.Get("lbTestList").Items;
    for (int i = 0; i < items.Count(); ++i)
        testList_->addItem(QString::fromStdString(items[i]));
    testList_->viewport()->update();
}

void SeriesResultWindow::RedrawChart()
{
    ShowTestList();
    if (chart_ != nullptr)
        chart_->update();
}

bool SeriesResultWindow::PrintChart(bool preview)
{
    if (printer_ == nullptr)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (preview) {
        if (preview_ == nullptr)
            preview_ = std::make_unique<ChartPreviewDialog>(logic_.Chart1, *printer_, this);
        else
            preview_->Refresh();
        preview_->exec();
        return true;
    }
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    return ChartPreviewDialog::PrintPage(logic_.Chart1, *printer_, false, false, 0, false);
}

bool SeriesResultWindow::RenderChartPicture(RgbImage& image, int width, int height)
{
    const QSize size = width > 0 && height > 0 ? QSize(width, height)
                       : chart_ != nullptr && !chart_->size().isEmpty() ? chart_->size()
                                                                        : QSize(800, 600);
    return ::RenderChartPicture(logic_.Chart1, chart_ != nullptr ? chart_->font() : font(), size, image);
}

bool SeriesResultWindow::ShowChartConfig(TSeriesResultChartConfigForm& form)
{
    SeriesResultChartConfigDialog dialog(this);
    dialog.Form().Config = form.Config;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    form.Config = dialog.Form().Config;
    return true;
}
