#pragma once

#include "framework/ui/controls/Frame.h"

namespace standin::client {

/// A window that closes at any response. A subclass fills `body`.
class GameWindow : public framework::Frame {
public:
    /// Builds a window of that style and shows it in the middle of the stage.
    static rt::Ref<GameWindow> open(rt::Domain& game, const QString& style);

    rt::Sprite& body() const { return *body_; }

protected:
    void construct() override;

private:
    rt::Ref<rt::Sprite> body_ = make<rt::Sprite>();
};

} // namespace standin::client
