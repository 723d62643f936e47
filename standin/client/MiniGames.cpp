// The two timed mini-games, neither of which can be played by touch alone.

#include "runtime/core/DefineClass.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/Widgets.h"

namespace standin::client {
namespace {

constexpr rt::Millis playingTime = 20'000;

/// Shows its board in the middle of the stage, and leaves when its time is up.
class MiniGame : public rt::Sprite {
public:
    // Counts the hits in the hamster game. In the arrow game it is also the index of the arrow
    // wanted next.
    int score = 0;

protected:
    // Each game calls this first in its construct, so that the parts it adds afterwards lie above
    // the panel and the title. The clock starts here too, when the game is made and not when it is
    // shown.
    void begin(const QString& title, QSizeF board) {
        drawPanel(*this, {{0, 0}, board}, 0.92);
        addLabel(*this, title, {0, 10, board.width(), 26},
                 {.size = 17, .color = colors::gold, .bold = true, .align = rt::TextAlign::Center});
        deadline_ = after(playingTime, [this] { removeFromParent(); });
    }

    // Keeps the deadline from firing for a game that has already ended. An override has to call
    // this one as well.
    void leavingStage() override { deadline_.cancel(); }

private:
    rt::Task deadline_;
};

/// Wants the arrow keys from left, clockwise, to down, and ends with the last.
class QTEComponent final : public MiniGame {
    static constexpr int arrowCount = 4;

    void construct() override {
        begin("Pulsa las flechas", {340, 130});
        for (int index = 0; index < arrowCount; ++index) {
            arrows_.push_back(addStyled(*this, "asset.client.Arrow", {56.0 + index * 76, 82}));
            // Turns the four arrows by -90, 0, 90 and 180 degrees, so the picture itself has to
            // point up.
            arrows_.back()->setRotation(90 * (index - 1));
        }
        // Listens on the stage, so the game need not have the keyboard focus itself.
        service<rt::Stage>().addEventListener(rt::KeyboardEvent::KEY_DOWN, {this, &QTEComponent::onKey});
    }

    void onKey(rt::KeyboardEvent& event) {
        // A key may still arrive after the game has left the stage. Ignoring it also keeps score,
        // which is 4 after the last arrow, from being used as an index into arrows_.
        if (!stage())
            return;
        // Stands before the check, so wrong keys are traced too.
        singleton<Trace>().add(rt::format("key {}", event.keyCode()));
        // The codes of left, up, right and down follow one another, 37 to 40, so with a score of 2
        // the key wanted is 39, right. A wrong key costs nothing and the same arrow stays wanted.
        if (event.keyCode() != rt::keys::LEFT + score)
            return;
        arrows_[score]->setAlpha(0.25);
        if (++score == arrowCount)
            removeFromParent();
    }

    std::vector<rt::Ref<rt::DisplayObject>> arrows_;
};

/// A press strikes where the hammer is, and the game itself never moves the hammer.
class HamsterGame final : public MiniGame {
    static constexpr int holeCount = 3;
    static constexpr rt::Millis stayInHole = 1500;

    // Wraps round, so the hop count can simply go on growing: 0, 1 and 2 give x = 80, 200 and 320,
    // and 3 gives 80 again.
    static QPointF holeAt(int index) { return {80.0 + index % holeCount * 120, 160}; }

    void construct() override {
        begin("Golpea al topo", {400, 220});
        for (int index = 0; index < holeCount; ++index)
            addStyled(*this, "asset.client.Hole", holeAt(index));
        hamster_ = addStyled(*this, "asset.client.Hamster", holeAt(0));
        hamster_->setName("hamster");
        hammer_ = addStyled<rt::MovieClip>(*this, "asset.client.Hammer", {340, 60});
        hammer_->setName("hammer");
        // With the mouse off for the hammer and its children, a press on it goes to what lies
        // beneath instead of being caught by the hammer.
        hammer_->setMouseEnabled(false);
        hammer_->setMouseChildren(false);
        addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &HamsterGame::strike});
        hopping_ = every(stayInHole, [this] { hamster_->setPosition(holeAt(++hops_)); });
    }

    void leavingStage() override {
        hopping_.cancel();
        MiniGame::leavingStage();
    }

    void strike() {
        // Tests the hammer's "hitarea" child and not the pointer, so a press anywhere on the game
        // counts if the hammer is over the hamster. The hammer's clip must have a child of that
        // name, since the result is used unchecked.
        if (!hammer_->getChildByName("hitarea")->hitTestObject(hamster_))
            return;
        ++score;
        singleton<Trace>().add("hit hamster");
        // Moves the hamster on at once, but does not restart the timer, so its stay in the new
        // hole may be shorter than 1500 ms.
        hamster_->setPosition(holeAt(++hops_));
    }

    rt::Ref<rt::DisplayObject> hamster_;
    rt::Ref<rt::MovieClip> hammer_;
    rt::Task hopping_;
    int hops_ = 0;
};

const auto quickTimeClass = rt::defineClass<QTEComponent, rt::Sprite>(codeUnit, "simplegame.qte.QTEComponent")
                                .field("score", &MiniGame::score);
const auto hamsterClass = rt::defineClass<HamsterGame, rt::Sprite>(codeUnit, "simplegame.hamster.HamsterGame")
                              .field("score", &MiniGame::score);

// Answers the game it has shown, so that the caller can go on to read its score.
template <class Game>
rt::Value play(rt::Domain& game) {
    const auto board = game.make<Game>();
    game.singleton<framework::LayerManager>().addToLayer(board, framework::LayerManager::GAME_DYNAMIC_LAYER2,
                                                         {.center = true, .isAutoCenter = true});
    return board;
}

} // namespace

rt::Value startQuickTime(rt::Domain& game) {
    return play<QTEComponent>(game);
}

rt::Value startHamsters(rt::Domain& game) {
    return play<HamsterGame>(game);
}

} // namespace standin::client
