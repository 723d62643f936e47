/*
 * The constructor is private and chooses PlainData, so create is the way to make a Function, and
 * the result belongs to no domain.
 */
#include "runtime/core/Function.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration = defineClass<Function, Object>(runtimeUnit, "runtime.Function");
}

Ref<Function> Function::create(Body body) {
    return Ref<Function>::adopt(new Function(std::move(body)));
}

} // namespace rt
