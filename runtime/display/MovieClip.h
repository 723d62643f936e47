#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

#include <map>

namespace rt {

/// A sprite with frames, counted from 1. It plays, in a loop, on the stage or off it. Its named children are
/// also its members by name, and it takes any other member that it is given.
class MovieClip : public Sprite {
public:
    /// Shows the first frame and plays. Without a timeline a clip has one frame.
    void setTimeline(std::shared_ptr<Timeline> timeline);

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    /// The last label at or before the current frame; empty when there is none.
    QString currentLabel() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    /// `frame` is a number, which is held within the clip's frames, or a label; an unknown label throws.
    void gotoAndPlay(const Value& frame);
    void gotoAndStop(const Value& frame);

    /// Runs when the clip comes to that frame: at once after a jump, else between "enterFrame" and
    /// "exitFrame". It ends with the clip, so it may point to the clip but must not own it.
    void setFrameScript(int frame, std::function<void()> script);

    /// The child of that name as a `T`; empty when there is none.
    template <class T = MovieClip>
    Ref<T> child(const QString& name) const {
        return getChildByName(name).template as<T>();
    }

protected:
    std::optional<Value> dynamicMember(const QString& name) override;
    bool setDynamicMember(const QString& name, const Value& value) override;
    void sever() override;

private:
    friend class FrameClock;

    int frameNumberOf(const Value& frame) const;
    void jumpTo(int frame);
    void show(int frame);
    void advance();
    void runPendingScript();

    std::shared_ptr<Timeline> timeline_;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool scriptPending_ = true;
    bool runningScript_ = false;
    std::map<int, std::function<void()>> scripts_;
    QHash<QString, Value> properties_;
};

} // namespace rt
