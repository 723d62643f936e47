#pragma once

#include "runtime/codec/Xml.h"
#include "runtime/core/Callback.h"
#include "runtime/net/HttpLoader.h"

namespace gameloader {

/// Posts the login again and again while the game server keeps the player waiting, until it signs the player
/// in or refuses. Its maker must hold it.
class LoginQueue final : public rt::Object {
public:
    /// The types of `errorCall`.
    static constexpr int refused = 0;
    static constexpr int queued = 1;
    /// In place of a wait that the server has not worked out yet.
    static constexpr int calculating = -2;

    /// With a site and the encrypted login `p`, every answer is reported to the portal's page.
    LoginQueue(QString url, rt::FormFields fields, QString site = {}, QString p = {})
        : url_(std::move(url)), fields_(std::move(fields)), site_(std::move(site)), p_(std::move(p)) {}

    /// Called once, when the login has succeeded.
    rt::Callback<void(const rt::Xml& answer)> backCall;
    /// A refusal brings its result code; a queue answer the minutes to wait, the position and the total.
    rt::Callback<void(const QString& text, int type, int time, int count, int total)> errorCall;

    void load();

private:
    void sever() override { dropCallbacks(); }

    void onAnswer();
    void onFailure();
    void waitInQueue(const QStringList& fields);
    void dropCallbacks();

    QString url_;
    rt::FormFields fields_;
    QString site_;
    QString p_;
    rt::Ref<rt::HttpLoader> request_;
    rt::Task repost_;
};

} // namespace gameloader
