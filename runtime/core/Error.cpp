/*
 * Builds errors whose texts are complete from the start, and turns whatever is being caught into
 * an Error.
 */
#include "runtime/core/Error.h"

#include "runtime/core/Object.h"

namespace rt {

// The frames are copied as text now because the StackFrame objects are gone once the stack
// unwinds. The headline reads the members, as the parameters have been moved from.
Error::Error(QString name, int number, QString message)
    : name_(std::move(name)), number_(number), message_(std::move(message)),
      headline_(format("{} #{}: {}", name_, number_, message_).toUtf8()) {
    for (const StackFrame* frame = StackFrame::innermost_; frame; frame = frame->caller_)
        frames_ += format("\n\tat {}()", frame->label_);
}

Error Error::carrying(Value payload) {
    Error error(payload.toString());
    error.payload_ = std::move(payload);
    return error;
}

Error Error::current() {
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& exception) {
        // The new Error lists the frames open at the catch, not those at the original throw.
        return {"Error", errors::foreignException, QString::fromUtf8(exception.what())};
    } catch (...) {
        return {"Error", errors::foreignException, "Unknown exception."};
    }
}

QString Error::stackText() const {
    return frames_.isEmpty() ? QString() : QString::fromUtf8(headline_) + frames_;
}

void throwNullReference() {
    throw Error("TypeError", errors::nullReference, "An empty reference was followed.");
}

} // namespace rt
