/*
 * Publishes the priorities, the three tests on them and the list of removable priorities under the
 * names by which they are looked up at run time.
 */
#include "framework/loader/data/LoaderPriority.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {
namespace {

// The strings are the names others use, so their spelling has to stay even if a C++ member is
// renamed. The tests are independent of each other: 0 is immediate and can be cleared, 10 and 9
// monopolize and can be cleared, and 1 is none of these.
const auto registration = rt::defineClass<LoaderPriority>(codeUnit, "com.fennick.loader.data.LoaderPriority")
                              .constant("Priority_10", LoaderPriority::Priority_10)
                              .constant("Priority_9", LoaderPriority::Priority_9)
                              .constant("Priority_8", LoaderPriority::Priority_8)
                              .constant("Priority_7", LoaderPriority::Priority_7)
                              .constant("Priority_6", LoaderPriority::Priority_6)
                              .constant("Priority_5", LoaderPriority::Priority_5)
                              .constant("Priority_4", LoaderPriority::Priority_4)
                              .constant("Priority_1", LoaderPriority::Priority_1)
                              .constant("Priority_0", LoaderPriority::Priority_0)
                              .staticMethod("isImidiatyLoader", &LoaderPriority::isImidiatyLoader)
                              .staticMethod("isMonopolizeLoader", &LoaderPriority::isMonopolizeLoader)
                              .staticMethod("isCanClearLoader", &LoaderPriority::isCanClearLoader)
                              .staticField("canRemoveList", &LoaderPriority::canRemoveList);

} // namespace
} // namespace framework
