#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "runtime/core/EventDispatcher.h"

namespace framework {

/// Turns one record's downloaded bytes into what its type asks for, and then dispatches a "complete"
/// LoaderEventII, possibly before `loadFromBytes` returns.
class ContentLoader : public rt::EventDispatcher {
public:
    virtual void loadFromBytes(const QByteArray& bytes, LoaderInfo& record) = 0;
    virtual void dispose() { info_ = nullptr; }

    /// The record being served.
    const rt::Ref<LoaderInfo>& info() const { return info_; }
    void setInfo(rt::Ref<LoaderInfo> info) { info_ = std::move(info); }

protected:
    void complete(const rt::Value& content = {});
    /// Completes with null, and keeps the cache from serving the same bad bytes again.
    void rejectBytes();

private:
    rt::Ref<LoaderInfo> info_;
};

} // namespace framework
