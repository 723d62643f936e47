#pragma once

#include "runtime/display/Sprite.h"

namespace test {

/// The root of a movie that stands in for the game's loader: enough objects and colour to count as a game
/// that has come up, and nothing else. Whatever a test makes with `game().make<T>()` belongs to that game.
class TestGame final : public rt::Sprite {
public:
    static constexpr unsigned COLOR = 0x2F5D3A;

    /// Replaces the scenery with so many objects, which paint that share of the nominal stage.
    void setScenery(int objects, double paintedShare = 1);

private:
    void construct() override;

    const rt::Ref<rt::Sprite> scenery_ = make<rt::Sprite>();
};

/// `units` are further code units for it to define, with blanks between: "framework", or a test's own
/// classes.
QByteArray testGameMovie(const QString& units = {});

} // namespace test
