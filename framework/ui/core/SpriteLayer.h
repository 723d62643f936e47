#pragma once

#include "runtime/display/Sprite.h"

namespace framework {

/// One display layer. It keeps each blocking background directly under the newest child that asked for it,
/// centres children anew when the stage is resized, and can raise a pressed child.
class SpriteLayer : public rt::Sprite {
public:
    /// The children take the mouse either way.
    explicit SpriteLayer(bool mouseEnable = false) { setMouseEnabled(mouseEnable); }

    /// `blockGound` is one of LayerManager's kinds of background.
    void addTolayer(const rt::Ref<rt::DisplayObject>& child, int blockGound, int containerType = 0);
    void setAutoClickTotop(bool raise) { autoClickTotop_ = raise; }

protected:
    void construct() override;

    /// Where a child of that container type goes; empty for a type that this layer does not know.
    virtual rt::Ref<SpriteLayer> containerFor(int /*container*/) { return this; }
    virtual void addToContainer(const rt::Ref<rt::DisplayObject>& child, int container = 0);
    virtual void onResize();

private:
    /// A background, and the children that asked for it, newest last.
    struct Blocker {
        double alpha;
        std::vector<rt::Weak<rt::DisplayObject>> children;
        rt::Ref<rt::Sprite> background;

        rt::Ref<rt::DisplayObject> newest() const {
            return children.empty() ? nullptr : children.back().lock();
        }
    };

    void arrangeBackgrounds();
    rt::Ref<rt::Sprite> makeBackground(Blocker& blocker);
    void onChildRemoved(rt::Event& event);
    void onChildPressed(rt::Event& event);

    Blocker blackGound_{0.6};
    Blocker alphaGound_{0.001};
    bool autoClickTotop_ = false;
};

} // namespace framework
