#pragma once

#include "runtime/core/Event.h"

namespace rt {

/// Reports a failure that has no caller to be thrown to. One that nobody listens to is an uncaught error.
class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    explicit ErrorEvent(QString type, QString text = {}, int number = 0, EventFlags flags = {})
        : Event(std::move(type), flags), text_(std::move(text)), number_(number) {}

    const QString& text() const { return text_; }
    int number() const { return number_; }
    QString toString() const override;

private:
    void wentUnheard(EventDispatcher& target) override;

    QString text_;
    int number_;
};

/// A request, a socket, a file or a movie could not be read or written.
class IOErrorEvent final : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";

    static constexpr int socketError = 2031;
    static constexpr int streamError = 2032;
    static constexpr int addressNotFound = 2035;

    IOErrorEvent(QString text, int number) : ErrorEvent(IO_ERROR, std::move(text), number) {}
};

/// The runtime refused to do something.
class SecurityErrorEvent final : public ErrorEvent {
public:
    static constexpr const char* SECURITY_ERROR = "securityError";

    SecurityErrorEvent(QString text, int number) : ErrorEvent(SECURITY_ERROR, std::move(text), number) {}
};

/// What escaped an error boundary. Cancel it to keep the runtime from reporting the error itself.
class UncaughtErrorEvent final : public Event {
public:
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    explicit UncaughtErrorEvent(std::shared_ptr<const Error> error)
        : Event(UNCAUGHT_ERROR, {.cancelable = true}), error_(std::move(error)) {}

    /// Every hook on one error's way sees the same pointer.
    const std::shared_ptr<const Error>& error() const { return error_; }

private:
    std::shared_ptr<const Error> error_;
};

} // namespace rt
