#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/net/HttpLoader.h"

namespace framework {

/// Fetches one address at a time, with retries, and reports through LoaderEventII. A relative address is
/// taken from the resource base.
class BaseLoaderII final : public rt::EventDispatcher {
public:
    /// The variable that tells a file's versions apart for the caches on the way.
    static constexpr const char* cacheBuster = "rnd";

    /// The record being served.
    rt::Ref<LoaderInfo> info;

    /// Unless `isNew`, the address and the count of retries stay as they are.
    void startLoad(const QString& path, const rt::FormFields& args = {}, bool isNew = true,
                   const QString& method = "GET");
    bool isLoading() const { return isLoading_; }
    void reset();

private:
    void construct() override;
    void sever() override;

    QString absoluteAddress() const;
    void onProgress(rt::ProgressEvent& event);
    void onStatus(rt::HttpStatusEvent& event);
    void onComplete();
    void onIOError();
    void onLoadError();
    void retry();
    void giveUp();

    rt::Ref<rt::HttpLoader> http_;
    QString address_;
    rt::HttpRequest request_;
    int retries_ = 0;
    bool isLoading_ = false;
};

} // namespace framework
