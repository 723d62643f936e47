#pragma once

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/LayerManager.h"
#include "runtime/core/Domain.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace standin::client {

namespace colors {
inline constexpr unsigned text = 0xF4ECD8;
inline constexpr unsigned gold = 0xF0C060;
inline constexpr unsigned panel = 0x1C2433;
} // namespace colors

/// A sprite that lays itself out for the game's logical size, on reaching the stage and at every change.
class Anchored : public rt::Sprite {
protected:
    virtual void layOut(QSizeF stage) = 0;
    void layOutNow();

private:
    void enteredStage() override;
};

/// A panel of the main interface.
class Bar : public Anchored {
public:
    /// The game's own way of bringing the bar and its parts back.
    void show();
};

/// Knows the game's one `T` without making it: `singleton<Shown<T>>()`.
template <class T>
struct Shown final : rt::Object {
    rt::Weak<T> object;

    rt::Ref<T> instance() const { return object.lock(); }
};

/// Makes the game's one `T` and puts it on a layer.
template <class T>
rt::Ref<T> showOnLayer(rt::Domain& game, int layer = framework::LayerManager::GAME_UI_LAYER) {
    const auto display = game.make<T>();
    game.singleton<Shown<T>>().object = display;
    game.singleton<framework::LayerManager>().addToLayer(display, layer);
    return display;
}

/// Adds a child at a position.
template <class T>
rt::Ref<T> addAt(rt::Sprite& parent, const rt::Ref<T>& child, QPointF position) {
    child->setPosition(position);
    parent.addChild(child);
    return child;
}

/// Adds whatever the style sheet, or a module's library, has under that name.
template <class T = rt::DisplayObject>
rt::Ref<T> addStyled(rt::Sprite& parent, const QString& style, QPointF position = {}) {
    return addAt(parent, parent.singleton<framework::ComponentFactory>().creat(style).as<T>(), position);
}

struct ButtonLook {
    /// Its name in the display tree, and in the trace of its clicks.
    QString name;
    QString text;
    QString style = "button";
};

rt::Ref<rt::Sprite> addButton(rt::Sprite& parent, const ButtonLook& look, QPointF position,
                              std::function<void()> action = {});
/// Text that wraps, and takes no input.
rt::Ref<rt::TextField> addLabel(rt::Sprite& parent, const QString& text, const QRectF& box,
                                const rt::TextStyle& style = {});
rt::Ref<rt::TextField> addInput(rt::Sprite& parent, const QString& name, const QRectF& box);
void drawPanel(rt::Sprite& sprite, const QRectF& area, double opacity = 0.8);
/// Replaces the drawing with a vertical gradient over the whole stage.
void drawBackdrop(rt::Sprite& sprite, QSizeF stage, unsigned top, unsigned bottom);

} // namespace standin::client
