/*
 * Registers LoaderContext by name, with allowsCode as its one registered field.
 */
#include "runtime/movie/LoaderContext.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration = defineClass<LoaderContext>(runtimeUnit, "runtime.LoaderContext")
                              .field("allowsCode", &LoaderContext::allowsCode);
}

} // namespace rt
