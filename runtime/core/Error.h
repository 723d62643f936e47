#pragma once

#include "runtime/core/Value.h"

#include <exception>

namespace rt {

/// The numbers that the runtime's own errors carry.
namespace errors {
inline constexpr int foreignException = 1;
inline constexpr int nullReference = 101;
inline constexpr int wrongType = 102;
inline constexpr int noSuchMember = 103;
inline constexpr int readOnlyMember = 104;
inline constexpr int noSuchClass = 105;
inline constexpr int notConstructible = 106;
inline constexpr int domainClosed = 107;
inline constexpr int badArgument = 108;
inline constexpr int outOfRange = 109;
inline constexpr int unhandledErrorEvent = 2044;
} // namespace errors

/// What all code on the runtime throws. Its texts get uploaded, so they never hold a query or a body.
class Error : public std::exception {
public:
    explicit Error(QString message) : Error("Error", 0, std::move(message)) {}
    /// `name` is the kind of error, such as "TypeError".
    Error(QString name, int number, QString message);

    /// For throwing something that is not an error itself, such as an error event.
    static Error carrying(Value payload);
    /// The exception being handled, whatever its type. Only for use inside a `catch` block.
    static Error current();

    const QString& name() const { return name_; }
    int number() const { return number_; }
    const QString& message() const { return message_; }
    /// What `carrying` was given; null for an ordinary error.
    const Value& payload() const { return payload_; }

    /// "name #number: message", then a line "\tat label()" for each StackFrame that was open when the error
    /// was made, innermost first. Empty when none was open.
    QString stackText() const;

    const char* what() const noexcept override { return headline_.constData(); }

private:
    QString name_;
    int number_;
    QString message_;
    Value payload_;
    QByteArray headline_;
    QString frames_;
};

/// Puts a label, "Class/method", into the stack text of every Error made while it is in scope.
class StackFrame {
public:
    explicit StackFrame(const char* label) : label_(label), caller_(std::exchange(innermost_, this)) {}
    ~StackFrame() { innermost_ = caller_; }
    StackFrame(const StackFrame&) = delete;
    StackFrame& operator=(const StackFrame&) = delete;

private:
    friend class Error;

    static inline const StackFrame* innermost_ = nullptr;
    const char* label_;
    const StackFrame* caller_;
};

} // namespace rt
