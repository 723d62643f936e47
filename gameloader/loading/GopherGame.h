#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <array>

namespace gameloader {

/// Whack-a-gopher: two gophers pop up at random, and a hammer takes the pointer's place. The game's clips lie
/// on the screen that it is given, which also drives it from frame to frame.
class GopherGame final : public rt::Object {
public:
    /// The frame at which a gopher that was not hit has gone down again.
    static constexpr int LABEL_OUT = 20;
    /// The last frame of a hit.
    static constexpr int LABEL_CLEAR = 33;

    explicit GopherGame(rt::Sprite& screen) : screen_(&screen) {}

    /// Does nothing while the game runs, or when one of its clips is missing.
    void start(rt::Stage& stage);
    void stop();

    /// Puts the score into the top right corner.
    void placeScoreIn(const QRectF& area);
    /// Takes the gophers that have finished off the screen, until their next turn.
    void collectGophers();

    bool hasHammer() const { return hammer_ != nullptr; }
    void holdHammerAt(QPointF point);
    /// Both show the system pointer. A hammer that is dropped does not come back.
    void putHammerAside();
    void dropHammer();

private:
    struct Gopher {
        rt::Millis firstWait;
        /// Every later wait is the least one, and a random part of the spread.
        rt::Millis leastWait;
        rt::Millis waitSpread;
        rt::Ref<rt::MovieClip> clip;
        rt::Task popUp;

        bool isUp() const { return clip && clip->parent(); }
    };

    void schedule(Gopher& gopher, rt::Millis wait);
    void popUp(Gopher& gopher);
    void onPress();
    void onRelease();
    bool isUnderHammer(const Gopher& gopher) const;
    void setScore(int score);
    double random() const;

    rt::Weak<rt::Sprite> screen_;
    rt::Weak<rt::Stage> stage_;
    rt::Ref<rt::MovieClip> scoreClip_;
    rt::Ref<rt::MovieClip> hammer_;
    std::array<Gopher, 2> gophers_{Gopher{.firstWait = 200, .leastWait = 1100, .waitSpread = 200},
                                   Gopher{.firstWait = 1200, .leastWait = 550, .waitSpread = 250}};
    int score_ = 0;
};

} // namespace gameloader
