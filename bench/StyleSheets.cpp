// What a hostile style sheet costs beside a plain one of the same size. Each sheet is added to a fresh game,
// every style that it names is made and put on the stage, and the stage is painted once.
//
// style_parents: a chain of parents whose every style adds an attribute of its own, over the same styles
// without parents.
// style_parents_edited: a chain of parents made style by style with an edit of an element elsewhere between
// every two makes, over the same chain made without.
// filter_sets: a text field that shows every one of many filter sets at once, over one that shows three of
// them.

#include "bench/Ratio.h"
#include "framework/CodeUnit.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/LayerManager.h"
#include "framework/utils/ClassUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tests/support/Rig.h"

namespace bench {
namespace {

constexpr int CHAINED_STYLES = 2000;
constexpr int EDITED_CHAIN = 4000;
constexpr int FILTER_SETS = 333;
constexpr int FEW_FILTER_SETS = 3;

/// A game with the framework set up as the loader sets it up, showing one sheet.
class StyledGame {
public:
    explicit StyledGame(const QString& sheet) {
        rig_.domain().defineUnit(framework::codeUnit);
        singleton<framework::ClassUtils>().uiSourceDomain = &rig_.domain();
        auto& stage = rig_.service<rt::Stage>();
        stage.setScaleMode(rt::StageScaleMode::NoScale);
        stage.setAlign(rt::StageAlign::TopLeft);
        singleton<framework::StageReferance>().setup(&stage);
        singleton<framework::LayerManager>().setup(&stage);
        singleton<framework::ComponentFactory>().setup(*rt::Xml::parse(sheet));
    }

    /// With `between` run before each make.
    void showEveryStyle(const std::function<void()>& between = {}) {
        auto& factory = singleton<framework::ComponentFactory>();
        const auto sets = factory.model().loadedComponentSet();
        for (const QString& set : sets->keys()) {
            for (const QString& stylename : sets->value(set).as<rt::Dictionary>()->keys()) {
                if (between)
                    between();
                try {
                    if (const auto display = factory.creat(stylename).as<rt::DisplayObject>())
                        singleton<framework::LayerManager>().addToLayer(
                            display, framework::LayerManager::GAME_BASE_LAYER);
                } catch (const rt::Error&) {
                    // A style that cannot be made costs its error, as it does in the game.
                }
            }
        }
        rt::Renderer(rig_.service<rt::Stage>()).render();
    }

private:
    template <class T>
    T& singleton() {
        return rig_.domain().singleton<T>();
    }

    test::Rig rig_;
};

/// The sheet's set-up and the game's end are not timed.
Workload showing(const QString& sheet, bool editElsewhere = false) {
    return [sheet, editElsewhere](benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            auto game = std::make_unique<StyledGame>(sheet);
            const auto elsewhere = rt::Xml::parse("<config><item/></config>")->child("item");
            int edits = 0;
            state.ResumeTiming();
            if (editElsewhere)
                game->showEveryStyle([&] { elsewhere->setAttribute("edit", rt::toText(++edits)); });
            else
                game->showEveryStyle();
            state.PauseTiming();
            game.reset();
            state.ResumeTiming();
        }
    };
}

QString chainOfStyles(bool withParents) {
    QString sheet = "<style name='chain'>";
    for (int style = 0; style < CHAINED_STYLES; ++style) {
        const QString parent = withParents ? rt::format(R"(parentStyle="s{}")", style + 1) : QString();
        sheet +=
            rt::format(R"(<component stylename="s{}" {} classname="com.fennick.ui.core.Component" a{}="1"/>)",
                       style, parent, style);
    }
    return sheet + "</style>";
}

/// Each style's parent is the next; the last one has the class. Every style has its own width.
QString chainOfWidths(int length) {
    QString sheet = "<style name='widths'>";
    for (int style = 0; style < length; ++style)
        sheet += rt::format(R"(<component stylename="s{}" parentStyle="s{}" width="{}"/>)", style, style + 1,
                            style);
    sheet += rt::format(
        R"(<component stylename="s{}" classname="com.fennick.ui.core.Component" height="3"/>)", length);
    return sheet + "</style>";
}

QString textWithFilters(int shown) {
    QString sheet = "<style name='filters'>";
    QStringList names;
    for (int set = 0; set < FILTER_SETS; ++set) {
        sheet +=
            rt::format(R"(<set stylename="f{}" type="runtime.GlowFilter" args="0xff0000,1,4,4,2"/>)", set);
        if (set < shown)
            names << rt::format("f{}", set);
    }
    sheet += rt::format(R"(<component stylename="text" classname="com.fennick.ui.text.FilterFrameText"
                                      text="Filtered" filterString="{}"/>)",
                        names.join(u'|'));
    return sheet + "</style>";
}

const Ratio styleParents("style_parents", showing(chainOfStyles(true)), showing(chainOfStyles(false)));
const Ratio styleParentsEdited("style_parents_edited", showing(chainOfWidths(EDITED_CHAIN), true),
                               showing(chainOfWidths(EDITED_CHAIN)));
const Ratio filterSets("filter_sets", showing(textWithFilters(FILTER_SETS)),
                       showing(textWithFilters(FEW_FILTER_SETS)));

} // namespace
} // namespace bench
