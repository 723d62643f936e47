#pragma once

#include "standin/server/core/Http.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace httplib {
class Server;
}

namespace standin {

/// An HTTP or HTTPS port on the loopback interface.
class HttpListener {
public:
    struct Options {
        /// 0 takes a free one.
        int port = 0;
        /// PEM files. Without them the port speaks plain HTTP.
        QString certificate;
        QString key;
        /// How long each of the game's files is held back, as a slower network would.
        std::chrono::milliseconds resourceDelay{0};
    };
    using Answer = std::function<Response(const Request&)>;

    explicit HttpListener(const Options& options);

    const QString& address() const { return address_; }

    /// Serves until the process ends. `answer` is called on the main thread, so the handlers need no locks.
    void serve(Answer answer);

private:
    std::shared_ptr<httplib::Server> server_;
    QString address_;
    std::chrono::milliseconds resourceDelay_;
};

} // namespace standin
