/*
 * Checks that ClassUtils builds an instance from a class name with up to thirteen arguments, and
 * that an undefined name makes creation throw but only makes the bitmap query answer false.
 */
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using ClassUtilsTest = test::FrameworkTest;

TEST_F(ClassUtilsTest, CreatesDefinedClassesWithUpToThirteenArguments) {
    const auto& classes = singleton<ClassUtils>();
    EXPECT_EQ(classes.CreatInstance(ClassUtils::RECTANGLE, rt::Arguments(13, 4))->get("width"), 4);
    EXPECT_THROW(classes.CreatInstance(ClassUtils::RECTANGLE, rt::Arguments(14, 4)), rt::Error);
    EXPECT_THROW(classes.CreatInstance("no.Such"), rt::Error);
    EXPECT_FALSE(classes.classIsBitmapData("no.Such"));
    EXPECT_FALSE(classes.classIsBitmapData(ClassUtils::RECTANGLE));
}

} // namespace
} // namespace framework
