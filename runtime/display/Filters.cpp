/*
 * Turns filter settings into pixels, and makes the filter classes known to the runtime by name.
 * Lengths are clamped and scaled to pixels for one drawing, and `reach` and `apply` derive their
 * blur from the same helper, so the margin matches what gets drawn when both receive the same
 * scale. Halos take the alpha of the picture, shift, blur and colour it through a palette that the
 * subclass supplies, then combine it with the picture. `drawnFilters` settles beforehand how many
 * filters of a list count and how much room they need together.
 */
#include "runtime/display/Filters.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/Brushes.h"
#include "runtime/render/Pixels.h"

#include <QPainter>
#include <QtMath>

namespace rt {

namespace {

// These constants are initialised from top to bottom, so each base class must be registered above
// the classes that name it.
const auto filterRegistration = defineClass<BitmapFilter>(runtimeUnit, "runtime.BitmapFilter");

const auto blurRegistration = defineClass<BlurFilter, BitmapFilter>(runtimeUnit, "runtime.BlurFilter")
                                  .constructor<double, double, int>()
                                  .field("blurX", &BlurFilter::blurX)
                                  .field("blurY", &BlurFilter::blurY)
                                  .field("quality", &BlurFilter::quality);

// No constructor is registered, since the palette is left to the subclasses and the class cannot
// be made by itself.
const auto haloRegistration = defineClass<HaloFilter, BitmapFilter>(runtimeUnit, "runtime.HaloFilter")
                                  .field("distance", &HaloFilter::distance)
                                  .field("angle", &HaloFilter::angle)
                                  .field("blurX", &HaloFilter::blurX)
                                  .field("blurY", &HaloFilter::blurY)
                                  .field("strength", &HaloFilter::strength)
                                  .field("quality", &HaloFilter::quality)
                                  .field("inner", &HaloFilter::inner)
                                  .field("knockout", &HaloFilter::knockout)
                                  .field("hideObject", &HaloFilter::hideObject);

// The constructor's types must keep the order of the C++ constructor's parameters.
const auto shadowRegistration =
    defineClass<DropShadowFilter, HaloFilter>(runtimeUnit, "runtime.DropShadowFilter")
        .constructor<double, double, unsigned, double, double, double, double, int, bool, bool, bool>()
        .field("color", &DropShadowFilter::color)
        .field("alpha", &DropShadowFilter::alpha);

const auto glowRegistration = defineClass<GlowFilter, DropShadowFilter>(runtimeUnit, "runtime.GlowFilter")
                                  .constructor<unsigned, double, double, double, double, int, bool, bool>();

const auto gradientGlowRegistration =
    defineClass<GradientGlowFilter, HaloFilter>(runtimeUnit, "runtime.GradientGlowFilter")
        .constructor<double, double, std::vector<unsigned>, std::vector<double>, std::vector<int>, double,
                     double, double, int, QString, bool>()
        .field("colors", &GradientGlowFilter::colors)
        .field("alphas", &GradientGlowFilter::alphas)
        .field("ratios", &GradientGlowFilter::ratios);

const auto matrixRegistration =
    defineClass<ColorMatrixFilter, BitmapFilter>(runtimeUnit, "runtime.ColorMatrixFilter")
        .constructor<std::vector<double>>()
        .field("matrix", &ColorMatrixFilter::matrix);

// In stage units, before scaling: blurs are held to 0 to 255, distances to -255 to 255.
constexpr double longestLength = 255;
constexpr int highestQuality = 15;
constexpr std::size_t mostFiltersDrawn = 16;

/// Fewer passes than asked for get wider boxes, so that the blur spreads as far.
BoxBlur boxBlurFor(double blurX, double blurY, int quality, const FilterScale& scale) {
    // The spread of repeated box blurs grows with the square root of their number. With quality 12
    // and at most 3 passes, the boxes get sqrt(12 / 3) = 2 times as wide, so a blur of 10 at scale
    // 1 takes a radius of 10 instead of 5.
    const int asked = std::clamp(quality, 0, highestQuality);
    const int passes = std::min(asked, scale.maxPasses);
    // A quality of 0 or less means no blur, and must not reach the division below.
    if (passes == 0)
        return {};
    const auto radius = [&](double blur) {
        const double width = std::clamp(blur, 0.0, longestLength) * scale.pixelsPerUnit;
        return toInt(width * std::sqrt(double(asked) / passes) / 2);
    };
    return {radius(blurX), radius(blurY), passes};
}

QPoint offsetOf(const HaloFilter& filter, const FilterScale& scale) {
    // A negative distance is allowed and throws the halo to the opposite side. Since y grows
    // downwards, 90 degrees points down; a distance of 4 at 45 degrees gives 2.83 each way,
    // rounded to 3.
    const double length = std::clamp(filter.distance, -longestLength, longestLength) * scale.pixelsPerUnit;
    const double radians = qDegreesToRadians(filter.angle);
    return {roundToInt(length * std::cos(radians)), roundToInt(length * std::sin(radians))};
}

// The halo is the destination and the picture is the source that is drawn onto it.
QPainter::CompositionMode modeOfPictureOverHalo(const HaloFilter& filter) {
    if (filter.inner) {
        // An inner halo is always confined to the picture's shape. Either flag leaves the halo
        // alone; without them it lies over the picture.
        return filter.knockout || filter.hideObject ? QPainter::CompositionMode_DestinationIn
                                                    : QPainter::CompositionMode_DestinationAtop;
    }
    // Knockout is tested first, so it wins when both flags are set: the halo stays only where the
    // picture is not.
    if (filter.knockout)
        return QPainter::CompositionMode_DestinationOut;
    return filter.hideObject ? QPainter::CompositionMode_Destination : QPainter::CompositionMode_SourceOver;
}

} // namespace

QMargins BlurFilter::reach(const FilterScale& scale) const {
    return boxBlurFor(blurX, blurY, quality, scale).reach();
}

void BlurFilter::apply(QImage& image, const FilterScale& scale) const {
    blur(image, boxBlurFor(blurX, blurY, quality, scale));
}

QMargins HaloFilter::reach(const FilterScale& scale) const {
    // The blur spreads to all sides, but the offset needs room only where the halo moves. An
    // offset of (3, 3) adds 3 on the right and at the bottom, nothing on the left or at the top.
    const QPoint offset = offsetOf(*this, scale);
    return boxBlurFor(blurX, blurY, quality, scale).reach() +
           QMargins(std::max(-offset.x(), 0), std::max(-offset.y(), 0), std::max(offset.x(), 0),
                    std::max(offset.y(), 0));
}

void HaloFilter::apply(QImage& image, const FilterScale& scale) const {
    // Reading from a rectangle moved by the negative offset moves the silhouette by the positive
    // one. What is read from outside the image comes in as transparent.
    QImage silhouette =
        image.convertToFormat(QImage::Format_Alpha8).copy(image.rect().translated(-offsetOf(*this, scale)));
    blur(silhouette, boxBlurFor(blurX, blurY, quality, scale));

    const Palette colors = palette();
    Palette byCoverage;
    // Strength acts after the blur and is cut at 255: at strength 2, coverage 100 gives density
    // 200 and coverage 200 gives 255. An inner halo is densest where the silhouette is missing, so
    // coverage 100 counts as 155 there.
    for (int coverage = 0; coverage <= 255; ++coverage) {
        const double density = (inner ? 255 - coverage : coverage) * strength;
        byCoverage[coverage] = colors[roundToInt(std::clamp(density, 0.0, 255.0))];
    }
    QImage halo = colorize(silhouette, byCoverage);

    QPainter painter(&halo);
    painter.setCompositionMode(modeOfPictureOverHalo(*this));
    painter.drawImage(0, 0, image);
    // The painter must let go of the halo before the image is moved away.
    painter.end();
    image = std::move(halo);
}

DropShadowFilter::DropShadowFilter(double distance, double angle, unsigned color, double alpha, double blurX,
                                   double blurY, double strength, int quality, bool inner, bool knockout,
                                   bool hideObject)
    : color(color), alpha(alpha) {
    // These fields belong to the base class, so the initialiser list cannot set them.
    this->distance = distance;
    this->angle = angle;
    this->blurX = blurX;
    this->blurY = blurY;
    this->strength = strength;
    this->quality = quality;
    this->inner = inner;
    this->knockout = knockout;
    this->hideObject = hideObject;
}

HaloFilter::Palette DropShadowFilter::palette() const {
    Palette colors;
    // An alpha above 1 counts as 1. With alpha 0.5, density 255 gives an opacity of 0.5 and
    // density 102 gives 0.2.
    for (int density = 0; density <= 255; ++density)
        colors[density] = qPremultiply(colorOf(color, std::min(alpha, 1.0) * density / 255).rgba());
    return colors;
}

GradientGlowFilter::GradientGlowFilter(double distance, double angle, std::vector<unsigned> colors,
                                       std::vector<double> alphas, std::vector<int> ratios, double blurX,
                                       double blurY, double strength, int quality, const QString& type,
                                       bool knockout)
    : colors(std::move(colors)), alphas(std::move(alphas)), ratios(std::move(ratios)) {
    this->distance = distance;
    this->angle = angle;
    this->blurX = blurX;
    this->blurY = blurY;
    this->strength = strength;
    this->quality = quality;
    // The comparison is exact; any other text makes an outer glow.
    this->inner = type == "inner";
    this->knockout = knockout;
}

HaloFilter::Palette GradientGlowFilter::palette() const {
    std::vector<GradientStop> stops;
    // The shortest list decides: three colours with two alphas give two stops.
    for (std::size_t index = 0; index < std::min({colors.size(), alphas.size(), ratios.size()}); ++index)
        stops.push_back({colors[index], alphas[index], ratios[index]});
    // Where there is no silhouette there is no glow, whatever the first colour is.
    Palette shades{};
    for (int density = 1; density <= 255; ++density)
        shades[density] = qPremultiply(colorAt(stops, density).rgba());
    return shades;
}

void ColorMatrixFilter::apply(QImage& image, const FilterScale&) const {
    // Without this return, an empty list would be filled up with zeros and wipe out the picture.
    if (matrix.empty())
        return;
    ColorMatrix factors{};
    // Surplus numbers are ignored. A list of only five fills the red row and leaves the alpha row
    // at 0, which makes the picture fully transparent.
    std::copy_n(matrix.begin(), std::min(matrix.size(), factors.size()), factors.begin());
    recolor(image, factors);
}

DrawnFilters drawnFilters(std::span<const Ref<BitmapFilter>> filters, const FilterScale& scale) {
    DrawnFilters drawn{.count = std::min(filters.size(), mostFiltersDrawn)};
    // The reaches add up, because each filter spreads the result of the one before it.
    for (const auto& filter : filters.first(drawn.count))
        drawn.reach += filter->reach(scale);
    // A shadow at its longest distance and blur.
    const int farthest = boxBlurFor(longestLength, longestLength, highestQuality, scale).reach().right() +
                         toInt(longestLength * scale.pixelsPerUnit);
    // Each side is capped by itself, so a list that reaches far to the right does not lose room on
    // the left.
    const auto side = [farthest](int length) { return std::min(length, farthest); };
    drawn.reach = {side(drawn.reach.left()), side(drawn.reach.top()), side(drawn.reach.right()),
                   side(drawn.reach.bottom())};
    return drawn;
}

} // namespace rt
