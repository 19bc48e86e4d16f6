#include "CrossSectionPainter.h"

#include "LayerFill.h"
#include "PictureChecks.h"
#include "PictureWalls.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace korvelun::testing {
namespace {

constexpr LayerHatchKind kAllKinds[] = {
    LayerHatchKind::Neutral,    LayerHatchKind::Render,   LayerHatchKind::Mortar,
    LayerHatchKind::Masonry,    LayerHatchKind::Concrete, LayerHatchKind::ReinforcedConcrete,
    LayerHatchKind::Insulation, LayerHatchKind::Timber,   LayerHatchKind::Board,
    LayerHatchKind::Membrane,   LayerHatchKind::Metal,    LayerHatchKind::Glass,
    LayerHatchKind::Stone,      LayerHatchKind::Soil,     LayerHatchKind::Air,
};

// One layer of each group the catalogue knows, an unknown one and a foil.
struct GroupedLayer {
    const char* name;
    const char* group;
    double metres;
};
const std::vector<GroupedLayer> kGroupedLayers{
    {"Kalkputz", "render", 0.02},
    {"Vollziegel_1600", "masonry", 0.06},
    {"Beton_2400", "concrete", 0.06},
    {"Stahlbeton_2400", "concrete", 0.06},
    {"Mineralwolle_035", "insulation", 0.06},
    {"Fichte", "timber", 0.06},
    {"Dampfbremse", "membrane", 0.0002},
    {"Stahl", "metal", 0.06},
    {"Unbekannter_Stoff", "", 0.06},
    {"Luftschicht_40", "air", 0.06},
};

WallBuildup groupedWall() {
    std::vector<LayerRecord> layers;
    for (const GroupedLayer& entry : kGroupedLayers) {
        layers.push_back(layer(entry.name, entry.metres, 0.5, 1000, 1000));
    }
    return preparedWall(std::move(layers));
}

LayerGroupLookup groupedLookup() {
    return [](std::string_view name) {
        for (const GroupedLayer& entry : kGroupedLayers) {
            if (name == entry.name) {
                return std::string(entry.group);
            }
        }
        return std::string();
    };
}

TEST(LayerHatch, KindFollowsTheGroupAndReinforcedConcreteItsName) {
    const std::vector<std::tuple<const char*, const char*, LayerHatchKind>> cases{
        {"Vollziegel_1600", "masonry", LayerHatchKind::Masonry},
        {"Beton_2400", "concrete", LayerHatchKind::Concrete},
        {"Stahlbeton_2400", "concrete", LayerHatchKind::ReinforcedConcrete},
        {"STAHLBETON", "concrete", LayerHatchKind::ReinforcedConcrete},
        {"Stahlbeton_2400", "", LayerHatchKind::Neutral}, // not in the catalogue
        {"Mineralwolle_035", "insulation", LayerHatchKind::Insulation},
        {"Gipskarton", "board", LayerHatchKind::Board},
        {"PE_Folie", "membrane", LayerHatchKind::Membrane},
        {"Kies", "soil", LayerHatchKind::Soil},
        {"Luftschicht_40", "air", LayerHatchKind::Air},
        {"Etwas", "other", LayerHatchKind::Neutral},
        {"Etwas", "Mauerwerk", LayerHatchKind::Neutral}, // keys, not the German texts
    };
    for (const auto& [name, group, kind] : cases) {
        EXPECT_EQ(layerHatchKind(name, group), kind) << name << " " << group;
    }
    EXPECT_EQ(layerFill("Unbekannt").color(), layerGroundColour(LayerHatchKind::Neutral));
    EXPECT_EQ(layerFill("Vollziegel_1600", "masonry").color(),
              layerGroundColour(LayerHatchKind::Masonry));
}

TEST(LayerHatch, EveryMarkLiesInsideItsBandAtAnySize) {
    const std::vector<QRectF> bands{
        QRectF(10.3, 20.7, 80.0, 250.0), // an ordinary layer
        QRectF(100.0, 20.0, 3.0, 250.0), // a foil at the minimum width
        QRectF(0.0, 0.0, 400.0, 12.0),   // wide and flat
        QRectF(-50.5, -30.0, 17.0, 17.0),
    };
    constexpr qreal kSlack = 1e-6;
    for (const LayerHatchKind kind : kAllKinds) {
        for (const QRectF& band : bands) {
            for (const qreal unit : {1.0, 2.5}) {
                const LayerHatch hatch = layerHatch(kind, band, unit);
                const QRectF outer = band.adjusted(-kSlack, -kSlack, kSlack, kSlack);
                for (const HatchStrokes& strokes : hatch.strokes) {
                    for (const QLineF& line : strokes.lines) {
                        EXPECT_TRUE(outer.contains(line.p1()) && outer.contains(line.p2()))
                            << static_cast<int>(kind) << " " << line.x1() << "," << line.y1() << " "
                            << line.x2() << "," << line.y2();
                    }
                }
                for (const QPointF& dot : hatch.dots) {
                    const qreal r = hatch.dotRadius - kSlack;
                    EXPECT_TRUE(band.adjusted(r, r, -r, -r).contains(dot))
                        << static_cast<int>(kind);
                }
                for (const QPointF& ring : hatch.rings) {
                    const qreal r = hatch.ringRadius - kSlack;
                    EXPECT_TRUE(band.adjusted(r, r, -r, -r).contains(ring))
                        << static_cast<int>(kind);
                }
            }
        }
    }
}

TEST(LayerHatch, OnlyNeutralAirAndMetalGoWithoutMarks) {
    const QRectF band(0, 0, 60, 200);
    for (const LayerHatchKind kind : kAllKinds) {
        const LayerHatch hatch = layerHatch(kind, band, 1.0);
        const bool marked = !hatch.strokes.empty() || !hatch.dots.empty() || !hatch.rings.empty();
        const bool plain = kind == LayerHatchKind::Neutral || kind == LayerHatchKind::Air ||
                           kind == LayerHatchKind::Metal;
        EXPECT_EQ(marked, !plain) << static_cast<int>(kind);
    }
    // A foil drawn at three pixels still shows its dashes.
    EXPECT_FALSE(layerHatch(LayerHatchKind::Membrane, QRectF(0, 0, 3, 200), 1.0).strokes.empty());
    // Degenerate bands and units give nothing rather than endless loops.
    EXPECT_TRUE(layerHatch(LayerHatchKind::Masonry, QRectF(0, 0, 0, 200), 1.0).strokes.empty());
    EXPECT_TRUE(layerHatch(LayerHatchKind::Masonry, band, 0.0).strokes.empty());
    EXPECT_TRUE(layerHatch(LayerHatchKind::Masonry, band, std::nan("")).strokes.empty());
}

TEST(LayerHatch, PaintedHatchNeverLeaksOutOfItsBand) {
    const QRectF band(40.5, 30.25, 37.0, 120.0);
    for (const LayerHatchKind kind : kAllKinds) {
        QImage image(160, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintLayerHatch(painter, layerHatch(kind, band, 2.0), band);
        painter.end();
        const QRect touched = band.toAlignedRect();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!touched.contains(x, y)) {
                    ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white))
                        << static_cast<int>(kind) << " at " << x << "," << y;
                }
            }
        }
    }
}

// The height of the temperature line at x, if it runs there.
std::optional<qreal> lineHeightAt(const CrossSectionLayout& layout, qreal x) {
    for (const QPolygonF& piece : layout.temperatureLine) {
        for (qsizetype i = 1; i < piece.size(); ++i) {
            const QPointF a = piece[i - 1];
            const QPointF b = piece[i];
            if (x >= a.x() && x <= b.x() && b.x() > a.x()) {
                return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            }
        }
    }
    return std::nullopt;
}

// Colours inside a band, clear of its outline and of the temperature line.
std::map<QRgb, int> bandColours(const QImage& image, const CrossSectionLayout& layout,
                                const QRectF& band) {
    std::map<QRgb, int> colours;
    const QRect inner = band.adjusted(3, 3, -3, -3).toAlignedRect();
    const qreal clearance = 4.0 * layout.lineWidth + 2.0;
    for (int x = inner.left(); x <= inner.right(); ++x) {
        const std::optional<qreal> lineY = lineHeightAt(layout, x + 0.5);
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            if (lineY && std::abs(y + 0.5 - *lineY) < clearance) {
                continue;
            }
            ++colours[image.pixelColor(x, y).rgb()];
        }
    }
    return colours;
}

int darkShare(const std::map<QRgb, int>& colours) {
    int dark = 0;
    int all = 0;
    for (const auto& [rgb, count] : colours) {
        all += count;
        dark += QColor(rgb).lightness() < 140 ? count : 0;
    }
    return all == 0 ? 0 : 100 * dark / all;
}

TEST(LayerHatch, PictureHatchesBandsByGroupAndLeavesUnknownNamesNeutral) {
    const WallBuildup wall = groupedWall();
    QImage image(1000, 420, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(pictureFont());
    const CrossSectionLayout layout =
        layoutCrossSection(wall, profileOf(wall), QSizeF(image.size()),
                           TextMeasure::ofFont(painter.font(), &image), groupedLookup());
    paintCrossSectionLayout(painter, QPointF(0, 0), layout);
    painter.end();

    ASSERT_EQ(layout.bands.size(), kGroupedLayers.size());
    std::set<std::vector<std::pair<QRgb, int>>> distinct;
    for (std::size_t i = 0; i < layout.bands.size(); ++i) {
        const CrossSectionBand& band = layout.bands[i];
        const GroupedLayer& entry = kGroupedLayers[i];
        EXPECT_EQ(band.group, entry.group) << entry.name;
        if (entry.metres < 0.001) {
            continue; // the foil's band is too thin for a colour count
        }
        const std::map<QRgb, int> colours = bandColours(image, layout, band.rect);
        ASSERT_FALSE(colours.empty()) << entry.name;
        const LayerHatchKind kind = band.hatch;
        const QColor ground = layerGroundColour(kind);
        const int groundCount = colours.contains(ground.rgb()) ? colours.at(ground.rgb()) : 0;
        int all = 0;
        for (const auto& [rgb, count] : colours) {
            all += count;
        }
        if (kind == LayerHatchKind::Neutral || kind == LayerHatchKind::Air) {
            EXPECT_EQ(groundCount, all) << entry.name << ": one flat colour";
        } else if (kind == LayerHatchKind::Metal) {
            EXPECT_EQ(darkShare(colours), 100) << entry.name;
        } else {
            // Hatched: the ground shows, and so do the strokes.
            EXPECT_GT(groundCount, all / 3) << entry.name;
            EXPECT_GT(all - groundCount, all / 50) << entry.name;
        }
        distinct.insert(std::vector<std::pair<QRgb, int>>(colours.begin(), colours.end()));
    }
    // No two groups look alike.
    EXPECT_EQ(distinct.size(), kGroupedLayers.size() - 1);
    EXPECT_EQ(layout.bands[8].fill.color(), layerGroundColour(LayerHatchKind::Neutral));
    EXPECT_EQ(layout.bands[9].fill.color(), QColor(Qt::white));
    // The foil of 0.2 mm: drawn wider than to scale, its dashes dark.
    const CrossSectionBand& foil = layout.bands[6];
    EXPECT_TRUE(foil.widened);
    const QPoint middle = foil.rect.center().toPoint();
    int darkInFoil = 0;
    for (int y = static_cast<int>(foil.rect.top()) + 2; y < foil.rect.bottom() - 2; ++y) {
        darkInFoil += image.pixelColor(middle.x(), y).lightness() < 100 ? 1 : 0;
    }
    EXPECT_GT(darkInFoil, foil.rect.height() / 4);
}

TEST(LayerHatch, WithoutALookupEveryBandIsNeutral) {
    const WallBuildup wall = groupedWall();
    const CrossSectionLayout layout = layoutCrossSection(wall, profileOf(wall), QSizeF(800, 400),
                                                         TextMeasure::fixedPitch(6.0, 12.0));
    for (const CrossSectionBand& band : layout.bands) {
        EXPECT_TRUE(band.group.empty());
        EXPECT_EQ(band.hatch, LayerHatchKind::Neutral);
        EXPECT_EQ(band.fill.color(), layerGroundColour(LayerHatchKind::Neutral));
    }
}

QString svgOf(const WallBuildup& wall, const LayerGroupLookup& groupOf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(900, 420));
    svg.setViewBox(QRect(0, 0, 900, 420));
    QPainter painter(&svg);
    painter.setFont(pictureFont());
    paintCrossSection(painter, QRectF(0, 0, 900, 420), wall, profileOf(wall), groupOf);
    painter.end();
    return QString::fromUtf8(buffer.data());
}

TEST(LayerHatch, SvgDrawsTheHatchesAsVectorPaths) {
    const WallBuildup wall = groupedWall();
    const QString plain = svgOf(wall, {});
    const QString hatched = svgOf(wall, groupedLookup());
    const QRegularExpression shape(QStringLiteral("<(path|polyline|line|ellipse|circle)\\b"));
    const qsizetype plainShapes = plain.count(shape);
    const qsizetype hatchedShapes = hatched.count(shape);
    EXPECT_GT(hatchedShapes, plainShapes + 100) << "hatch strokes, dots and rings";
    EXPECT_FALSE(hatched.contains(QStringLiteral("<image"))) << "no bitmaps";
    // The ground colours of the groups are written as such.
    for (const LayerHatchKind kind : {LayerHatchKind::Masonry, LayerHatchKind::Insulation,
                                      LayerHatchKind::ReinforcedConcrete}) {
        EXPECT_TRUE(hatched.contains(layerGroundColour(kind).name(), Qt::CaseInsensitive))
            << layerGroundColour(kind).name().toStdString();
    }
}

} // namespace
} // namespace korvelun::testing
