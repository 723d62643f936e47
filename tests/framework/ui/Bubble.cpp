/*
 * Registers Bubble under the class name by which styles create it.
 */
#include "tests/framework/ui/Bubble.h"

#include "tests/framework/ui/StyleTest.h"

namespace test {

namespace {
const auto registration = rt::defineClass<Bubble, rt::Sprite>(StyleTest::unit, "test.Bubble").constructor();
}

} // namespace test
