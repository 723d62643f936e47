/*
 * Plays a timeline by keeping a current frame, having the timeline show it and running the script
 * attached to it. Frame changes go through show, which marks the new frame's script as pending;
 * runPendingScript clears the mark and makes the call. A jump does both at once, while advance
 * only shows the frame. The clip enlists with FrameClock when it starts to play, is given a script
 * or has a script left over.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/FrameClock.h"

#include <QScopedValueRollback>

namespace rt {

namespace {

const auto registration = defineClass<MovieClip, Sprite>(runtimeUnit, "runtime.MovieClip")
                              .constructor()
                              .property("currentFrame", &MovieClip::currentFrame)
                              .property("totalFrames", &MovieClip::totalFrames)
                              .property("currentLabel", &MovieClip::currentLabel)
                              .property("isPlaying", &MovieClip::isPlaying)
                              .method("play", &MovieClip::play)
                              .method("stop", &MovieClip::stop)
                              .method("gotoAndPlay", &MovieClip::gotoAndPlay)
                              .method("gotoAndStop", &MovieClip::gotoAndStop);

/// Scripts that keep jumping to one another go on in the next frame.
constexpr int maxScriptsInARow = 16;

} // namespace

// Calls show directly because jumpTo would do nothing for a clip that is already on frame 1.
void MovieClip::setTimeline(std::shared_ptr<Timeline> timeline) {
    timeline_ = std::move(timeline);
    play();
    show(1);
}

int MovieClip::totalFrames() const {
    return timeline_ ? std::max(timeline_->totalFrames(), 1) : 1;
}

QString MovieClip::currentLabel() const {
    QString name;
    // The last match in list order wins, so the labels must be sorted by frame. With labels at 1
    // and 10, frame 7 gets the one at 1.
    for (const FrameLabel& label : timeline_ ? timeline_->labels() : std::vector<FrameLabel>()) {
        if (label.frame <= currentFrame_)
            name = label.name;
    }
    return name;
}

void MovieClip::play() {
    // A clip with a single frame never counts as playing, even after play.
    playing_ = totalFrames() > 1;
    if (playing_ && !isSilenced())
        service<FrameClock>().addClip(*this);
}

void MovieClip::stop() {
    playing_ = false;
}

void MovieClip::gotoAndPlay(const Value& frame) {
    // Resolved first, so that an unknown label throws before the clip's state changes.
    const int number = frameNumberOf(frame);
    // Must come before the jump, whose script may call stop; the other way round, play would undo
    // that.
    play();
    jumpTo(number);
}

void MovieClip::gotoAndStop(const Value& frame) {
    const int number = frameNumberOf(frame);
    stop();
    jumpTo(number);
}

void MovieClip::setFrameScript(int frame, std::function<void()> script) {
    if (!script) {
        scripts_.erase(frame);
        return;
    }
    scripts_[frame] = std::move(script);
    // A stopped clip enlists too, as its current frame's script may still be pending.
    if (!isSilenced())
        service<FrameClock>().addClip(*this);
}

int MovieClip::frameNumberOf(const Value& frame) const {
    if (frame.isText() && timeline_) {
        for (const FrameLabel& label : timeline_->labels()) {
            if (label.name == frame.toString())
                return std::clamp(label.frame, 1, totalFrames());
        }
    }
    // Text that matches no label may still be a number, so "3" means frame 3. Only text that is
    // not a number throws.
    if (frame.isText() && std::isnan(frame.toNumber()))
        throw Error("ArgumentError", errors::badArgument,
                    format("The clip has no frame labelled {}.", frame));
    return std::clamp(frame.toInt(), 1, totalFrames());
}

void MovieClip::jumpTo(int frame) {
    if (frame == currentFrame_)
        return;
    // The script may drop the last outside reference to the clip.
    const Ref<MovieClip> keepAlive = this;
    show(frame);
    runPendingScript();
}

void MovieClip::show(int frame) {
    currentFrame_ = frame;
    scriptPending_ = true;
    // The local copy keeps the timeline alive if timeline_ is replaced or reset while showFrame
    // runs.
    if (const auto timeline = timeline_)
        timeline->showFrame(*this, frame);
}

void MovieClip::advance() {
    // A frame's script gets its turn before the clip leaves that frame.
    if (playing_ && !(scriptPending_ && scripts_.contains(currentFrame_)))
        show(currentFrame_ % totalFrames() + 1);
}

void MovieClip::runPendingScript() {
    // A script that jumps gets back here and returns at once. The outer loop then finds the new
    // frame's script pending, so scripts run one after another and do not nest.
    if (runningScript_)
        return;
    const QScopedValueRollback running(runningScript_, true);
    for (int count = 0; scriptPending_ && !isSilenced(); ++count) {
        if (count == maxScriptsInARow)
            return service<FrameClock>().addClip(*this);
        scriptPending_ = false;
        // Calls a copy, since the script may replace or erase its own entry, or sever the clip,
        // while it runs.
        if (const auto found = scripts_.find(currentFrame_); found != scripts_.end())
            domain().guard(std::function(found->second));
    }
}

std::optional<Value> MovieClip::dynamicMember(const QString& name) {
    // A member that was set hides a child of the same name.
    if (const auto found = properties_.constFind(name); found != properties_.cend())
        return *found;
    if (const auto named = name.isEmpty() ? nullptr : getChildByName(name))
        return named;
    return std::nullopt;
}

bool MovieClip::setDynamicMember(const QString& name, const Value& value) {
    properties_.insert(name, value);
    return true;
}

void MovieClip::sever() {
    Sprite::sever();
    playing_ = false;
    timeline_.reset();
    scripts_.clear();
    properties_.clear();
}

} // namespace rt
