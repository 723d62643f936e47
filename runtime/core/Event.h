#pragma once

#include "runtime/core/Object.h"

namespace rt {

class EventDispatcher;

struct EventFlags {
    bool bubbles = false;
    bool cancelable = false;
};

/// Something that happened, on its way through the capture, target and bubble phases.
class Event : public Object {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* INIT = "init";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* RESIZE = "resize";

    explicit Event(QString type, EventFlags flags = {}) : type_(std::move(type)), flags_(flags) {}

    const QString& type() const { return type_; }
    bool bubbles() const { return flags_.bubbles; }
    bool cancelable() const { return flags_.cancelable; }

    /// Both are null outside a dispatch.
    EventDispatcher* target() const { return progress_.target; }
    EventDispatcher* currentTarget() const { return progress_.currentTarget; }
    /// The target as a `T`; empty when it is none.
    template <class T>
    Ref<T> targetAs() const {
        return dynamic_cast<T*>(target());
    }
    template <class T>
    Ref<T> currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget());
    }

    /// The current node's remaining listeners still run.
    void stopPropagation() { progress_.stopped = true; }
    void stopImmediatePropagation() { progress_.stopped = progress_.stoppedAtOnce = true; }
    /// Has an effect on cancelable events only.
    void preventDefault() { defaultPrevented_ = flags_.cancelable; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    struct Progress {
        EventDispatcher* target = nullptr;
        EventDispatcher* currentTarget = nullptr;
        bool stopped = false;
        bool stoppedAtOnce = false;
        bool heard = false;
    };

    /// Called after a dispatch that reached no listener.
    virtual void wentUnheard(EventDispatcher&) {}

    QString type_;
    EventFlags flags_;
    Progress progress_;
    bool defaultPrevented_ = false;
};

} // namespace rt
