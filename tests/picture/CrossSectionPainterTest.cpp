/*
 * Checks that a cross-section layout really reaches a paint device. The first test computes a
 * layout, paints it onto an image and reads pixels back at the places the layout names; the second
 * lets paintCrossSection do both steps into an SVG and searches its text. In both, the painter
 * must end before the result is read.
 */
#include "CrossSectionPainter.h"

#include "LayerFill.h"
#include "PictureChecks.h"
#include "PictureWalls.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace korvelun::testing {
namespace {

// What the painter put on an image, at the places the layout names.
TEST(CrossSectionPainter, DrawsWhatTheLayoutSaysOntoAnImage) {
    const WallBuildup wall = brickWall();
    const SteadyState steady = profileOf(wall);
    QImage image(700, 420, QImage::Format_ARGB32);
    // Black shows which pixels the painter touched, since the picture brings its own white
    // background.
    image.fill(Qt::black);
    const QPointF origin(20, 10);
    QPainter painter(&image);
    painter.setFont(pictureFont());
    // The texts are measured with the painter's own font on the same device, so the label boxes
    // fit what is drawn.
    const CrossSectionLayout layout = layoutCrossSection(
        wall, steady, QSizeF(660, 400), TextMeasure::ofFont(painter.font(), &image));
    paintCrossSectionLayout(painter, origin, layout);
    painter.end();

    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black)) << "nothing outside the target";
    EXPECT_EQ(image.pixelColor(22, 12), QColor(Qt::white)) << "the background";
    // Inside the middle band, clear of the line and the outlines: the layer's fill.
    const QRectF band = layout.bands[1].rect.translated(origin);
    EXPECT_TRUE(near(image.pixelColor(band.center().toPoint() + QPoint(0, -60)),
                     layerFill("Vollziegel").color()));
    // The line's marks at the interfaces.
    for (const QPointF& mark : layout.interfaceMarks) {
        // Layout coordinates start at zero, so the origin is added before looking up a pixel. The
        // bounds leave room for smoothed edges.
        const QColor drawn = image.pixelColor((mark + origin).toPoint());
        EXPECT_GT(drawn.red(), 150);
        EXPECT_LT(drawn.green(), 80);
    }
    // Each label's box holds some dark text.
    for (const CrossSectionLabel& label : layout.labels) {
        const QRect box = label.rect.translated(origin).toAlignedRect();
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                // The background is white, so dark pixels in a box come from something drawn
                // there.
                dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 10) << label.lines.join(' ').toStdString();
    }
}

TEST(CrossSectionPainter, SvgHoldsTheTextsOfThePicture) {
    const WallBuildup wall = brickWall();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // Size and view box have to be set before the painter starts on the generator.
    svg.setSize(QSize(700, 420));
    svg.setViewBox(QRect(0, 0, 700, 420));
    QPainter painter(&svg);
    painter.setFont(pictureFont());
    paintCrossSection(painter, QRectF(0, 0, 700, 420), wall, profileOf(wall));
    painter.end();
    const QString text = QString::fromUtf8(buffer.data());
    // These match only if the texts are written as whole strings, with both spaces kept, and not
    // as outlines.
    for (const char* expected : {"außen", "innen", "Vollziegel  365 mm", "20.0 °C"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

} // namespace
} // namespace korvelun::testing
