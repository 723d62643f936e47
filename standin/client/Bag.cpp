// The bag: one window with each kind of thing that a finger has trouble with.

#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "standin/client/BaseIconView.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/ScrollPanel.h"
#include "standin/client/Widgets.h"
#include "standin/client/Windows.h"

namespace standin::client {
namespace {

using rt::MouseEvent;

// The 24 rows make the list 24 × 46 = 1104 high, while its view is 280 high, so about six rows
// show at once and the rest must be scrolled to.
constexpr int rowCount = 24;
constexpr double rowHeight = 46;
constexpr int pictureCount = 6;
constexpr int loreLines = 20;

/// Follows the pointer while it is held, and then goes back to its place.
class DraggableItem final : public BaseIconView {
    void construct() override {
        BaseIconView::construct();
        setName("item");
        addEventListener(MouseEvent::MOUSE_DOWN, {this, &DraggableItem::pickUp});
    }

    // The place is noted before the drag can change it. The release is listened for on the stage,
    // not on the item, because the pointer need not be over the item when the button goes up.
    void pickUp() {
        home_ = position();
        singleton<DragManager>().isDraging = true;
        startDrag();
        service<rt::Stage>().addEventListener(MouseEvent::MOUSE_UP, {this, &DraggableItem::drop});
    }

    // A drag can be cut short when the item is taken off the stage. Without this the stage would
    // keep the listener and isDraging would stay true. A filled home_ is the sign that a drag is
    // under way.
    void leavingStage() override {
        if (home_)
            drop();
    }

    void drop() {
        service<rt::Stage>().removeEventListener(MouseEvent::MOUSE_UP, {this, &DraggableItem::drop});
        stopDrag();
        singleton<DragManager>().isDraging = false;
        // A press and release without any movement leaves no trace entry, though the rest of the
        // drop still runs.
        if (position() != home_)
            singleton<Trace>().add("drop item");
        // Emptying home_ in the same step marks the drag as over, so a later leavingStage does not
        // drop a second time.
        setPosition(*std::exchange(home_, std::nullopt));
    }

    // Filled from pickUp until drop, and empty at all other times. drop reads it unchecked, so it
    // may run only while a drag is on.
    std::optional<QPointF> home_;
};

class BagFrame final : public GameWindow {
    void construct() override {
        GameWindow::construct();
        addList();
        addFields();
        addChest();
        addButton(body(), {"minus", "−", "smallButton"}, {420, 2});
        addButton(body(), {"plus", "+", "smallButton"}, {460, 2});
        // Starts disabled, and nothing in this window enables it.
        addButton(body(), {"sell", "Vender"}, {400, 246})->set("enable", false);
    }

    void addList() {
        const auto list = body().addNew<ScrollPanel>();
        list->setName("bagList");
        rt::Sprite& rows = list->viewPort().content();
        const QString pictures = singleton<PathManager>().resourcePath() + "images/icons/";
        for (int row = 0; row < rowCount; ++row) {
            addLabel(rows, rt::format("Objeto {}", row + 1), {50, row * rowHeight + 10, 90, 24});
            addButton(rows, {rt::format("row{}", row + 1), "Usar"}, {150, row * rowHeight + 6});
        }
        // Starts at 1 because the slot of row 0 belongs to the draggable item added below, which
        // takes 1.png. Row 5, the last, puts 6.png at y = 5 × 46 + 2 = 232.
        for (int row = 1; row < pictureCount; ++row) {
            addAt(rows, make<BaseIconView>(), {4, row * rowHeight + 2})
                ->setIcon(rt::format("{}{}.png", pictures, row + 1));
        }
        addAt(rows, make<DraggableItem>(), {4, 2})->setIcon(pictures + "1.png");
        list->setSize({260, 280});
    }

    void addFields() {
        const auto amount = addInput(body(), "amount", {280, 0, 110, 24});
        amount->setRestrict("0-9");
        amount->setMaxChars(4);
        amount->setText("1");

        const auto notes = addInput(body(), "notes", {280, 40, 208, 64});
        notes->setMultiline(true);
        notes->setWordWrap(true);

        // Twenty lines at size 13 do not fit in a height of 110, so part of the text lies out of
        // view.
        const auto lore = addLabel(body(), {}, {280, 116, 208, 110}, {.size = 13});
        lore->setName("lore");
        lore->setMouseEnabled(true);
        for (int line = 1; line <= loreLines; ++line)
            lore->appendText(rt::format("Crónica de Vellmoor, día {}\n", line));
    }

    void addChest() {
        const auto chest = addStyled<rt::Sprite>(body(), "asset.client.Chest", {284, 240});
        chest->setName("chest");
        // With mouse children off, a click on the artwork has the chest itself as its target.
        // Double clicks are reported only by objects that have them enabled.
        chest->setMouseChildren(false);
        chest->setDoubleClickEnabled(true);
        // The lambda copies the type, since the loop variable is gone by the time an event
        // arrives.
        for (const char* type : {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK})
            chest->addEventListener(
                type, {this, [this, type] { singleton<Trace>().add(type + QString(" chest")); }});
    }
};

const auto registration = rt::defineClass<BagFrame, GameWindow>(codeUnit, "bag.BagFrame").constructor();

} // namespace

rt::Value openBag(rt::Domain& game) {
    return GameWindow::open(game, "bag");
}

} // namespace standin::client
