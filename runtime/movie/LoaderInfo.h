#pragma once

#include "runtime/core/Domain.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/core/EventDispatcher.h"

#include <QSize>

namespace rt {

class DisplayObject;

/// What is known of a Loader's content, and the source of its load events. Each load ends, on a later turn,
/// in one of
/// - INIT and then COMPLETE, with the content in its place;
/// - IO_ERROR: a missing, foreign or damaged file, an unknown code unit, or a root that cannot be made;
/// - SECURITY_ERROR: code from bytes, which the context does not allow.
class LoaderInfo final : public EventDispatcher {
public:
    /// Everything is empty or 0 until the content has arrived, and again once it is unloaded.
    Ref<DisplayObject> content() const { return facts_.content.lock(); }
    const Ref<Domain>& classDomain() const { return facts_.classDomain; }
    /// As the movie declares them. A picture has a size only.
    int formatVersion() const { return facts_.formatVersion; }
    int width() const { return facts_.size.width(); }
    int height() const { return facts_.size.height(); }
    double frameRate() const { return facts_.frameRate; }
    /// Where the content's rights come from: "package" or "bytes".
    const QString& sandbox() const { return facts_.sandbox; }

    /// The first to hear the uncaught errors of a game that the loader has founded, also after its unloading.
    /// It can be listened to before the load.
    EventDispatcher& uncaughtErrorEvents() const { return *errorEvents_; }

private:
    friend class Loader;

    struct Facts {
        Weak<DisplayObject> content;
        Ref<Domain> classDomain;
        int formatVersion = 0;
        QSize size{0, 0};
        double frameRate = 0;
        QString sandbox;
    };

    void passOn(UncaughtErrorEvent& event);

    Facts facts_;
    Ref<EventDispatcher> errorEvents_ = make<EventDispatcher>();
};

} // namespace rt
