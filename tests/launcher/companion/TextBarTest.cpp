/*
 * Drives the launcher's text bar with a simulated finger and keyboard, and checks what reaches the
 * game's fields, its chat, the journal and the soft keyboard. A typical test enters the game,
 * opens a window with a game command, taps a field, types, and then reads the field and the game's
 * trace. The parameterised tests run once with the device's native field and once with the
 * runtime's own box, and expect the same outcome except where they compare against mode(). The
 * clock is moved by hand, so a check placed before an advance sees the immediate effect. Taking
 * the trace also empties it, so a check covers what happened since the last one.
 */
#include "launcher/companion/barra/BarraTexto.h"

#include "launcher/base/Opciones.h"
#include "launcher/base/Sesion.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/core/List.h"
#include "runtime/input/NativeTextField.h"
#include "tests/launcher/companion/TouchScene.h"

#include <QRegularExpression>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TextBarTest : public TouchScene {
protected:
    launcher::BarraTexto& bar() { return piece<launcher::BarraTexto>(); }
    // The layer exists exactly as long as the bar is open, so its presence is the state that the
    // tests ask for.
    bool isOpen() { return static_cast<bool>(layers().capaTeclado); }
    TestTextInput& softKeyboard() { return rig.device().textInput(); }
    QString textOf(const QString& name) { return client.find<rt::TextField>(name)->text(); }
    // Found by its position among the layer's children: inserting a child before it makes this
    // return another one, so the index has to follow the order in which the bar builds its layer.
    rt::Ref<rt::TextField> chatLines() { return layers().capaTeclado->getChildAt(3).as<rt::TextField>(); }
    QStringList shownLines() { return chatLines()->text().split(QRegularExpression("[\r\n]")); }
    rt::Value chatModel() { return client.instance("chat.ChatManager").get("model"); }

    // Builds the message from the game's own class and adds it through the game's chat model, so
    // that the bar meets it as it would any other. Sender and markup go in unescaped, which the
    // markup test depends on.
    void say(int channel, const QString& sender, const QString& markup) {
        const rt::Value chat = client.domain().findClass("chat.datas.ChatData")->instantiate();
        chat.set("channel", channel);
        chat.set("senderName", sender);
        chat.set("msg", markup);
        chatModel().call("addChat", {chat});
    }
};

/// With the native field and with the runtime's own box.
class TextBarModeTest : public TextBarTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Stored in the constructor, so that the choice is already in the settings when a test body
    // starts the launcher.
    TextBarModeTest() { storeSetting("escribir", GetParam()); }
    QString mode() const { return GetParam(); }
};

// The parameter doubles as the suffix of the test's name, so a new value may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, TextBarModeTest, ::testing::Values("nativo", "caja"),
                         [](const auto& box) { return box.param; });

TEST_P(TextBarModeTest, SignsInWithoutShowingOrJournallingThePassword) {
    start();
    tapAndWait(centreOf(piece<launcher::PantallaInicio>().campoUsuario()));
    EXPECT_TRUE(shows("Usuario o correo — «Hecho» del teclado o «Aceptar» para terminar"));
    // The editor is the native field, so it exists in the one mode and is null in the other.
    EXPECT_EQ(bar().editor() != nullptr, mode() == "nativo");
    keyboard.type("ana\n");
    // The Enter typed above moves the bar on to the password. The pause keeps the next Enter from
    // being taken as part of the same one.
    rig.advance(PAUSE);

    EXPECT_TRUE(shows("Contraseña — «Hecho»"));
    EXPECT_TRUE(softKeyboard().lastHints.password);
    keyboard.type(standin::demo::PASSWORD);
    screenshot(rig, "text-bar-password-" + mode());
    keyboard.type("\n");
    rig.advance(PAUSE);

    EXPECT_TRUE(piece<launcher::Sesion>().abierta());
    // Three separate records of an open keyboard have to agree: the bar's layer, the device's
    // keyboard and the launcher's own flag. One left behind would make the launcher believe that
    // the player is still typing.
    EXPECT_FALSE(isOpen() || softKeyboard().isShown || marcha().tecladoAbierto);
    EXPECT_FALSE(logged(standin::demo::PASSWORD));
    EXPECT_THAT(summary(), HasText("escribir 2/0 (" + mode() + "), arrastres"));
}

TEST_P(TextBarModeTest, SendsAChatMessageAndKeepsTypedKeysFromTheGame) {
    play();
    open("startQuickTime");
    tapAndWait("chatInput");
    EXPECT_TRUE(
        shows("Chat (Mundo) — «Enviar» o «Ir» del teclado lo manda y cierra el teclado; «✕» o Atrás"));
    keyboard.type("Mañana, ¿sí?");
    EXPECT_EQ(textOf("chatInput"), "Mañana, ¿sí?");
    // The quick-time game listens for keys, so a letter leaking through the bar would show up in
    // the trace.
    EXPECT_THAT(client.takeTrace(), IsEmpty());

    keyboard.type("\n");
    // The message goes out first and the Enter key reaches the game after it. No letter of the
    // text appears as a key.
    EXPECT_THAT(client.takeTrace(), ElementsAre("chat Mañana, ¿sí?", "key 13"));
    rig.advance(PAUSE);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(textOf("chatInput"), "");
    // The count is of characters, not of encoded bytes: \"Mañana, ¿sí?\" has 12 with its comma,
    // space and marks. The journal gets the length and not the text.
    EXPECT_TRUE(logged("chat: mensaje enviado desde la barra (12 letras) · la caja del juego queda con 0"));
    EXPECT_TRUE(waitForLine("primer mensaje del chat desde el móvil"));
}

// With cerrar_enviar at 0 the bar stays for the next message, whether Enter or the button sent the
// last. Blank text sends nothing and leaves it open, while Enter with nothing to send is the way
// out.
TEST_P(TextBarModeTest, StaysOpenAfterSendingWhenAskedToAndClosesOnAnEmptyEnter) {
    storeSetting("cerrar_enviar", "0");
    play();
    open("openPrivateChat");
    for (const auto& [field, title] : {std::pair{"windowChatInput", "Mensaje — "}, {"chatInput", "Chat ("}}) {
        tapAndWait(field);
        EXPECT_TRUE(shows(title));
        keyboard.type("uno\n");
        // Without this pause the two sendings could be joined as one repeated Enter.
        rig.advance(PAUSE);
        keyboard.type("dos");
        tap("Enviar");
        rig.advance(PAUSE);
        keyboard.type("  ");
        tap("Enviar");
        EXPECT_TRUE(isOpen());
        EXPECT_THAT(client.takeTrace(), ElementsAre("chat uno", "chat dos"));

        // The tap on the button may have taken the focus, and the Enter below has to land in the
        // editor.
        bar().edFoco();
        keyboard.type("\n");
        EXPECT_FALSE(isOpen());
        EXPECT_THAT(client.takeTrace(), IsEmpty());
    }
}

TEST_P(TextBarModeTest, KeepsAFieldsLimitsAndItsTextHoweverItIsLeft) {
    play();
    open("openBag");
    // Four ways to leave: the button, the cross, a tap elsewhere and the Back key. None of them
    // may lose what was typed.
    const std::function<void()> waysOut[] = {[&] { tap("Aceptar"); }, [&] { tap("✕"); },
                                             [&] {
                                                 finger.tap({30, 400});
                                             },
                                             [&] { keyboard.press(rt::keys::BACK); }};
    for (const auto& leave : waysOut) {
        tapAndWait("amount");
        keyboard.type("x7");
        leave();
        rig.advance(2 * PAUSE);
        // The menu must stay shut as well, since Back would open it if the bar let the key
        // through.
        EXPECT_FALSE(isOpen() || layers().menu);
    }
    // The field starts at 1 and takes only digits, so each \"x7\" adds a 7: 17, 177, 1777. The
    // fourth 7 is refused by the limit of four characters.
    EXPECT_EQ(textOf("amount"), "1777");
    EXPECT_EQ(count("/amount (números) · máx. 4"), 4);

    tapAndWait("notes");
    keyboard.type("a\nb");
    screenshot(rig, "text-bar-lines-" + mode());
    tap("Aceptar");
    // In a field of several lines Enter breaks the line instead of closing the bar.
    EXPECT_EQ(client.find<rt::TextField>("notes")->numLines(), 2);
    // Five openings, four of amount and one of notes, leave the count at 2, so native fields are
    // not made anew at each opening.
    EXPECT_EQ(bar().camposNativos(), mode() == "nativo" ? 2 : 0);
}

// Hiding the window takes its field off the screen. The box closes within 900 ms, whereas the
// native field is still open then and gone by 1300 ms. The journal mentions it once, however often
// the bar looks.
TEST_P(TextBarModeTest, ClosesWhenItsFieldGoesWithAGraceForTheNativeOne) {
    play();
    const auto bag = open("openBag");
    finger.tap(client.find("amount"));
    bag->setVisible(false);
    rig.advance(900);
    EXPECT_EQ(isOpen(), mode() == "nativo");
    rig.advance(400);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(count("escribir: la caja ya no está en pantalla"), 1);
}

// The listener disposes of the window and closes the bar from inside an event that the bar itself
// has caused. After dispatching a change or a key, the bar must therefore not assume that its
// field or editor still exists.
TEST_P(TextBarModeTest, SurvivesBeingClosedByTheFieldsOwnListeners) {
    play();
    for (const char* type : {rt::Event::CHANGE, rt::KeyboardEvent::KEY_DOWN}) {
        // A plain pointer, so that the listener holds no reference to the window it disposes of.
        const auto chat = open("openGuildChat").get();
        client.find("windowChatInput")->addEventListener(type, {rig.observer(), [&, chat] {
                                                                    chat->call("dispose");
                                                                    bar().cerrarEditor(true);
                                                                }});
        tapAndWait("windowChatInput");
        bar().edPoner("adiós");
        tap("Enviar");
        rig.advance(2 * PAUSE);
        EXPECT_FALSE(isOpen() || client.find("windowChatInput"));
    }
}

// The native field gets until somewhere between 1299 and 1420 ms to bring the keyboard up. After
// that the bar carries on with the box, without closing and without losing the \"a\" already
// typed. The choice of the box is not written to the settings.
TEST_F(TextBarTest, GivesTheNativeFieldUpForTheRunWhenNoKeyboardComes) {
    softKeyboard().raisesForNativeFields = false;
    start();
    const rt::Ref user = piece<launcher::PantallaInicio>().campoUsuario();
    finger.tap(user);
    keyboard.type("a");
    rig.advance(1299);
    EXPECT_TRUE(bar().editor());
    rig.advance(121);
    EXPECT_EQ(takeErrors("teclado: Android no subió el teclado con el campo nativo (1ª vez)"), 1);

    keyboard.type("ña");
    EXPECT_TRUE(isOpen() && !bar().editor() && softKeyboard().isShown);
    EXPECT_EQ(user->text(), "aña");
    EXPECT_THAT(summary(), HasText("escribir 2/0 (caja) err 1, teclado no subio 1 reintentos 2 por foco 0"));
    EXPECT_EQ(piece<launcher::Ajustes>().leer("escribir"), "");
}

// Native fields vanish after the start, so the failure comes when the first one is wanted. One
// error for the whole sign-in shows that the bar does not complain again for the next field.
TEST_F(TextBarTest, OpensWithItsOwnBoxWhenTheNativeFieldCannotBeMade) {
    start();
    softKeyboard().hasNativeFields = false;
    signIn();
    rig.advance(PAUSE);
    EXPECT_EQ(takeErrors("no se pudo crear el campo nativo"), 1);
    EXPECT_TRUE(piece<launcher::Sesion>().abierta());
    EXPECT_THAT(summary(), HasText("(caja) err 1"));
}

TEST_F(TextBarTest, AKeyboardThatFailsToShowStillLeavesABarThatWrites) {
    play();
    open("openBag");
    softKeyboard().showFailure = "averiado";
    softKeyboard().rectangleFailure = "averiado";
    tapAndWait("amount");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(takeErrors("teclado: no se pudo mostrar el campo: averiado"), 1);

    // Together with the wait after the tap this makes 1800 ms, past the time at which a missing
    // keyboard is reported.
    rig.advance(2 * PAUSE);
    EXPECT_EQ(takeErrors("teclado: Android no subió el teclado"), 1);
    keyboard.type("5");
    EXPECT_EQ(textOf("amount"), "15");
}

TEST_F(TextBarTest, AsksForTheKeyboardThatSuitsTheField) {
    using Label = rt::ReturnKeyLabel;
    play();
    open("openBag");
    const std::tuple<const char*, Label, rt::KeyboardType> fields[] = {
        {"chatInput", Label::Go, rt::KeyboardType::Default},
        {"amount", Label::Done, rt::KeyboardType::Number},
        {"notes", Label::Default, rt::KeyboardType::Default}};
    for (const auto& [name, label, type] : fields) {
        tapAndWait(name);
        const rt::KeyboardHints hints = softKeyboard().lastHints;
        // Only the chat, whose return key says Go, asks for autocorrection. The notes keep the
        // default key, because Enter makes a new line there.
        EXPECT_EQ(std::tuple(hints.returnKeyLabel, hints.type, hints.autoCorrect),
                  std::tuple(label, type, label == Label::Go))
            << name;
        tap("✕");
    }
}

// The test sets the focus itself, as a game might on its own account. Focus alone must not raise
// the keyboard: a touch 200 units below the field's centre does not count, one 5 units beside its
// edge does.
TEST_F(TextBarTest, OpensForAFieldThatTakesTheFocusOnlyWhenTheFingerWasNearIt) {
    play();
    open("openBag");
    const auto amount = client.find<rt::TextField>("amount");
    const auto focusAfterTapAt = [&](QPointF point) {
        finger.tap(point);
        stage().setFocus(amount);
        rig.advance(PAUSE);
    };
    focusAfterTapAt(boundsOf("amount").center() + QPointF(0, 200));
    EXPECT_FALSE(isOpen());
    focusAfterTapAt(leftOf("amount", 5));
    EXPECT_EQ(bar().editTf(), amount.get());
    EXPECT_EQ(count("cogió el foco sin que el toque llegara a ella"), 1);
}

TEST_F(TextBarTest, TakesTheRuntimesKeyboardOverForAFieldPressedWithoutAClick) {
    play();
    open("openBag");
    const auto amount = client.find<rt::TextField>("amount");
    // Taken before the press, so that even a keyboard raised and hidden again during the drag
    // would show as one request more.
    const int requests = softKeyboard().requests;
    // The finger slides off the field, so that no click reaches it.
    finger.drag(centreOf(amount), centreOf(amount) + QPointF(300, 0));
    EXPECT_FALSE(isOpen() || softKeyboard().isShown);
    EXPECT_EQ(softKeyboard().requests, requests);
    rig.advance(PAUSE);
    EXPECT_EQ(bar().editTf(), amount.get());
    EXPECT_TRUE(logged("escribir: teclado del runtime cancelado para runtime::Sprite"));
}

TEST_F(TextBarTest, ShowsAsManyOfTheLastChatLinesAsFitAboveTheKeyboard) {
    play();
    for (int line = 1; line <= 6; ++line)
        say(line % 3 + 1, "Bruno", rt::format("mensaje número {}", line));
    tapAndWait("chatInput");
    keyboard.type("¡Hasta mañana!");
    screenshot(rig, "text-bar-chat");
    // Six messages are there and the sixth is newer than the limit of five lines allows for, so
    // the oldest gives way.
    EXPECT_EQ(chatLines()->numLines(), 5);

    // 324 pixels are 180 logical units, which leave room for two lines.
    softKeyboard().coveredArea = {0, 324, 2400, 756};
    say(1, "Clara", "el último");
    rig.advance(PAUSE);
    EXPECT_THAT(shownLines(), ElementsAre("[Mundo] Bruno: mensaje número 6", "[Mundo] Clara: el último"));

    // Emptied behind the chat's back, with no message added. The bar has to read the list again by
    // itself to notice.
    chatModel().get("allChats").as<rt::List>()->items().clear();
    rig.advance(PAUSE);
    EXPECT_EQ(chatLines()->text(), "(sin mensajes todavía)");

    // Now 200 pixels, about 111 units, remain above the keyboard. That is too little for a line,
    // so the lines are hidden rather than drawn over the bar.
    softKeyboard().coveredArea = {0, 200, 2400, 880};
    rig.advance(PAUSE);
    EXPECT_FALSE(chatLines()->visible());
}

// Tags in the message are dropped, the line break and its spaces shrink to one space, and entities
// are decoded once, so that &amp;lt; ends as &lt; and not as a bracket. Tags in the sender's name
// stay as plain text. An unknown channel without a sender gets no prefix, and 200 letters are cut
// to 160.
TEST_F(TextBarTest, NeverLetsAMessageOrASenderActAsMarkup) {
    play();
    say(2, "<font size='90'>Eva</font>", "<b>hola</b>\n  &lt;font size='90'&gt;x&lt;br&gt; &amp;lt; &quot;");
    say(99, "", QString(200, 'a'));
    tapAndWait("chatInput");

    const auto lines = chatLines();
    EXPECT_THAT(shownLines().mid(1),
                ElementsAre("[Gremio] <font size='90'>Eva</font>: hola <font size='90'>x<br> &lt; \"",
                            QString(160, 'a')));
    // A size of 90 here would mean that one of the font tags had been obeyed.
    EXPECT_EQ(lines->getTextFormat().size, 16);
    EXPECT_EQ(lines->getTextFormat(static_cast<int>(lines->text().indexOf("[Gremio]"))).color, 0x9BE58A);
}

} // namespace
} // namespace test
