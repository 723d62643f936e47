/*
 * Checks how ObjectUtils disposes of a mixed display tree, encodes values as XML attributes, sets
 * visibility and copies properties.
 */
#include "framework/utils/ObjectUtils.h"
#include "framework/geom/InnerRectangle.h"
#include "framework/ui/core/Component.h"
#include "runtime/core/Convert.h"
#include "runtime/display/Bitmap.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using ObjectUtilities = test::FrameworkTest;

TEST_F(ObjectUtilities, EachKindIsDisposedOfInItsOwnWay) {
    const auto holder = rig.make<Component>();
    const auto pixels = rig.make<rt::BitmapData>(2, 2);
    const auto part = holder->addNew<Component>();
    const auto clip = holder->addNew<rt::MovieClip>();
    const auto scripted = holder->addNew<rt::MovieClip>();
    holder->addNew<rt::Bitmap>(pixels);
    bool ownDisposeRan = false;
    scripted->set("dispose",
                  rt::toValue(rt::Callback<void()>(rig.observer(), [&] { ownDisposeRan = true; })));
    // Playing first lets the isPlaying check below show that disposal stopped the clip.
    clip->play();

    ObjectUtils::disposeObject(holder);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_TRUE(part->isDie);
    EXPECT_TRUE(pixels->isDisposed());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(ownDisposeRan);
}

TEST_F(ObjectUtilities, AnEncodedValueCannotInjectAnAttribute) {
    const QString hostile = "x\" admin=\"1\" <&amp;\r\n\t";
    // The quote, angle bracket, ready-made entity and line breaks must all come back unchanged
    // inside one attribute. The list value yields no attribute.
    const auto element = ObjectUtils::encode(
        "item", *rt::Dictionary::create({{"name", hostile}, {"list", rt::List::create()}}));
    EXPECT_THAT(element->attributes(), testing::ElementsAre(rt::Xml::Attribute{"name", hostile}));
}

TEST_F(ObjectUtilities, VisibilityTakesAnyNumberOfObjectsByName) {
    const auto first = rig.make<Component>();
    const auto second = rig.make<Component>();
    // Goes through the class definition by name, with the flag first and the objects after it.
    classNamed("com.fennick.utils.ObjectUtils").call("modifyVisibility", {false, first, second});
    EXPECT_FALSE(first->visible() || second->visible());
}

TEST_F(ObjectUtilities, OnlyFieldsThatBothSidesHaveAreCopied) {
    const auto copy = rt::Dictionary::create({{"para2", 0}});
    ObjectUtils::copyProperties(*copy, *rig.make<InnerRectangle>(1, 2, 3, 4));
    // The source's para2, 2, replaces the 0. The rectangle's other fields are not added, because
    // the target lacks them.
    EXPECT_EQ(copy->entries(), (rt::Dictionary::Entries{{"para2", 2}}));
}

} // namespace
} // namespace framework
