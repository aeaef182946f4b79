#pragma once
#include <QDialog>
#include <QRectF>

class Chart;
class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;
class QRadioButton;
class QSlider;

// The print preview of a chart: the page as it will print, the printer and its set-up, the
// orientation, the margins in percent of the page (15, 21, 15, 21 by default), and how the chart
// is put on paper (proportions kept, drawn as a raster, detail).
class ChartPreviewDialog : public QDialog {
public:
    ChartPreviewDialog(Chart& chart, QPrinter& printer, QWidget* parent = nullptr);

    // The part of a page inside the chart's print margins (15, 21, 15, 21 per cent).
    static QRectF MarginArea(const QRectF& page);
    // Puts the chart on the printer's page within the margins; false when the page cannot be painted.
    static bool PrintPage(Chart& chart, QPrinter& printer, bool proportional, bool raster, int detail,
                          bool showMargins);

    // The page drawn again from the chart as it is now.
    void Refresh();

private:
    void ResetMargins();

    Chart& chart_;
    QPrinter& printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QCheckBox* showMargins_ = nullptr;
    QCheckBox* proportional_ = nullptr;
    QCheckBox* raster_ = nullptr;
    QSlider* detail_ = nullptr;
};
