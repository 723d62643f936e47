#pragma once

#include "framework/events/ComponentEvent.h"
#include "framework/ui/core/Disposeable.h"
#include "framework/ui/core/ITipedDisplay.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

#include <limits>

namespace framework {

/// The base of every UI component: a sprite with a logical size, which redraws when a property changes.
///
/// A setter marks a change name. Outside a batch the redraw follows before the setter returns; inside one the
/// names gather until the outermost batch is committed. A subclass overrides `onProppertiesUpdate` to rebuild
/// what the marked names concern, and `addChildren` to stack its parts.
class Component : public rt::Sprite, public Disposeable, public ITipedDisplay {
public:
    static constexpr const char* P_height = "height";
    static constexpr const char* P_tipData = "tipData";
    static constexpr const char* P_tipDirction = "tipDirction";
    static constexpr const char* P_tipGap = "tipGap";
    static constexpr const char* P_tipStyle = "tipStyle";
    static constexpr const char* P_width = "width";
    /// The event that ends every release.
    static constexpr const char* DISPOSE = "dispose";

    /// True once `dispose` has run.
    bool isDie = false;
    bool isAddToPool = false;

    const QString& stylename() const { return stylename_; }
    void setStylename(const QString& name) { stylename_ = name; }
    /// The number under which the factory has registered the component.
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    /// A window that is opened through the factory's group rule names its groups here.
    virtual QStringList groups() const { return {}; }
    rt::Ref<rt::DisplayObject> asDisplayObject() override { return this; }

    /// Batches nest. The commit that closes the outermost one redraws, even when nothing was marked.
    void beginChanges() { ++changeCount_; }
    void commitChanges();
    virtual void draw();
    /// An override releases its own parts first and calls this last.
    void dispose() override;

    /// The logical size is what the component is told to be, whatever its children draw.
    double width() const override { return width_; }
    void setWidth(double width) override { change(width_, width, P_width); }
    double height() const override { return height_; }
    void setHeight(double height) override { change(height_, height, P_height); }
    /// The measured size of what the component draws.
    double displayWidth() const { return Sprite::width(); }
    double displayHeight() const { return Sprite::height(); }

    /// Positions are rounded to whole pixels.
    void setX(double x) override;
    void setY(double y) override;
    void move(double xpos, double ypos) { setPosition(xpos, ypos); }
    QPointF getMousePosition() const { return {mouseX(), mouseY()}; }

    /// A picture of the component at its logical size, kept until `reflesh` asks for another. Throws an Error
    /// when a side is below 1.
    rt::Ref<rt::BitmapData> getBitmapdata(bool reflesh = false);

    QString tipStyle() const override { return tipStyle_; }
    void setTipStyle(const QString& style) override { change(tipStyle_, style, P_tipStyle); }
    rt::Value tipData() const override { return tipData_; }
    void setTipData(const rt::Value& data) override { change(tipData_, data, P_tipData); }
    QString tipDirctions() const override { return tipDirction_; }
    void setTipDirctions(const QString& directions) override {
        change(tipDirction_, directions, P_tipDirction);
    }
    int tipGapV() const override { return tipGapV_; }
    void setTipGapV(int gap) override { change(tipGapV_, gap, P_tipGap); }
    int tipGapH() const override { return tipGapH_; }
    void setTipGapH(int gap) override { change(tipGapH_, gap, P_tipGap); }
    bool isFollowMouse() const override { return isFollowMouse_; }
    void setIsFollowMouse(bool follow) override { isFollowMouse_ = follow; }
    QPointF startPoint() const override { return startPoint_; }
    void setStartPoint(QPointF point) override { startPoint_ = point; }

protected:
    void construct() override { init(); }
    void sever() override;

    /// A subclass creates its parts here and calls this version.
    virtual void init() { addChildren(); }
    /// Runs at creation and at every redraw.
    virtual void addChildren() {}
    /// The redraw's first step. An override calls this version first.
    virtual void onProppertiesUpdate();
    virtual void onPosChanged() {}

    /// Redraws, unless a batch is open.
    void invalidate();
    /// Marks a name and redraws. Nothing happens for a name that is marked already.
    void onPropertiesChanged(const QString& propName = {});
    /// Marks a name from inside a redraw, without starting another.
    void markChanged(const QString& propName);
    bool hasChanged(const QString& propName) const;
    bool hasChangedAny(std::initializer_list<const char*> propNames) const;

    /// What a setter does: ignores an equal value, else stores it and marks the name.
    template <class T>
    void change(T& field, const std::type_identity_t<T>& value, const char* propName) {
        if (field == value)
            return;
        field = value;
        onPropertiesChanged(propName);
    }

    double width_ = 0;
    double height_ = 0;
    /// The first position that was ever stored.
    double initX_ = std::numeric_limits<double>::quiet_NaN();
    double initY_ = std::numeric_limits<double>::quiet_NaN();

private:
    QString stylename_;
    int id_ = -1;
    int changeCount_ = 0;
    /// Gone once the release has begun.
    std::optional<ChangeSet> changedPropeties_{std::in_place};
    rt::Ref<rt::BitmapData> bitmapdata_;

    QString tipStyle_;
    rt::Value tipData_;
    QString tipDirction_;
    int tipGapV_ = 0;
    int tipGapH_ = 0;
    bool isFollowMouse_ = true;
    QPointF startPoint_;
};

} // namespace framework
