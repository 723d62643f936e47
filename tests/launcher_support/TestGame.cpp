/*
 * Registers a sprite class under the unit name "test-game" and packs a movie whose markup names
 * that class as root and lists that unit first, so the two spellings have to agree.
 */
#include "tests/launcher_support/TestGame.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "tests/support/Movies.h"

namespace test {

namespace {

constexpr int USUAL_OBJECTS = 320;

const auto registration = rt::defineClass<TestGame, rt::Sprite>("test-game", "test.TestGame").constructor();

} // namespace

void TestGame::construct() {
    addChild(scenery_);
    setScenery(USUAL_OBJECTS);
}

void TestGame::setScenery(int objects, double paintedShare) {
    const QSizeF stage = rt::Stage::nominalSize;
    scenery_->graphics()
        .clear()
        .beginFill(COLOR)
        .drawRect(0, 0, stage.width() * paintedShare, stage.height())
        .endFill();
    // The old shapes go first, so a second call sets the count instead of adding to it.
    scenery_->removeChildren();
    for (int i = 0; i < objects; ++i)
        scenery_->addNew<rt::Shape>();
}

QByteArray testGameMovie(const QString& units) {
    // With no further units the trim drops the trailing blank: "test-game " becomes "test-game".
    return packMovie(rt::format(
        R"(<movie width="1000" height="600" frameRate="25" root="test.TestGame" units="{}" minSize="1001"/>)",
        ("test-game " + units).trimmed()));
}

} // namespace test
