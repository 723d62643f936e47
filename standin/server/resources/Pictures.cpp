/*
 * Draws pictures with QPainter and returns them as encoded file bytes. Both public functions pass
 * a drawing callback to one helper, which owns the canvas, the painter and the encoding. Nothing
 * drawn depends on chance or time, so a repeated call draws the same picture.
 */
#include "standin/server/resources/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>

namespace standin {
namespace {

/// The main loading screen takes a picture of 900 by 500 to 1000 by 600 as it is, and puts its own in place
/// of any other. The scenery is drawn on a larger canvas and scaled down to fit.
constexpr QSize BACKGROUND_SIZE(1000, 600);
constexpr QSize SCENERY_SIZE(1500, 900);
constexpr QSize ICON_SIZE(48, 48);
constexpr int QUALITY = 88;

// The height is a y coordinate, so a larger one lies lower in the picture. The wavelength divides
// x to give radians: a full wave is 2π times as long, some 817 pixels for 130.
struct Ridge {
    double height;
    double swing;
    double wavelength;
    QRgb colour;
};

// The order matters: each ridge is painted over those before it, from the highest to the lowest.
constexpr std::array RIDGES{Ridge{520, 46, 130, 0x7A4F6E}, Ridge{590, 40, 170, 0x513A5E},
                            Ridge{680, 34, 220, 0x2F2947}, Ridge{780, 26, 290, 0x17182B}};

QByteArray picture(QSize size, const char* format, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter);
    // The painter has to finish before the image is encoded.
    painter.end();

    QBuffer file;
    image.save(&file, format, QUALITY);
    return file.data();
}

void drawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, RIDGES.front().height);
    sky.setStops({{0, QColor(0x111833)}, {0.6, QColor(0x5A3F6B)}, {1, QColor(0xE9A066)}});
    painter.fillRect(QRect(QPoint(), SCENERY_SIZE), sky);
    painter.setBrush(QColor(0xFFE7A0));
    painter.drawEllipse(QPointF(1040, 470), 70, 70);
}

void drawRidge(QPainter& painter, const Ridge& ridge) {
    constexpr int STEP = 10;
    // The outline starts in the bottom left corner and ends in the bottom right one, so the fill
    // reaches down to the lower edge.
    QPainterPath outline(QPointF(0, SCENERY_SIZE.height()));
    for (int x = 0; x <= SCENERY_SIZE.width(); x += STEP) {
        // Adding the height shifts each ridge's wave, so that the crests do not line up. The
        // second, faster sine at half strength breaks up the regular shape.
        const double phase = x / ridge.wavelength + ridge.height;
        outline.lineTo(x, ridge.height + ridge.swing * (std::sin(phase) + std::sin(phase * 2.3) / 2));
    }
    outline.lineTo(SCENERY_SIZE.width(), SCENERY_SIZE.height());
    painter.fillPath(outline, QColor(ridge.colour));
}

} // namespace

QByteArray backgroundPicture() {
    return picture(BACKGROUND_SIZE, "JPG", [](QPainter& painter) {
        painter.scale(double(BACKGROUND_SIZE.width()) / SCENERY_SIZE.width(),
                      double(BACKGROUND_SIZE.height()) / SCENERY_SIZE.height());
        drawSky(painter);
        for (const Ridge& ridge : RIDGES)
            drawRidge(painter, ridge);
    });
}

QByteArray iconPicture(int number) {
    // Steps of 47 degrees keep neighbouring numbers apart in hue: 1 gives 47, 2 gives 94, and 8
    // gives 376, which wraps to 16. The number must not be negative.
    const QColor colour = QColor::fromHsv(number * 47 % 360, 170, 220);
    return picture(ICON_SIZE, "PNG", [&](QPainter& painter) {
        painter.setBrush(colour);
        painter.drawPolygon(QPolygon({{14, 8}, {34, 8}, {44, 20}, {24, 44}, {4, 20}}));
        painter.setBrush(colour.lighter(130));
        painter.drawPolygon(QPolygon({{24, 8}, {33, 20}, {24, 44}, {15, 20}}));
    });
}

} // namespace standin
