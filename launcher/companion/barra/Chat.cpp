#include "launcher/companion/barra/Chat.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/tactil/Objetos.h"
#include "runtime/core/List.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

#include <QRegularExpression>

#include <algorithm>

namespace launcher {

namespace {

const QString CHAT_CHANNEL = "chat.datas.ChatChannel";

constexpr std::size_t NIVELES_DE_VENTANA = 12;
constexpr int MAX_LETRAS = 160;
constexpr int CIFRAS_DE_COLOR = 6;

bool algunoEs(const Cadena& objetos, const QStringList& clases) {
    return std::ranges::any_of(
        objetos, [&](const auto& objeto) { return clases.contains(objeto->qualifiedClassName()); });
}

Value siLoTiene(const Value& objeto, const QString& miembro) {
    return objeto.has(miembro) ? objeto.get(miembro) : Value();
}

QString sinMarcas(QString texto) {
    static const QRegularExpression etiqueta("<[^>]*>");
    texto.remove(etiqueta)
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
    return enUnaLinea(texto);
}

} // namespace

bool Chat::esChat(const rt::TextField& campo) {
    return algunoEs(cadenaDe(campo.parent()), {"chat.view::ChatInputViewII"});
}

bool Chat::esChatVentana(const rt::TextField& campo) {
    return algunoEs(cadenaDe(campo.parent(), NIVELES_DE_VENTANA),
                    {"im::IMFrame", "groupchat::ConsortiaGroupChatFrame"});
}

rt::TextField* Chat::campoChat() const {
    return leerO(nullptr, [this] {
        return juego()
            .instancia(clases::CHAT_BAR)
            .get("chatInputView")
            .get("inputText")
            .as<rt::TextField>()
            .get();
    });
}

QString Chat::canalActual() const {
    return leerO({}, [this] { return nombreCanal(modelo().get("currentInChannel").toInt()); });
}

QString Chat::lineasChat(int cuantas) const {
    return leerO({}, [&] {
        const auto mensajes = modelo().get("allChats").as<rt::List>();
        QStringList lineas;
        for (int i = std::max(0, mensajes->length() - cuantas); i < mensajes->length(); ++i)
            lineas << linea(Value(mensajes->items()[static_cast<std::size_t>(i)]));
        return lineas.join("<br>");
    });
}

Value Chat::modelo() const {
    return juego().instancia(clases::CHAT_MANAGER).get("model");
}

QString Chat::nombreCanal(int canal) const {
    return leerO(
        {}, [&] { return juego().claseJuego(CHAT_CHANNEL)->call("getChatChannelName", {canal}).toString(); });
}

unsigned Chat::colorCanal(int canal) const {
    return leerO(COLOR_LINEA, [&] {
        return rt::toUint(juego().claseJuego(CHAT_CHANNEL)->call("getChatChannelColoer", {canal}).toNumber());
    });
}

QString Chat::linea(const Value& mensaje) const {
    const int canal = mensaje.get("channel").toInt();
    QString prefijo;
    if (const QString nombre = nombreCanal(canal); !nombre.isEmpty())
        prefijo += format("[{}] ", nombre);
    if (const QString remitente = siLoTiene(mensaje, "senderName").toString(); !remitente.isEmpty())
        prefijo += remitente + ": ";
    const QString color =
        QString::number(colorCanal(canal), 16).rightJustified(CIFRAS_DE_COLOR, '0').right(CIFRAS_DE_COLOR);
    const QString texto = sinMarcas(siLoTiene(mensaje, "msg").toString()).left(MAX_LETRAS);
    return format("<font color='#{}'>{}</font>{}", color, html(prefijo), html(texto));
}

} // namespace launcher
