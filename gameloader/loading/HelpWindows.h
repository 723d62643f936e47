#pragma once

#include "framework/effect/IEffect.h"
#include "runtime/display/MovieClip.h"

#include <array>

namespace gameloader {

/// The main loading screen's notice and doctor buttons, and the windows that they open, one at a time. The
/// windows' module is fetched at the first click.
class HelpWindows final : public rt::Object, public framework::Disposeable {
public:
    /// The buttons are children of `loadingClip`, and the windows are added to `screen`.
    HelpWindows(rt::Sprite& screen, const rt::MovieClip& loadingClip);

    void centreIn(QSizeF stageSize);
    /// Whether a point of the stage lies on a button or on a window, though it be minimised.
    bool covers(QPointF point) const;
    /// A glow that is running ends in its own time.
    void dispose() override;

private:
    struct Kind {
        const char* button;
        const char* styleClass;
        const char* stylename;
        QSizeF size;
        bool needsLoad;
    };

    struct Entry {
        const Kind& kind;
        rt::Ref<rt::DisplayObject> button;
        rt::Ref<rt::DisplayObject> window;
        rt::Listener onClick;
        rt::Listener onMinimise;
        rt::Listener onDispose;
        rt::Ref<framework::IEffect> glow;
        rt::Task glowEnd;
    };

    static const Kind notice;
    static const Kind doctor;

    void construct() override;
    void open(Entry& entry);
    void onModuleArrived(Entry& entry);
    bool registerStyle(const Kind& kind);
    void createWindow(Entry& entry);
    void minimise(Entry& entry);
    void endGlow(Entry& entry);
    static void close(Entry& entry);

    /// Empty once disposed of.
    rt::Weak<rt::Sprite> screen_;
    std::array<Entry, 2> entries_;
};

} // namespace gameloader
