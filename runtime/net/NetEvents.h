#pragma once

#include "runtime/core/ErrorEvent.h"
#include "runtime/net/HttpHeaders.h"

namespace rt {

/// More bytes have arrived.
class ProgressEvent final : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";

    ProgressEvent(QString type, qint64 bytesLoaded, qint64 bytesTotal)
        : Event(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}

    qint64 bytesLoaded() const { return bytesLoaded_; }
    /// 0 when the size is not known.
    qint64 bytesTotal() const { return bytesTotal_; }

private:
    qint64 bytesLoaded_;
    qint64 bytesTotal_;
};

/// The status line and the headers of the final answer have arrived. There is none without an answer.
class HttpStatusEvent final : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";

    HttpStatusEvent(int status, HttpHeaders headers)
        : Event(HTTP_STATUS), status_(status), headers_(std::move(headers)) {}

    int status() const { return status_; }
    const HttpHeaders& headers() const { return headers_; }

private:
    int status_;
    HttpHeaders headers_;
};

namespace errors {
/// The number of a SecurityErrorEvent from a request or a socket.
inline constexpr int networkRefused = 301;
inline constexpr int socketNotConnected = 302;
} // namespace errors

} // namespace rt
