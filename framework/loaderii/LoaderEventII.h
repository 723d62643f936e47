#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "runtime/core/Event.h"

namespace framework {

/// How fetchers and content loaders report. `COMPLETE` ends failed loads too, with null data.
class LoaderEventII final : public rt::Event {
public:
    static constexpr const char* LOAD_ERROR = "loadError";
    static constexpr const char* PROGRESS = "progress";

    LoaderEventII(QString type, rt::Ref<LoaderInfo> info, rt::Value content = {})
        : Event(std::move(type)), data(std::move(content)), info_(std::move(info)) {}

    rt::Value data;

    const rt::Ref<LoaderInfo>& info() const { return info_; }

private:
    rt::Ref<LoaderInfo> info_;
};

} // namespace framework
