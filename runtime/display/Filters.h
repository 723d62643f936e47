#pragma once

#include "runtime/core/Object.h"

#include <QImage>

#include <span>

namespace rt {

/// How a filter's lengths and passes are to be taken for one drawing.
struct FilterScale {
    /// Pixels per stage unit: filters follow the stage's scale, not their object's.
    double pixelsPerUnit = 1;
    int maxPasses = 3;
};

/// An effect on the finished picture of a display object. Colours are 0xRRGGBB, angles are degrees, and
/// `quality` is the number of times that a blur is repeated.
class BitmapFilter : public Object {
public:
    /// How many pixels the effect reaches beyond the picture.
    virtual QMargins reach(const FilterScale&) const { return {}; }
    /// The image is premultiplied and already has room for `reach`.
    virtual void apply(QImage& image, const FilterScale& scale) const = 0;
};

class BlurFilter : public BitmapFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX(blurX), blurY(blurY), quality(quality) {}

    QMargins reach(const FilterScale& scale) const override;
    void apply(QImage& image, const FilterScale& scale) const override;

    double blurX;
    double blurY;
    int quality;
};

/// What shadows and glows share: a blurred, shifted and coloured silhouette, behind the picture or inside it.
class HaloFilter : public BitmapFilter {
public:
    QMargins reach(const FilterScale& scale) const override;
    void apply(QImage& image, const FilterScale& scale) const override;

    double distance = 0;
    double angle = 45;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    /// The picture is cut out of the halo.
    bool knockout = false;
    /// Only the halo is shown.
    bool hideObject = false;

protected:
    /// The premultiplied colour for each density of the silhouette.
    using Palette = std::array<QRgb, 256>;
    virtual Palette palette() const = 0;
};

class DropShadowFilter : public HaloFilter {
public:
    explicit DropShadowFilter(double distance = 4, double angle = 45, unsigned color = 0, double alpha = 1,
                              double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                              bool inner = false, bool knockout = false, bool hideObject = false);

    unsigned color;
    double alpha;

private:
    Palette palette() const override;
};

class GlowFilter : public DropShadowFilter {
public:
    explicit GlowFilter(unsigned color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
        : DropShadowFilter(0, 0, color, alpha, blurX, blurY, strength, quality, inner, knockout) {}
};

/// A glow whose colour runs from its rim (ratio 0) to its core (ratio 255). Without colours it adds nothing.
class GradientGlowFilter : public HaloFilter {
public:
    /// `type` is "inner" or "outer".
    explicit GradientGlowFilter(double distance = 4, double angle = 45, std::vector<unsigned> colors = {},
                                std::vector<double> alphas = {}, std::vector<int> ratios = {},
                                double blurX = 4, double blurY = 4, double strength = 1, int quality = 1,
                                const QString& type = "inner", bool knockout = false);

    std::vector<unsigned> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;

private:
    Palette palette() const override;
};

/// Four rows (red, green, blue, alpha) of four factors and an offset. An empty list changes nothing; missing
/// numbers are 0.
class ColorMatrixFilter : public BitmapFilter {
public:
    explicit ColorMatrixFilter(std::vector<double> matrix = {}) : matrix(std::move(matrix)) {}

    void apply(QImage& image, const FilterScale& scale) const override;

    std::vector<double> matrix;
};

/// Which of an object's filters are drawn, and how far they reach together.
struct DrawnFilters {
    /// The first ones of the list.
    std::size_t count = 0;
    QMargins reach;
};

/// Each filter works on the picture that those before it have grown, so that a long list costs the cube of
/// its length. No look needs more than a few filters, nor a reach beyond that of one filter at its longest:
/// past those bounds the rest is not drawn, and what lies beyond the reach is cut.
DrawnFilters drawnFilters(std::span<const Ref<BitmapFilter>> filters, const FilterScale& scale);

} // namespace rt
