/*
 * Runs the gopher game on top of a loading screen. Each gopher cycles through a timed wait, a
 * pop-up at a random place and a collection once its animation has finished, which schedules the
 * next wait. The owner calls `collectGophers` regularly and moves the hammer, while stage mouse
 * events swing it and score hits.
 */
#include "gameloader/loading/GopherGame.h"

#include "framework/loader/ModuleLoader.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/loading/Clips.h"
#include "runtime/core/Random.h"
#include "runtime/input/Mouse.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace gameloader {

using framework::ObjectUtils;

namespace {

constexpr const char* scoreClass = "asset.loading.score";
constexpr const char* gopherClass = "asset.loading.susliksAsset1";
constexpr const char* hammerClass = "asset.loading.stickAsset";
constexpr const char* hitArea = "hitarea";

constexpr int swingFrame = 2;
// The hit animation starts right after the missed one ends: frame 21, running to `LABEL_CLEAR` at
// 33.
constexpr int hitFrame = GopherGame::LABEL_OUT + 1;
constexpr int pointsPerHit = 100;

// All three classes are checked before the start, because `makePiece` uses its clip without
// testing it.
bool hasArt(rt::Domain& game) {
    return std::ranges::all_of(std::array{scoreClass, gopherClass, hammerClass}, [&](const char* name) {
        return framework::ModuleLoader::hasDefinition(game, name);
    });
}

rt::Ref<rt::MovieClip> makePiece(rt::Domain& game, const char* className) {
    auto clip = makeModuleClip(game, className);
    ignoreMouse(*clip);
    clip->gotoAndStop(1);
    return clip;
}

} // namespace

void GopherGame::start(rt::Stage& stage) {
    // `stage_` doubles as the sign that the game is running.
    if (stage_ || !hasArt(domain()))
        return;
    stage_ = &stage;
    scoreClip_ = makePiece(domain(), scoreClass);
    setScore(0);
    screen_->addChild(scoreClip_);
    for (Gopher& gopher : gophers_) {
        gopher.clip = makePiece(domain(), gopherClass);
        schedule(gopher, gopher.firstWait);
    }
    hammer_ = makePiece(domain(), hammerClass);
    screen_->addChild(hammer_);
    stage.addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &GopherGame::onPress});
    stage.addEventListener(rt::MouseEvent::MOUSE_UP, {this, &GopherGame::onRelease});
}

void GopherGame::stop() {
    if (!stage_)
        return;
    stage_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &GopherGame::onPress});
    stage_->removeEventListener(rt::MouseEvent::MOUSE_UP, {this, &GopherGame::onRelease});
    stage_ = nullptr;
    dropHammer();
    ObjectUtils::release(scoreClip_);
    for (Gopher& gopher : gophers_) {
        // A pending pop-up uses the clip and the stage, so it is cancelled before the clip is
        // released.
        gopher.popUp.cancel();
        ObjectUtils::release(gopher.clip);
    }
}

void GopherGame::placeScoreIn(const QRectF& area) {
    // Right-aligned: in an area that ends at x 1000, a score 120 wide stands at 880.
    if (scoreClip_)
        scoreClip_->setPosition(area.right() - scoreClip_->width(), area.top());
}

void GopherGame::collectGophers() {
    for (Gopher& gopher : gophers_) {
        if (!gopher.isUp())
            continue;
        const int frame = gopher.clip->currentFrame();
        // A missed gopher is finished at frame 20. A hit one has jumped to 21 and is finished at
        // 33. At other frames it is still playing.
        if (frame != LABEL_OUT && frame != LABEL_CLEAR)
            continue;
        gopher.clip->gotoAndStop(1);
        gopher.clip->removeFromParent();
        // With a draw of 0.5 the first gopher waits 1100 + 100 = 1200 ms, the second 550 + 125 =
        // 675 ms.
        schedule(gopher,
                 gopher.leastWait + static_cast<int>(static_cast<double>(gopher.waitSpread) * random()));
    }
}

void GopherGame::schedule(Gopher& gopher, rt::Millis wait) {
    // Capturing the gopher by reference works because the gophers are a fixed array inside this
    // object.
    gopher.popUp = after(wait, [this, &gopher] { popUp(gopher); });
}

void GopherGame::popUp(Gopher& gopher) {
    // On a side of 1000, a draw of 0 gives 250 and a draw of 0.5 gives 500, which keeps gophers
    // away from the edges.
    const auto inMiddleHalf = [this](double side) { return random() * side / 2 + side / 4; };
    gopher.clip->setX(inMiddleHalf(stage_->stageWidth()));
    gopher.clip->setY(inMiddleHalf(stage_->stageHeight()));
    screen_->addChild(gopher.clip);
    // Adding the hammer again moves it in front of the gopher that was just added.
    if (hammer_)
        screen_->addChild(hammer_);
    gopher.clip->gotoAndPlay(1);
}

void GopherGame::holdHammerAt(QPointF point) {
    hammer_->setPosition(point);
    hammer_->setVisible(true);
    service<rt::Mouse>().hide(*this);
}

void GopherGame::putHammerAside() {
    if (hammer_)
        hammer_->setVisible(false);
    service<rt::Mouse>().show();
}

// The game goes on without a hammer: gophers still pop up, but presses no longer score.
void GopherGame::dropHammer() {
    putHammerAside();
    ObjectUtils::release(hammer_);
}

void GopherGame::onPress() {
    if (!hammer_)
        return;
    hammer_->gotoAndPlay(swingFrame);
    // The loop does not stop at the first hit, so one press can strike both gophers for 200
    // points.
    for (const Gopher& gopher : gophers_) {
        if (!isUnderHammer(gopher))
            continue;
        gopher.clip->gotoAndPlay(hitFrame);
        setScore(score_ + pointsPerHit);
    }
}

void GopherGame::onRelease() {
    if (hammer_)
        hammer_->gotoAndStop(1);
}

bool GopherGame::isUnderHammer(const Gopher& gopher) const {
    // A struck gopher is at frame 21 or later, so this limit keeps a second press from scoring it
    // again.
    return gopher.isUp() && gopher.clip->currentFrame() < LABEL_OUT &&
           gopher.clip->getChildByName(hitArea)->hitTestObject(hammer_->getChildByName(hitArea));
}

void GopherGame::setScore(int score) {
    // The score clip must exist before this is called, which is why `start` makes it first.
    score_ = score;
    scoreClip_->child<rt::TextField>("txt")->setText(QString::number(score));
}

double GopherGame::random() const {
    return service<rt::Random>().next();
}

} // namespace gameloader
