/*
 * Builds layout rules from comma-separated texts, as styles hold them, and checks the rectangles
 * and positions they give for known sizes.
 */
#include "framework/geom/InnerRectangle.h"
#include "framework/geom/OuterRectPos.h"
#include "framework/ui/ComponentFactory.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

struct LayoutRules : test::FrameworkTest {
    rt::Value rule(const char* className, const char* numbers) {
        return singleton<ClassUtils>().CreatInstance(className, ComponentFactory::asArguments(numbers));
    }
};

TEST_F(LayoutRules, ComeFromStyleTextsAndKeepTheirQuirks) {
    // Four numbers are margins: 101 - 10 - 10 = 81 wide and 60 - 5 - 5 = 50 high. A fifth of -1
    // turns them outwards: 101 + 20 = 121. In the third case 3.9 counts as 3: (101 - 20) / 2 + 3 =
    // 43.5.
    const std::pair<const char*, QRectF> cases[] = {
        {"10, 10, 5, 5", {10, 5, 81, 50}},  {"10,10,5,5,-1", {-10, -5, 121, 70}},
        {"20,8,x,3.9,9", {43.5, 0, 20, 8}}, {"0,5,20,10,12", {76, 20, 20, 10}},
        {"1,2,3,-12,18", {1, 2, 98, 12}},   {"1,2,3,4,6", {}},
    };
    for (const auto& [numbers, expected] : cases)
        EXPECT_EQ(rule(ClassUtils::INNERRECTANGLE, numbers).as<InnerRectangle>()->getInnerRect(101, 60),
                  expected);
    // Centred across, then shifted by 4: (101 - 50) / 2 + 4 = 29.5.
    EXPECT_EQ(rule(ClassUtils::OUTTERRECPOS, "4,8,1").as<OuterRectPos>()->getPos(50, 20, 101, 300),
              QPointF(29.5, 8));
}

TEST_F(LayoutRules, RefuseTheWrongCountOfNumbers) {
    // Inner rules take four or five numbers, outer ones exactly three.
    EXPECT_THROW(rule(ClassUtils::INNERRECTANGLE, "1,2,3"), rt::Error);
    EXPECT_THROW(rule(ClassUtils::INNERRECTANGLE, "1,2,3,4,5,6"), rt::Error);
    EXPECT_THROW(rule(ClassUtils::OUTTERRECPOS, "1,2"), rt::Error);
}

} // namespace
} // namespace framework
