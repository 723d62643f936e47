/*
 * Exposes the avatar header table as a static field of the registered class; DomainResourceLoad
 * fills it through the singleton.
 */
#include "framework/loader/LoaderHeaderList.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {
namespace {

const auto registration = rt::defineClass<LoaderHeaderList>(codeUnit, "com.fennick.loader.LoaderHeaderList")
                              .staticField("avatarShowNamePos", &LoaderHeaderList::avatarShowNamePos);

} // namespace
} // namespace framework
