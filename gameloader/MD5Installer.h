#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "runtime/codec/Xml.h"

namespace gameloader {

/// Loads the checksum list once per game, fills the digest tables from it and brings the file cache up to
/// date. A singleton.
class MD5Installer final : public rt::Object {
public:
    /// Calls `onComplete` when the list is in, or has failed; at once when that has happened already. The
    /// callbacks replace those of an earlier call that is still waiting.
    void setup(rt::Ref<rt::Xml> config, rt::Callback<void()> onComplete = {},
               framework::LoaderInfo::Progress onProgress = {});

private:
    enum class State { Idle, Loading, Complete };

    void sever() override;

    void onListLoaded(framework::LoaderInfo& download, const rt::Value& text);
    bool applyUpdateRules() const;
    void fillTables(const rt::Xml& list) const;

    State state_ = State::Idle;
    rt::Ref<rt::Xml> config_;
    rt::Callback<void()> onComplete_;
    framework::LoaderInfo::Progress onProgress_;
};

} // namespace gameloader
