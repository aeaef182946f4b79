#include "qt/Printer_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap PaintPrinter(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    const QColor outline(60, 60, 60);
    p.setPen(QPen(outline, 1.2));
    // The sheet going in at the back.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 15, 11));
    // The body with its paper slot and its lamp.
    QPainterPath body;
    body.addRoundedRect(QRectF(2.5, 11.5, 27, 12), 2.5, 2.5);
    p.setBrush(QColor(150, 155, 165));
    p.drawPath(body);
    p.setBrush(QColor(90, 95, 105));
    p.drawRect(QRectF(7.5, 19.5, 17, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(25.5, 15.5), 1.4, 1.4);
    // The printed sheet coming out at the front, with its lines.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 20.5, 15, 9));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double y : {23.5, 25.5, 27.5})
        p.drawLine(QPointF(11, y), QPointF(21, y));
    return pixmap;
}

}  // namespace

QIcon PrinterIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(PaintPrinter(size));
    return icon;
}
