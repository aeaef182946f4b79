/*
 * Shows the chart in a print preview beside controls for printer set-up, orientation, the margin
 * frame, proportion, raster drawing and detail. Every control change calls Refresh, which makes
 * the preview widget emit paintRequested, and the handler runs the static PrintPage with the
 * controls' current states. Printing from the dialog goes through the same preview widget, and so
 * through the same PrintPage. The printer's own margins are set to zero, and the chart's margins
 * come from kMargins inside the page.
 */
#include "qt/Chart_preview_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "measure/Chart.h"
#include "qt/Chart_widget.h"

namespace {

// Left, top, right, bottom in percent of the page.
constexpr double kMargins[4] = {15, 21, 15, 21};
// The chart is laid out at about this width in screen pixels and scaled to the page, so its
// labels keep their proportion to the plot.
constexpr int kLayoutWidth = 1000;

// Pixel size 13 is in layout pixels, because PrintPage paints the chart under a scale from layout
// pixels to device pixels.
QFont LayoutFont(QFont font)
{
    font.setPixelSize(13);
    return font;
}

}  // namespace

ChartPreviewDialog::ChartPreviewDialog(Chart& chart, QPrinter& printer, QWidget* parent)
    : QDialog(parent), chart_(chart), printer_(printer)
{
    setObjectName("ChartPreview");
    setWindowTitle(QStringLiteral("Предварительный просмотр печати"));
    resize(1000, 760);
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    auto* printerLabel = new QLabel(QStringLiteral("Принтер"));
    printerLabel->setObjectName("Label1");
    side->addWidget(printerLabel);
    // Shows a dash when the printer reports no name.
    auto* printerName = new QLabel(printer.printerName().isEmpty() ? QStringLiteral("-") : printer.printerName());
    side->addWidget(printerName);
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        side->addWidget(b);
        return b;
    };
    QPushButton* setup = button("BSetupPrinter", QStringLiteral("Настройка..."));
    QPushButton* print = button("BPrint", QStringLiteral("Печать"));
    QPushButton* close = button("BClose", QStringLiteral("Закрыть"));

    auto* orientation = new QGroupBox(QStringLiteral("Ориентация"));
    orientation->setObjectName("Orientation");
    auto* orientationLayout = new QVBoxLayout(orientation);
    portrait_ = new QRadioButton(QStringLiteral("Книжная"));
    landscape_ = new QRadioButton(QStringLiteral("Альбомная"));
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    side->addWidget(orientation);

    auto* margins = new QGroupBox(QStringLiteral("Поля (%)"));
    margins->setObjectName("GBMargins");
    auto* marginsLayout = new QVBoxLayout(margins);
    auto* reset = new QPushButton(QStringLiteral("Сброс полей"));
    reset->setObjectName("BReset");
    showMargins_ = new QCheckBox(QStringLiteral("Границы полей"));
    showMargins_->setObjectName("ShowMargins");
    marginsLayout->addWidget(reset);
    marginsLayout->addWidget(showMargins_);
    side->addWidget(margins);

    auto* detailGroup = new QGroupBox(QStringLiteral("Прорисовка"));
    detailGroup->setObjectName("ChangeDetailGroup");
    auto* detailLayout = new QHBoxLayout(detailGroup);
    auto* fine = new QLabel(QStringLiteral("Точно"));
    fine->setObjectName("Label2");
    auto* coarse = new QLabel(QStringLiteral("Грубо"));
    coarse->setObjectName("Label3");
    detail_ = new QSlider(Qt::Horizontal);
    detail_->setRange(0, 4);
    detailLayout->addWidget(fine);
    detailLayout->addWidget(detail_);
    detailLayout->addWidget(coarse);
    side->addWidget(detailGroup);

    proportional_ = new QCheckBox(QStringLiteral("Пропорция"));
    proportional_->setObjectName("CBProp");
    raster_ = new QCheckBox(QStringLiteral("Растр"));
    raster_->setObjectName("CBBitmap");
    side->addWidget(proportional_);
    side->addWidget(raster_);
    side->addStretch(1);
    layout->addLayout(side);

    // The printer's margins are zeroed before the preview widget is created on it.
    ResetMargins();
    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName("TeePreviewPanel1");
    layout->addWidget(preview_, 1);
    // Runs on every preview update, with the printer the widget renders to, and reads the controls
    // as they are at that moment.
    QObject::connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        PrintPage(chart_, *target, proportional_->isChecked(), raster_->isChecked(), detail_->value(),
                  showMargins_->isChecked());
    });
    QObject::connect(setup, &QPushButton::clicked, this, [this] {
        QPageSetupDialog dialog(&printer_, this);
        if (dialog.exec() == QDialog::Accepted)
            Refresh();
    });
    QObject::connect(print, &QPushButton::clicked, this, [this] {
        QPrintDialog dialog(&printer_, this);
        if (dialog.exec() == QDialog::Accepted)
            preview_->print();
    });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Only portrait_ is connected: the two buttons share a group box and are exclusive, so a
    // change of either one toggles portrait_.
    QObject::connect(portrait_, &QRadioButton::toggled, this, [this](bool on) {
        printer_.setPageOrientation(on ? QPageLayout::Portrait : QPageLayout::Landscape);
        Refresh();
    });
    QObject::connect(reset, &QPushButton::clicked, this, [this] {
        ResetMargins();
        Refresh();
    });
    for (QCheckBox* box : {showMargins_, proportional_, raster_})
        QObject::connect(box, &QCheckBox::toggled, this, [this] { Refresh(); });
    QObject::connect(detail_, &QSlider::valueChanged, this, [this] { Refresh(); });
}

void ChartPreviewDialog::ResetMargins()
{
    // The chart keeps its own margins inside the page; the printer's are none.
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ChartPreviewDialog::Refresh()
{
    // preview_ is null until the constructor creates it.
    if (preview_ != nullptr)
        preview_->updatePreview();
}

QRectF ChartPreviewDialog::MarginArea(const QRectF& page)
{
    // These are fractions of the page's size, measured from 0,0 rather than from the page's
    // corner. For a 1000 by 1400 page they give 150, 294, 700 and 812.
    return QRectF(page.width() * kMargins[0] / 100, page.height() * kMargins[1] / 100,
                  page.width() * (100 - kMargins[0] - kMargins[2]) / 100,
                  page.height() * (100 - kMargins[1] - kMargins[3]) / 100);
}

bool ChartPreviewDialog::PrintPage(Chart& chart, QPrinter& printer, bool proportional, bool raster, int detail,
                                   bool showMargins)
{
    QPainter painter;
    // Returns false when the printer cannot be painted on, and nothing is drawn.
    if (!painter.begin(&printer))
        return false;
    // The printable rectangle, in device pixels at the printer's resolution.
    QRectF area = MarginArea(printer.pageLayout().paintRectPixels(printer.resolution()));
    if (showMargins) {
        painter.setPen(QPen(Qt::gray, 0, Qt::DashLine));
        painter.drawRect(area);
    }
    // For example, an area of 4200 by 4872 device pixels gives scale 4.2 and a layout of 1000 by
    // 1160. The max keeps the layout at least one row high.
    const double scale = area.width() / kLayoutWidth;
    QSize layout(kLayoutWidth, std::max(1, static_cast<int>(area.height() / scale)));
    if (proportional) {
        // The screen's 4:3 shape, centred in the margins.
        const int height = std::min(layout.height(), kLayoutWidth * 3 / 4);
        // With proportion on, that layout becomes 1000 by 750, and the area moves down by (1160 -
        // 750) * 4.2 / 2 = 861 device pixels.
        area.moveTop(area.top() + (layout.height() - height) * scale / 2);
        layout.setHeight(height);
    }
    if (raster) {
        // Coarser detail draws a smaller picture stretched onto the page.
        const double shrink = 1.0 / (1 + detail);
        QImage image(std::max(1, static_cast<int>(layout.width() * shrink)),
                     std::max(1, static_cast<int>(layout.height() * shrink)), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter imagePainter(&image);
        imagePainter.scale(shrink, shrink);
        imagePainter.setFont(LayoutFont(painter.font()));
        ChartWidget::Paint(chart, imagePainter, layout);
        imagePainter.end();
        painter.drawImage(QRectF(area.topLeft(), QSizeF(layout.width() * scale, layout.height() * scale)), image);
    } else {
        // Translating before scaling puts layout pixel (0,0) on the area's corner and makes one
        // layout pixel span scale device pixels.
        painter.translate(area.topLeft());
        painter.scale(scale, scale);
        // In layout pixels: a font in points would grow with the printer's resolution.
        painter.setFont(LayoutFont(painter.font()));
        ChartWidget::Paint(chart, painter, layout);
    }
    // Returns whether ending the page succeeded.
    return painter.end();
}
