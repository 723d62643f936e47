#pragma once

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/core/Component.h"

namespace framework {

/// A component that shows one resource, with an optional nine-slice grid and filters for each visual frame.
class Image : public Component {
public:
    static constexpr int BITMAP_IMAGE = 1;
    static constexpr int COMPONENT_IMAGE = 0;
    static constexpr const char* P_frameFilters = "frameFilters";
    static constexpr const char* P_reourceLink = "resourceLink";
    static constexpr const char* P_scale9Grid = "scale9Grid";

    /// A style or class name. A new resource brings its own size, whatever size the same batch sets.
    const QString& resourceLink() const { return resourceLink_; }
    void setResourceLink(const QString& link) { change(resourceLink_, link, P_reourceLink); }
    /// The grid's left, top, right and bottom edges.
    const QString& scaleGridString() const { return scaleGridString_; }
    void setScaleGridString(const QString& edges) { change(scaleGridString_, edges, P_scale9Grid); }
    const QString& filterString() const { return filterString_; }
    void setFilterString(const QString& filters);
    void setFrameFilters(const FrameFilters& filters) { change(frameFilters_, filters, P_frameFilters); }

    const rt::Ref<rt::DisplayObject>& display() const { return display_; }
    /// The frame's filters act on top of the first frame's, which the display keeps.
    virtual void setFrame(int frameIndex);

    void dispose() override;

protected:
    void addChildren() override;
    void onProppertiesUpdate() override;

    virtual void resetDisplay();
    virtual void setDisplayFilters();
    virtual void updateScale9Grid();
    virtual void updateSize();

    rt::Ref<rt::DisplayObject> display_;

private:
    QString resourceLink_;
    QString scaleGridString_;
    QString filterString_;
    FrameFilters frameFilters_;
};

} // namespace framework
