/*
 * Registers the event with its constructor's arguments in the order type, record, content;
 * `COMPLETE` is inherited from `rt::Event`, and `info` can be read but not assigned.
 */
#include "framework/loaderii/LoaderEventII.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {
namespace {

const auto registration =
    rt::defineClass<LoaderEventII, rt::Event>(codeUnit, "com.fennick.loaderii.LoaderEventII")
        .constructor<QString, rt::Ref<LoaderInfo>, rt::Value>()
        .constant("COMPLETE", LoaderEventII::COMPLETE)
        .constant("LOAD_ERROR", LoaderEventII::LOAD_ERROR)
        .constant("PROGRESS", LoaderEventII::PROGRESS)
        .property("info", &LoaderEventII::info)
        .field("data", &LoaderEventII::data);

} // namespace
} // namespace framework
