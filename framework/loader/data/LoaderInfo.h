#pragma once

#include "runtime/core/Callback.h"
#include "runtime/net/FormFields.h"

namespace framework {

/// One download, as it travels from its caller through the queue and back to the caller's callbacks.
class LoaderInfo final : public rt::Object {
public:
    /// The content is null after a failure.
    using Completion = rt::Callback<void(LoaderInfo& info, const rt::Value& content)>;
    using Progress = rt::Callback<void(LoaderInfo& info)>;

    /// How many retries follow the first request.
    static constexpr int TRY_LOAD_TIMES = 3;

    /// Delivers the bytes.
    static constexpr int BYTE_LOADER = 1;
    /// Delivers a picture or a movie as a display object.
    static constexpr int DISPLAY_LOADER = 2;
    /// Defines a code module's classes in the game's domain, and delivers its root display object.
    static constexpr int MODULE_LOADER = 3;
    /// Defines an avatar's classes in the resource domain, and delivers null.
    static constexpr int DOMAIN_RESOURCE_LOADER = 4;
    /// Delivers zlib-compressed UTF-8 as text.
    static constexpr int COMPRESS_TEXT_LOADER = 5;
    /// Delivers a text file as bytes.
    static constexpr int TEXT_LOADER = 7;
    /// Delivers UTF-8 as text.
    static constexpr int UN_COMPRESS_TEXT_LOADER = 8;

    QString url;
    /// The caller's own data.
    rt::Value args;
    /// The query of a GET, or the form of a POST.
    std::optional<rt::FormFields> urlArgs;
    int type = 0;
    QString method;
    int priority = 0;
    Completion callBack;
    Progress progress;
    /// Called before `callBack` when the fetch has failed for good.
    Completion errorFun;
    double bytesLoaded = 0;
    double bytesTotal = 0;
    /// A slot for the caller's DataAnalyzer.
    rt::Ref<rt::Object> analyzer;

    /// Unique within a game; a newer record has a higher one.
    int id() const { return id_; }
    /// Text requests stand for answers that may differ each time.
    bool isText() const;

    /// The download goes on, but its caller hears nothing of its end.
    void dropCompletions();
    void dispose();

private:
    void construct() override { takeNextId(); }
    void sever() override;
    void takeNextId();

    int id_ = 0;
};

} // namespace framework
