// The chat: its model, the bar at the bottom left and the two chat windows. Messages go nowhere else.

#include "runtime/core/DefineClass.h"
#include "runtime/input/KeyboardEvent.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/ScrollPanel.h"
#include "standin/client/Widgets.h"
#include "standin/client/Windows.h"

namespace standin::client {
namespace {

// The oldest message gives way when one more arrives at this length.
constexpr int longestHistory = 60;
constexpr int longestMessage = 120;

struct ChatChannel final : rt::Object {
    enum Number { World = 1, Guild = 2, Private = 3, System = 8 };

    struct Look {
        QString name;
        unsigned color = colors::text;
    };

    // The table is built on the first call and shared after that. A number that is not in it, such
    // as 5, gives an empty name and the default text colour.
    static Look lookOf(int channel) {
        static const QHash<int, Look> looks{{World, {"Mundo", 0x8FD3FF}},
                                            {Guild, {"Gremio", 0x9BE58A}},
                                            {Private, {"Privado", 0xF2A0E0}},
                                            {System, {"Sistema", colors::gold}}};
        return looks.value(channel);
    }
};

struct ChatData final : rt::Object {
    int channel = 0;
    QString senderName;
    /// Markup.
    QString msg;

    // The sender's name is escaped here, while msg goes in as it is because it already holds
    // markup. The colour is written in the form that HTML expects: 0x8FD3FF becomes #8fd3ff.
    QString asLine() const {
        const auto look = ChatChannel::lookOf(channel);
        return rt::format("<font color='{}'>[{}] {}:</font> {}", QColor(look.color).name(), look.name,
                          senderName.toHtmlEscaped(), msg);
    }
};

/// Dispatches "change" for each message.
struct ChatModel final : rt::EventDispatcher {
    rt::Ref<rt::List> allChats = rt::List::create();
    int currentInChannel = ChatChannel::World;

    // With 60 messages stored, the first is erased before the new one is added, so the count stays
    // at 60. The event goes out last because its listener reads the whole list again. Takes msg as
    // markup, unlike say.
    void addChat(const rt::Ref<ChatData>& chat) {
        auto& chats = allChats->items();
        if (chats.size() == longestHistory)
            chats.erase(chats.begin());
        chats.emplace_back(chat);
        dispatch(rt::Event::CHANGE);
    }

    // For plain text: it is escaped here, once, so that characters such as < show as typed. Text
    // that already contains markup has to go through addChat instead.
    void say(int channel, const QString& sender, const QString& text) {
        const auto chat = make<ChatData>();
        chat->channel = channel;
        chat->senderName = sender;
        chat->msg = text.toHtmlEscaped();
        addChat(chat);
    }
};

// Holds no state. It only leads script to the domain's single ChatModel.
struct ChatManager final : rt::Object {
    ChatModel& model() const { return singleton<ChatModel>(); }
};

/// An input that Enter sends and empties. Without a channel it speaks in the model's current one.
rt::Ref<rt::TextField> addChatInput(rt::Sprite& parent, const QString& name, const QRectF& box,
                                    std::optional<int> channel = {}) {
    const auto input = addInput(parent, name, box);
    input->setMaxChars(longestMessage);
    // Holds the field by plain pointer because the listener sits on that same field. A counted
    // reference would have the field keep itself alive.
    const auto onKey = [field = input.get(), channel](rt::KeyboardEvent& event) {
        // Trimming means that an input of spaces alone counts as empty: Enter then sends nothing
        // and leaves the spaces in place.
        const QString text = field->text().trimmed();
        if (event.keyCode() != rt::keys::ENTER || text.isEmpty())
            return;
        auto& model = field->singleton<ChatModel>();
        // The current channel is looked up at each press of Enter, not when the input is made, so
        // a change of channel applies from the next message.
        model.say(channel.value_or(model.currentInChannel), "Tú", text);
        field->singleton<Trace>().add("chat " + text);
        field->setText({});
    };
    input->addEventListener(rt::KeyboardEvent::KEY_DOWN, {input.get(), onKey});
    return input;
}

struct ChatInputViewII final : rt::Sprite {
    rt::Ref<rt::TextField> inputText;

    void construct() override { inputText = addChatInput(*this, "chatInput", {0, 0, 270, 22}); }
};

/// Its origin is the stage's bottom left corner.
class ChatBar final : public Bar {
public:
    rt::Ref<ChatInputViewII> chatInputView;
    rt::Ref<ScrollPanel> chatOutPutView;
    rt::Ref<rt::Sprite> upBtn;

private:
    static constexpr double width = 340;
    // Negative because y = 0 is the bottom edge of the stage and everything in the bar is placed
    // upwards from there.
    static constexpr double inputTop = -28;
    static constexpr double historyStep = 30;
    static constexpr double leastHistory = 90;
    static constexpr double mostHistory = 180;

    // The closing refresh draws the panel for the first time and shows messages that were in the
    // model before the bar existed, since no event will announce those.
    void construct() override {
        chatOutPutView = addNew<ScrollPanel>();
        history_ = addLabel(chatOutPutView->viewPort().content(), {}, {0, 0, width - 22, 20}, {.size = 13});
        // Lets the field grow with its text, so that the scroll panel around it has the full
        // height to scroll through.
        history_->setAutoSize(rt::TextAutoSize::Left);
        chatInputView = addAt(*this, make<ChatInputViewII>(), {6, inputTop});
        upBtn =
            addButton(*this, {"upBtn", "+", "smallButton"}, {286, inputTop}, [this] { grow(historyStep); });
        addButton(*this, {"downBtn", "−", "smallButton"}, {312, inputTop}, [this] { grow(-historyStep); });
        singleton<ChatModel>().addEventListener(rt::Event::CHANGE, {this, &ChatBar::refresh});
        refresh();
    }

    // Only y follows the stage. The bar stays at the left edge, and its children need no new
    // places because they are relative to the bottom.
    void layOut(QSizeF stage) override { setY(stage.height()); }

    // From 90, three presses of + give 120, 150 and 180. Further presses stay at 180, just as −
    // stops at 90.
    void grow(double step) {
        historyHeight_ = std::clamp(historyHeight_ + step, leastHistory, mostHistory);
        refresh();
    }

    // Rebuilds the whole text and the panel from the model each time, for new messages and new
    // heights alike. That stays cheap because the history is short.
    void refresh() {
        QStringList lines;
        for (const rt::Value& chat : singleton<ChatModel>().allChats->items())
            lines << chat.as<ChatData>()->asLine();
        history_->setHtmlText(lines.join("<br>"));

        // At the least height of 90, top is −28 − 6 − 90 = −124. The panel then runs from −130
        // with a height of 130, which ends exactly at the stage's bottom edge.
        const double top = inputTop - 6 - historyHeight_;
        // The panel is drawn again on every refresh. Without clearing, each drawing would pile up
        // on the last, and a taller one would remain after the history shrinks.
        graphics().clear();
        drawPanel(*this, {0, top - 6, width, 6 - top}, 0.7);
        chatOutPutView->setPosition(6, top);
        chatOutPutView->setSize({width - 12, historyHeight_});
        // Has to come after the new text and size, as both decide where the end is. It also means
        // that a new message takes a reader who had scrolled up back to the bottom.
        chatOutPutView->scrollToEnd();
    }

    rt::Ref<rt::TextField> history_;
    double historyHeight_ = leastHistory;
};

// The channel is a template argument, so each channel's window is a separate type and can be
// registered under its own class name. The window keeps no history: what is typed goes into the
// shared model and appears in the chat bar.
template <ChatChannel::Number channel>
class ChatFrame final : public GameWindow {
    void construct() override {
        GameWindow::construct();
        addLabel(body(), "Escribe un mensaje y pulsa Intro.", {0, 0, 328, 24});
        addChatInput(body(), "windowChatInput", {0, 40, 328, 24}, channel);
    }
};

// Both methods accept any number, with the same fallback for unknown ones as lookOf.
const auto channelClass =
    rt::defineClass<ChatChannel>(codeUnit, "chat.datas.ChatChannel")
        .staticMethod("getChatChannelName", [](int channel) { return ChatChannel::lookOf(channel).name; })
        .staticMethod("getChatChannelColoer", [](int channel) { return ChatChannel::lookOf(channel).color; });

// Script can create a message, fill in these fields and pass it to addChat. It must then escape
// msg itself where the text is not meant as markup.
const auto dataClass = rt::defineClass<ChatData>(codeUnit, "chat.datas.ChatData")
                           .constructor()
                           .field("channel", &ChatData::channel)
                           .field("senderName", &ChatData::senderName)
                           .field("msg", &ChatData::msg);

const auto modelClass = rt::defineClass<ChatModel, rt::EventDispatcher>(codeUnit, "chat.ChatModel")
                            .field("allChats", &ChatModel::allChats)
                            .field("currentInChannel", &ChatModel::currentInChannel)
                            .method("addChat", &ChatModel::addChat);

const auto managerClass = rt::defineClass<ChatManager>(codeUnit, "chat.ChatManager")
                              .singleton("instance")
                              .property("model", &ChatManager::model);

const auto inputClass = rt::defineClass<ChatInputViewII, rt::Sprite>(codeUnit, "chat.view.ChatInputViewII")
                            .field("inputText", &ChatInputViewII::inputText);

const auto barClass = rt::defineClass<ChatBar, rt::Sprite>(codeUnit, "mainBar.ChatBar")
                          .staticProperty("instance", &Shown<ChatBar>::instance)
                          .field("chatInputView", &ChatBar::chatInputView)
                          .field("chatOutPutView", &ChatBar::chatOutPutView)
                          .field("upBtn", &ChatBar::upBtn)
                          .method("show", &Bar::show);

const auto privateClass =
    rt::defineClass<ChatFrame<ChatChannel::Private>, GameWindow>(codeUnit, "im.IMFrame").constructor();
const auto guildClass =
    rt::defineClass<ChatFrame<ChatChannel::Guild>, GameWindow>(codeUnit, "groupchat.ConsortiaGroupChatFrame")
        .constructor();

} // namespace

// The greeting is added before the bar is shown, and the bar picks it up in its first refresh.
// Each call adds another greeting to the history.
void showChatBar(rt::Domain& game) {
    game.singleton<ChatModel>().say(ChatChannel::System, "Heraldo", "Has llegado a Vellmoor.");
    showOnLayer<ChatBar>(game);
}

rt::Value openPrivateChat(rt::Domain& game) {
    return GameWindow::open(game, "privateChat");
}

rt::Value openGuildChat(rt::Domain& game) {
    return GameWindow::open(game, "guildChat");
}

} // namespace standin::client
