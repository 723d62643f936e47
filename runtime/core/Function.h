#pragma once

#include "runtime/core/Object.h"

namespace rt {

/// A function as a Value. `toValue` makes one of any Callback.
class Function final : public Object {
public:
    using Body = std::function<Value(const Arguments&)>;

    static Ref<Function> create(Body body);

    Value invoke(const Arguments& arguments = {}) const { return body_(arguments); }

private:
    explicit Function(Body body) : Object(PlainData{}), body_(std::move(body)) {}

    Body body_;
};

} // namespace rt
