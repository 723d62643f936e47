// The panels around the edge of the screen, but for the chat bar.

#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/Widgets.h"

namespace standin::client {
namespace {

// Shared by the map bar and the task bar, which both sit this far from the right edge and so line
// up.
constexpr double mapBarWidth = 173;

/// Has the button that hides the other players.
class SmallMapBar final : public Bar {
    void construct() override {
        drawPanel(*this, {0, 6, mapBarWidth - 6, 150});
        addStyled(*this, "asset.client.Minimap", {8, 14});
        // The state is read at the moment of the click, so the button toggles correctly even after
        // a SHOW_PLAYER_VIEW event has changed it.
        addButton(*this, {"players", "Jugadores"}, {40, 120},
                  [this] { hideOthers(!singleton<SharedManager>().hideOthers); });
        // The event's value is taken as it comes: true hides the other players, false shows them.
        singleton<NotificationManager>().addEventListener(
            NotificationEvent::SHOW_PLAYER_VIEW,
            {this, [this](NotificationEvent& event) { hideOthers(event.data.toBool()); }});
    }

    void layOut(QSizeF stage) override { setX(stage.width() - mapBarWidth); }

    // Both the button and the notification end here. The shared flag is written before the event
    // goes out, so a listener that reads the flag sees the new state.
    void hideOthers(bool hide) {
        singleton<SharedManager>().hideOthers = hide;
        singleton<NotificationManager>().dispatch<NotificationEvent>(NotificationEvent::HIDE_OTHERS, hide);
    }
};

/// A button for each thing that the client can start.
class MainToolBar final : public Bar {
    struct Tool {
        const char* name;
        const char* text;
        std::function<void(rt::Domain&)> command;
    };

    static constexpr double pitch = 94;

    // Buttons are 94 apart, at x = 8, 102 and so on up to 666 for the eighth. A new entry in the
    // table needs no other change here, as the panel and the bar's place follow from it.
    void construct() override {
        const Tool tools[] = {
            {"bag", "Bolsa", openBag},
            {"privateChat", "Susurro", openPrivateChat},
            {"guildChat", "Gremio", openGuildChat},
            {"quickTime", "Flechas", startQuickTime},
            {"hamsters", "Topos", startHamsters},
            {"battle", "Combate", startBattle},
            {"worldMap", "Mundo", toggleWorldMap},
            {"settings", "Ajustes", openSettings},
        };
        double x = 8;
        for (const Tool& tool : tools) {
            // The command is copied into the lambda because the table is a local array that is
            // gone when construct returns.
            addButton(*this, {tool.name, tool.text}, {x, 8}, [this, run = tool.command] { run(domain()); });
            x += pitch;
        }
        // Drawn after the loop because its width depends on where x stopped: with eight tools x
        // ends at 760 and the panel is 762 wide.
        drawPanel(*this, {0, 0, x + 2, 46});
    }

    // Uses the measured width, so the bar keeps its gap of 6 to the right edge however many tools
    // it holds.
    void layOut(QSizeF stage) override { setPosition(stage.width() - width() - 6, stage.height() - 52); }
};

// Adds nothing to a Sprite. It is a type of its own so that it can be registered under its own
// class name below.
struct SimpleTileList final : rt::Sprite {};

/// An event's icon, which opens a window.
class MovieButton final : public rt::Sprite {
    // With mouse children off, the button and not the medal inside it is the target of the click.
    void construct() override {
        setButtonMode(true);
        setMouseChildren(false);
        addStyled(*this, "asset.client.Medal");
        addEventListener(rt::MouseEvent::CLICK, {this, [this] { openBag(domain()); }});
    }
};

// The icons stand at 0, 54, 108 and 162 and are named event1 to event4. The news and tutorial
// buttons continue the same pitch at 216 and 270, so changing eventCount moves them along.
class TopToolsBar final : public Bar {
    static constexpr int eventCount = 4;
    static constexpr double pitch = 54;

    void construct() override {
        const auto events = addNew<SimpleTileList>();
        for (int index = 0; index < eventCount; ++index)
            addAt(*events, make<MovieButton>(), {index * pitch, 0})
                ->setName(rt::format("event{}", index + 1));
        addButton(*this, {.name = "news", .style = "iconButton"}, {eventCount * pitch, 0},
                  [this] { openWelcome(domain()); });
        addButton(*this, {.name = "tutorial", .style = "iconButton"}, {(eventCount + 1) * pitch, 0},
                  [this] { showTutorial(domain()); });
    }

    // The distance from the right is fixed rather than measured, so a change to the number of
    // icons calls for a new offset here.
    void layOut(QSizeF stage) override { setPosition(stage.width() - 566, 15); }
};

class TaskTraceBar final : public Bar {
public:
    rt::Ref<rt::Sprite> taskTraceView;
    rt::Ref<rt::Sprite> openTipView;

private:
    // The tip button is a child of the bar, not of taskTraceView, so hiding that view leaves the
    // button visible, and the reverse.
    void construct() override {
        taskTraceView = addNew<rt::Sprite>();
        drawPanel(*taskTraceView, {0, 0, mapBarWidth - 6, 96}, 0.7);
        addLabel(*taskTraceView, "Lomarine", {8, 4, 150, 22}, {.color = colors::gold, .bold = true});
        addLabel(*taskTraceView, "Abre la bolsa\nCaza tres topos\nGana un combate", {8, 28, 150, 64},
                 {.size = 13});
        openTipView = addButton(*this, {"taskTip", "?", "smallButton"}, {138, 5});
    }

    // The map bar's panel ends at y = 6 + 150 = 156, so 166 leaves a gap of 10 below it.
    void layOut(QSizeF stage) override { setPosition(stage.width() - mapBarWidth, 166); }
};

class QueueBar final : public Bar {
    // The buttons stand at y = 8, 44 and 80. Each notice serves as both name and label, and no
    // command is attached.
    void construct() override {
        drawPanel(*this, {0, 0, 100, 118}, 0.7);
        double y = 8;
        for (const char* notice : {"Ilvassa", "Durnish", "Caelthe"}) {
            addButton(*this, {notice, notice}, {6, y});
            y += 36;
        }
    }

    // A quarter of the way down at any stage size: 150 on a stage 600 high.
    void layOut(QSizeF stage) override { setPosition(6, stage.height() / 4); }
};

// These constants exist for the effect of their initialisers, which register the classes under the
// given names during static initialisation. Nothing here reads them afterwards.
const auto mapClass = rt::defineClass<SmallMapBar, rt::Sprite>(codeUnit, "mainBar.SmallMapBar");
const auto toolsClass = rt::defineClass<MainToolBar, rt::Sprite>(codeUnit, "ui.maintoolbar.MainToolBar");
const auto queueClass = rt::defineClass<QueueBar, rt::Sprite>(codeUnit, "ui.queuebar.QueueBar");
const auto buttonClass =
    rt::defineClass<MovieButton, rt::Sprite>(codeUnit, "dravik.view.component.MovieButton");
const auto tilesClass =
    rt::defineClass<SimpleTileList, rt::Sprite>(codeUnit, "com.fennick.ui.controls.container.SimpleTileList");

// The instance property reads from Shown, so script sees the bar that was put on screen rather
// than making another.
const auto topClass = rt::defineClass<TopToolsBar, rt::Sprite>(codeUnit, "ui.toptoolbar.TopToolsBar")
                          .staticProperty("instance", &Shown<TopToolsBar>::instance)
                          .method("show", &Bar::show);

const auto tasksClass = rt::defineClass<TaskTraceBar, rt::Sprite>(codeUnit, "ui.tasktracebar.TaskTraceBar")
                            .staticProperty("instance", &Shown<TaskTraceBar>::instance)
                            .field("taskTraceView", &TaskTraceBar::taskTraceView)
                            .field("openTipView", &TaskTraceBar::openTipView)
                            .method("show", &Bar::show);

} // namespace

// The chat bar comes last and through its own function, because that also puts the greeting into
// the chat model before the bar is made.
void showBars(rt::Domain& game) {
    showOnLayer<SmallMapBar>(game);
    showOnLayer<MainToolBar>(game);
    showOnLayer<TopToolsBar>(game);
    showOnLayer<TaskTraceBar>(game);
    showOnLayer<QueueBar>(game);
    showChatBar(game);
}

} // namespace standin::client
