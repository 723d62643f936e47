/*
 * Turns a stage into a window-sized image and repaints the damaged areas. A render compares the
 * stage's setup with the last one, updates the node tree to gather damage, then fills and paints
 * those areas. With a full-screen source rectangle the painting goes to a reduced image of the
 * rectangle's size, and the changed part is stretched onto the window.
 */
#include "runtime/render/Renderer.h"

#include "runtime/display/Stage.h"
#include "runtime/render/RenderNode.h"

namespace rt {

namespace {

/// Everything about the stage that takes a fresh start when it changes.
struct Setup {
    QSize windowSize;
    /// The size of the source rectangle, at which the stage is drawn before it is stretched.
    std::optional<QSizeF> sourceSize;
    unsigned color = 0;
    RenderStyle style;

    static Setup of(const Stage& stage) {
        Setup setup{.windowSize = stage.windowSize(), .color = stage.color(), .style = {stage.quality()}};
        // With a source rectangle the scale stays 1, because the stretch to the window comes after
        // the drawing.
        if (const auto& source = stage.fullScreenSourceRect())
            setup.sourceSize = source->size();
        else
            setup.style.pixelsPerUnit = stage.stageToWindow().m11();
        return setup;
    }

    bool operator==(const Setup&) const = default;
};

QTransform stageToSurface(const Stage& stage) {
    const auto& source = stage.fullScreenSourceRect();
    return source ? QTransform::fromTranslate(-source->x(), -source->y()) : stage.stageToWindow();
}

} // namespace

class Renderer::View {
public:
    QRegion render(const Stage& stage) {
        const Setup setup = Setup::of(stage);
        Damage damage;
        // The whole surface is damaged even when the nodes are kept, since a new image starts with
        // undefined pixels and a new colour concerns the whole background.
        if (!root_ || setup != setup_)
            damage.add(startAfresh(stage, setup));
        // An empty window size gives a null image. Another size later is a new setup, so a fresh
        // start makes up for the damage dropped here.
        if (window_.isNull())
            return {};
        root_->updateBare(stageToSurface(stage), 1, setup_.style, damage);
        if (!setup_.sourceSize)
            return repaint(window_, damage);
        return stretchOntoWindow(repaint(reduced_, damage));
    }

    const QImage& window() const { return window_; }

private:
    /// Answers the whole area that is drawn on.
    QRect startAfresh(const Stage& stage, const Setup& setup) {
        // Nodes hold what was prepared for a style, so a new style discards them; a new size or
        // colour alone does not.
        if (!root_ || setup.style != setup_.style)
            root_ = std::make_unique<RenderNode>(stage);
        setup_ = setup;
        if (window_.size() != setup.windowSize)
            window_ = QImage(setup.windowSize, QImage::Format_RGB32);
        reduced_ = setup.sourceSize
                       ? QImage(pixelsUnder({{}, *setup.sourceSize}).size(), QImage::Format_RGB32)
                       : QImage();
        return setup.sourceSize ? reduced_.rect() : window_.rect();
    }

    QRegion repaint(QImage& image, const Damage& damage) {
        QRegion painted;
        std::optional<Surface> surface;
        for (const QRect& area : damage.areas()) {
            if (!area.intersects(image.rect()))
                continue;
            // The painter is opened for the first area that touches the image and then shared, so
            // a render without damage opens none.
            if (!surface)
                surface.emplace(image, QPoint(), setup_.style, scaledImages_);
            surface->setClip(area);
            surface->fill(QColor::fromRgb(setup_.color));
            root_->paint(*surface);
            painted += surface->clip();
        }
        return painted;
    }

    QRegion stretchOntoWindow(const QRegion& painted) {
        if (painted.isEmpty())
            return {};
        const QTransform stretch = QTransform::fromScale(window_.width() / setup_.sourceSize->width(),
                                                         window_.height() / setup_.sourceSize->height());
        // Smoothing mixes each pixel into its neighbours.
        QRegion changed;
        // With a stretch of 2, an area 4 wide at 10 grows to 6 wide at 9 and maps to 12 wide at
        // 18.
        for (const QRect& area : painted)
            changed += pixelsUnder(stretch.mapRect(QRectF(area.adjusted(-1, -1, 1, 1)))) & window_.rect();
        QPainter painter(&window_);
        // The clip is set before the transform because `changed` is in window pixels.
        painter.setClipRegion(changed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(stretch);
        painter.drawImage(0, 0, reduced_);
        return changed;
    }

    Setup setup_;
    std::unique_ptr<RenderNode> root_;
    ScaledImages scaledImages_;
    QImage window_;
    QImage reduced_;
};

Renderer::Renderer(Stage& stage) : stage_(&stage), view_(std::make_unique<View>()) {}

Renderer::~Renderer() = default;

QRegion Renderer::render() {
    // Once the stage is gone nothing is painted, and the last picture stays.
    return stage_ ? view_->render(*stage_.get()) : QRegion();
}

const QImage& Renderer::image() const {
    return view_->window();
}

} // namespace rt
