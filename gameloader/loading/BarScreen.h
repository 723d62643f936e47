#pragma once

#include "gameloader/loading/ProgressScreen.h"
#include "runtime/display/MovieClip.h"

namespace gameloader {

/// A progress screen whose two bars, each with a line of text, are in a clip from a UI module. Progress is
/// ignored while there is no such clip.
class BarScreen : public ProgressScreen {
public:
    void setProgress(int value) override;
    void setItemLoaderInfo(double pro, const QString& proName) override;

protected:
    /// Builds the clip now or, when its class is not known yet, once the module has arrived.
    void obtainClip(const QString& module, const QString& className);
    virtual void onClipBuilt() = 0;
    /// Takes the clip apart. A module that arrives later is ignored.
    void disposeClip();

    const rt::Ref<rt::MovieClip>& clip() const { return clip_; }

private:
    bool buildClip(const QString& className);
    void showBar(const char* bar, int percent, const char* line, const QString& text);

    rt::Ref<rt::MovieClip> clip_;
    bool hasEnded_ = false;
};

} // namespace gameloader
