/*
 * Supplies the art, the style sheet and the window that the tests with real input share. Three
 * small bitmaps are registered as classes in the code unit of the style tests, and the sheet
 * refers to them by name. The constructor readies the stage, the tips and the styles; after that,
 * openWindow and count attach listeners that fill responses and heard for the tests to read.
 */
#include "tests/framework/ui/Showroom.h"

#include "framework/ui/ShowTipManager.h"

namespace test {

namespace {

constexpr unsigned opaque = 0xFF000000;

// Nine cells of 10 by 10, matching the sheet's grid 10,10,20,20. The fills overlap, so their order
// matters: the corner colour covers everything, two edge bands form a cross over it, and the panel
// colour goes last because both bands cover the middle cell.
struct PanelArt final : rt::BitmapData {
    PanelArt() : BitmapData(30, 30, true, opaque | Showroom::cornerColor) {
        fillRect({10, 0, 10, 30}, opaque | Showroom::edgeColor);
        fillRect({0, 10, 30, 10}, opaque | Showroom::edgeColor);
        fillRect({10, 10, 10, 10}, opaque | Showroom::panelColor);
    }
};

struct KeyArt final : rt::BitmapData {
    KeyArt() : BitmapData(80, 40, true, opaque | Showroom::keyColor) {}
};

/// A red diamond, whose corners are clear.
struct GemArt final : rt::BitmapData {
    GemArt() : BitmapData(20, 20, true, 0) {
        for (int y = 0; y < 20; ++y) {
            // The inset falls from 9 to 0 and rises again: rows 0 and 19 are 2 pixels wide, rows 9
            // and 10 the full 20.
            const int inset = y < 10 ? 9 - y : y - 10;
            fillRect(QRect(inset, y, 20 - 2 * inset, 1), 0xFFD02020);
        }
    }
};

// Namespace constants are initialised before a test runs, so the classes are on record when the
// fixture's constructor defines the unit. The names must match those in the sheet.
const auto panel = rt::defineClass<PanelArt, rt::BitmapData>(StyleTest::unit, "art.Panel").constructor();
const auto key = rt::defineClass<KeyArt, rt::BitmapData>(StyleTest::unit, "art.Key").constructor();
const auto gem = rt::defineClass<GemArt, rt::BitmapData>(StyleTest::unit, "art.Gem").constructor();

// Each matrix row ends in an offset, so light adds 32 to red, green and blue, dark takes 32 away,
// and gray copies green into all three. The key colour 0x306090 thus becomes 0x5080B0, 0x104070 or
// 0x606060. A button's filterString lists one filter for each frame, with null for none.
constexpr const char* styleSheet = R"(
<sets>
  <set stylename="light" type="runtime.ColorMatrixFilter" args="1,0,0,0,32, 0,1,0,0,32, 0,0,1,0,32, 0,0,0,1,0"/>
  <set stylename="dark" type="runtime.ColorMatrixFilter" args="1,0,0,0,-32, 0,1,0,0,-32, 0,0,1,0,-32, 0,0,0,1,0"/>
  <set stylename="gray" type="runtime.ColorMatrixFilter" args="0,1,0,0,0, 0,1,0,0,0, 0,1,0,0,0, 0,0,0,1,0"/>
  <set stylename="outline" type="runtime.GlowFilter" args="0x000000,1,4,4,6"/>
  <set stylename="plain" type="runtime.TextFormat" args="Arial,16,0xFFFFFF,true"/>
  <set stylename="hot" type="runtime.TextFormat" args="Arial,16,0xFFFF00,true"/>
</sets>
<components>
  <component stylename="panel" classname="com.fennick.ui.image.ScaleBitmapImage" resourceLink="art.Panel"
             scaleGridString="10,10,20,20" width="30" height="30"/>
  <component stylename="label" classname="com.fennick.ui.text.FilterFrameText" textFormatStyle="plain,hot,hot,plain"
             filterString="outline"/>
  <component stylename="input" parentStyle="label" type="input" autoSize="none" width="160" height="24"
             border="true" borderColor="0xFFFFFF"/>
  <component stylename="button" classname="com.fennick.ui.controls.BaseButton" backStyle="art.Key"
             filterString="null,light,dark,gray"/>
  <component stylename="repeater" parentStyle="button" pressEnable="true"/>
  <component stylename="debounced" parentStyle="button" delayClick="true"/>
  <component stylename="gem" parentStyle="button" backStyle="art.Gem" transparentEnable="true"/>
  <component stylename="textButton" parentStyle="button" classname="com.fennick.ui.controls.AbstractTextButton"
             textStyle="label" text="Accept" backgoundInnerRectString="20,10,6,4,-1"/>
  <component stylename="iconButton" parentStyle="button" classname="com.fennick.ui.controls.IconButton"
             iconStyle="art.Gem" iconInnerRectString="4,30,5,10,13"/>
  <component stylename="tipped" parentStyle="iconButton" tipStyle="test.Bubble" tipData="A gem"
             tipDirctions="0,2" tipGapV="5" tipGapH="8" isFollowMouse="false"/>
  <component stylename="close" parentStyle="button" backStyle="art.Gem"/>
  <component stylename="window" classname="com.fennick.ui.controls.Frame" width="400" height="300"
             backStyle="panel" containerX="30" containerY="60"
             titleStyle="label" titleText="Showroom" titleOuterRectPosString="0,14,1"
             closestyle="close" closeInnerRectString="20,14,14,20,14"
             moveInnerRectString="0,0,0,44,1" moveEnable="true" escEnable="true" enterEnable="true"/>
</components>
)";

} // namespace

Showroom::Showroom() {
    // On white, the opacity of a black background can be read straight from the colour on screen.
    // The base constructor has already set up the layers by now.
    stage().setColor(0xFFFFFF);
    singleton<framework::ShowTipManager>().setup();
    addStyles(styleSheet);
}

rt::Ref<framework::Frame> Showroom::openWindow() {
    using framework::FrameEvent;
    using framework::LayerManager;
    const auto window = create<framework::Frame>("window");
    // Attached before the window reaches its layer, so that no response is missed.
    window->addEventListener(FrameEvent::RESPONSE, {rig.observer(), [this](FrameEvent& event) {
                                                        responses.push_back(event.responseCode);
                                                    }});
    layers().addToLayer(window, LayerManager::GAME_DYNAMIC_LAYER,
                        {.center = true, .blockBackgound = LayerManager::BLCAK_BLOCKGOUND});
    return window;
}

void Showroom::count(rt::EventDispatcher& source, const char* type) {
    // Every call adds to the same counter, so a test that counts two sources gets their sum.
    source.addEventListener(type, {rig.observer(), [this] { ++heard; }});
}

} // namespace test
