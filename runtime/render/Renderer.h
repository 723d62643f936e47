#pragma once

#include "runtime/core/Ref.h"

#include <QImage>
#include <QRegion>

#include <memory>

namespace rt {

class Stage;

/// Keeps a window-sized picture of the stage, and paints only what has changed since it was last asked. It
/// keeps nothing of the tree alive, and several renderers can watch one stage.
class Renderer {
public:
    explicit Renderer(Stage& stage);
    ~Renderer();

    /// Brings `image` up to date. Answers the pixels that were painted, which may be none.
    QRegion render();
    const QImage& image() const;

private:
    class View;

    Weak<Stage> stage_;
    std::unique_ptr<View> view_;
};

} // namespace rt
