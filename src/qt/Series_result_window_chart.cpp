#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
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

// The side panel of the page: its least width, and the most it takes for long entries of the list.
constexpr int kTestPanelWidth = 260;
constexpr int kTestPanelMaxWidth = 420;
// Room an entry of the list takes beside its text: the text's margin and the band's run past it.
constexpr int kTestItemExtra = 26;

// An entry of the list within width: its file name, after the last "; ", is what tells the tests
// apart, so the text before it gives way first.
QString ElidedTestEntry(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const qsizetype cut = text.lastIndexOf(QStringLiteral("; "));
    const QString name = cut < 0 ? text : text.mid(cut + 2);
    const int nameWidth = metrics.horizontalAdvance(name);
    if (cut < 0 || nameWidth >= width)
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    return metrics.elidedText(text.left(cut + 2), Qt::ElideRight, width - nameWidth) + name;
}

// The canvas of an entry that fits each text into the room left of it.
class ElidingCanvas final : public ICellCanvas {
public:
    ElidingCanvas(ICellCanvas& canvas, const QFont& font) : canvas_(canvas), metrics_(font) {}

    int TextWidth(const std::string& text) const override { return canvas_.TextWidth(text); }
    int TextHeight(const std::string& text) const override { return canvas_.TextHeight(text); }
    void TextRect(const PixelRect& clip, int x, int y, const std::string& text) override
    {
        const QString fitted = ElidedTestEntry(metrics_, QString::fromStdString(text), clip.Right - x);
        canvas_.TextRect(clip, x, y, fitted.toStdString());
    }
    void FillRect(const PixelRect& rect, uint32_t color) override { canvas_.FillRect(rect, color); }
    void SetFontColor(uint32_t color) override { canvas_.SetFontColor(color); }

private:
    ICellCanvas& canvas_;
    QFontMetrics metrics_;
};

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
        ElidingCanvas fitting(canvas, option.font);
        logic_.lbTestListDrawItem(fitting, index.row(), ToPixelRect(option.rect));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The entry is fitted into the list's width, which the panel widens for it.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(0);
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
    testList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->addWidget(testList_, 1);
    auto* config = new QPushButton(QStringLiteral("Настройка..."));
    config->setObjectName("btSeriesResultChartConfig");
    controls_.Register(config);
    QObject::connect(config, &QPushButton::clicked, this,
                     [this] { Run([this] { logic_.btSeriesResultChartConfigClick(); }); });
    side->addWidget(config);
    testPanel_ = new QWidget;
    testPanel_->setLayout(side);
    testPanel_->setFixedWidth(kTestPanelWidth);
    layout->addWidget(testPanel_);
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
    const QFontMetrics metrics(testList_->font());
    int widest = 0;
    for (int i = 0; i < items.Count(); ++i) {
        const QString text = QString::fromStdString(items[i]);
        testList_->addItem(text);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // The panel takes the room the widest entry needs, up to a limit past which the entries give
    // way before their file names; the chart has the rest.
    const QMargins margins = testPanel_->layout()->contentsMargins();
    const int needed = widest + kTestItemExtra + 2 * testList_->frameWidth() +
                       testList_->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    testPanel_->setFixedWidth(std::clamp(needed, kTestPanelWidth, kTestPanelMaxWidth));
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
