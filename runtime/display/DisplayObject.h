#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/ColorTransform.h"

#include <QRectF>
#include <QTransform>

#include <span>

namespace rt {

class BitmapFilter;
class Canvas;
class DisplayObjectContainer;
class LoaderInfo;
class Stage;

using Filters = std::vector<Ref<BitmapFilter>>;

enum class BlendMode { Normal, Layer, Add, Multiply, Screen };

template <>
struct EnumNames<BlendMode> {
    static constexpr std::array names{"normal", "layer", "add", "multiply", "screen"};
};

/// A node of the display tree. A subclass that shows something of its own overrides `contentBounds` and
/// `paintContent`, and calls `invalidate` whenever either would give another result.
class DisplayObject : public EventDispatcher {
public:
    /// Counters that tell a renderer what has changed since it last looked.
    struct Revisions {
        /// Where the object stands, its opacity and its visibility.
        quint64 placement = 0;
        /// What it draws itself, and the effects on it.
        quint64 content = 0;
        /// Anything at all about its descendants.
        quint64 descendants = 0;
        bool operator==(const Revisions&) const = default;
    };

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    Ref<DisplayObjectContainer> parent() const;
    /// Empty while the object is not on the stage.
    Ref<Stage> stage() const;
    /// Does nothing without a parent.
    void removeFromParent();
    /// Back to front. A view that ends with the next change of the tree.
    virtual std::span<const Ref<DisplayObject>> childSpan() const { return {}; }

    /// The nearest object, from this one upwards, that is the root of a movie.
    Ref<DisplayObject> root() const;
    /// That of `root`.
    template <class Info = LoaderInfo>
    Ref<Info> loaderInfo() const {
        return rootInfo().as<Info>();
    }
    /// Makes this object the root of a movie.
    void setLoaderInfo(Ref<EventDispatcher> info) { loaderInfo_ = std::move(info); }

    // Placement. A value that is not a finite number is ignored.
    double x() const { return position_.x(); }
    virtual void setX(double x);
    double y() const { return position_.y(); }
    virtual void setY(double y);
    QPointF position() const { return position_; }
    /// Goes through `setX` and `setY`.
    void setPosition(QPointF position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    double scaleX() const { return scaleX_; }
    virtual void setScaleX(double scale);
    double scaleY() const { return scaleY_; }
    virtual void setScaleY(double scale);
    void setScale(double scale);
    /// Degrees, clockwise, from -180 to 180.
    double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);
    /// The size in the parent's coordinates. Setting it changes the scale, unless the object is empty.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);
    /// From the object's coordinates to its parent's. Setting it keeps position, scale and rotation only.
    QTransform matrix() const;
    void setMatrix(const QTransform& matrix);

    // Appearance.
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    double alpha() const { return colorTransform_.alphaMultiplier; }
    virtual void setAlpha(double alpha);
    /// Its alpha multiplier is the object's `alpha`.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform);
    /// After changing a filter, set the list again. Empty entries are dropped.
    const Filters& filters() const { return filters_; }
    virtual void setFilters(const Filters& filters);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache);
    std::optional<unsigned> opaqueBackground() const { return opaqueBackground_; }
    void setOpaqueBackground(std::optional<unsigned> rgb);
    /// A mask is not shown itself. Its shape counts, or its opacity when both objects are cached as bitmaps.
    const Ref<DisplayObject>& mask() const { return mask_; }
    virtual void setMask(const Ref<DisplayObject>& mask);
    bool isMask() const { return static_cast<bool>(maskedObject_); }
    /// From the mask's coordinates to this object's. A mask without a parent counts as a sibling.
    QTransform maskToLocal() const;
    /// The only part that is shown, with its corner at the object's position.
    const std::optional<QRectF>& scrollRect() const { return scrollRect_; }
    virtual void setScrollRect(const std::optional<QRectF>& area);
    /// The middle cell of nine; the corners keep their size when the object is scaled.
    virtual std::optional<QRectF> scale9Grid() const { return scale9Grid_; }
    virtual void setScale9Grid(const std::optional<QRectF>& grid);
    /// The grid that drawing applies, even where a subclass has taken `scale9Grid` over.
    const std::optional<QRectF>& drawnGrid() const { return scale9Grid_; }
    const Value& accessibilityProperties() const { return accessibilityProperties_; }
    void setAccessibilityProperties(const Value& properties) { accessibilityProperties_ = properties; }

    // Geometry. "Global" coordinates are the stage's, or those of the topmost ancestor's parent.
    /// `matrix` with the shift of the scroll rectangle.
    QTransform localToParent() const;
    QTransform concatenatedMatrix() const;
    QPointF localToGlobal(QPointF point) const;
    QPointF globalToLocal(QPointF point) const;
    /// The box of the object and its descendants, hidden ones too, in the coordinates of `space` (when that
    /// is empty, the object's own). `getRect` leaves strokes out.
    QRectF getBounds(const Ref<DisplayObject>& space = {}) const;
    QRectF getRect(const Ref<DisplayObject>& space = {}) const;
    /// Whether the global boxes overlap.
    bool hitTestObject(const Ref<DisplayObject>& other) const;
    /// Tests a global point against the box or, with `shapeFlag`, against what is drawn.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    /// The pointer in the object's coordinates.
    double mouseX() const;
    double mouseY() const;

    // What the object shows itself, below its children and in its own coordinates.
    virtual QRectF contentBounds() const { return {}; }
    virtual QRectF contentBoundsWithoutStrokes() const { return contentBounds(); }
    virtual bool hitsContent(QPointF point) const;
    /// Must stay within `contentBounds` and must not change the tree.
    virtual void paintContent(Canvas&) const {}
    const Revisions& revisions() const { return revisions_; }

protected:
    DisplayObject();
    ~DisplayObject() override;

    /// The content has changed and is to be painted again.
    void invalidate();
    /// Called just before the "addedToStage" and "removedFromStage" events.
    virtual void enteredStage() {}
    virtual void leavingStage() {}

    EventDispatcher* eventParent() const override;
    void listenerAdded(const QString& type) override;
    void sever() override;

private:
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class SimpleButton;
    friend class Stage;

    enum class Strokes { Included, Excluded };

    Ref<EventDispatcher> rootInfo() const;
    void place(double& field, double value);
    void notePlacementChange();
    void tellAncestors();
    QTransform transformTo(const DisplayObject* space) const;
    std::optional<QRectF> boundsUnder(const QTransform& transform, Strokes strokes) const;

    QString name_;
    /// A container, or the button whose picture this is.
    DisplayObject* parent_ = nullptr;
    /// Whether the last that the object heard was "addedToStage".
    bool knowsStage_ = false;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    Revisions revisions_;
    QPointF position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    ColorTransform colorTransform_;
    Filters filters_;
    Ref<DisplayObject> mask_;
    Weak<DisplayObject> maskedObject_;
    std::optional<QRectF> scrollRect_;
    std::optional<QRectF> scale9Grid_;
    std::optional<unsigned> opaqueBackground_;
    Value accessibilityProperties_;
    Ref<EventDispatcher> loaderInfo_;
};

} // namespace rt
