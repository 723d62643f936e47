#pragma once

#include "launcher/base/Funcion.h"

#include <QPointF>

namespace rt {
class TextField;
}

namespace launcher {

class BarraTexto;
class Chat;
class MenuApp;

/// What the self-test scripts share: waiting, the player's keys, and texts for the journal.
///
/// A script's timers belong to the launcher and outlast a reload, so it keeps nothing of the game between two
/// steps.
class Guion : public Funcion {
protected:
    using Accion = std::function<void()>;

    static constexpr Millis SONDEO = 2000;
    static constexpr Millis SONDEO_BARRA = 300;

    /// Looks now, and then at that period, until the condition holds.
    void cuando(std::function<bool()> condicion, Accion accion, Millis periodo = SONDEO);
    /// Once the game has come up and no reload is running.
    void conElJuego(Accion accion);

    void pulsarAtras();
    /// A Back that finds nothing to close opens the menu, which would take the touches that follow: this one
    /// closes it again. Answers, for the journal, whether it had to.
    QString pulsarAtrasSinMenu();

    bool barraAbierta() const;
    /// "SIGUE" or "cerrada", for a bar that should have closed.
    const char* suerteDeLaBarra() const;
    /// Does nothing without a chat field.
    void abrirBarraDelChat();
    /// Into the open bar, and from there into its field.
    void escribir(const QString& texto);
    void pulsarIntro();
    QString infoEditor() const;

    /// Null, and "?", while the game has no chat.
    rt::TextField* campoChat() const;
    QString textoDelChat() const;

    /// Asks the bench's tool for a touch. It reads the journal's file, so the line goes there at once.
    void pedir(const QString& linea) const;
    /// A length, and a point ("X Y"), of the logical stage in the screen's pixels, for that tool.
    int enPixeles(double logico) const;
    QString enPixeles(QPointF punto) const;

    BarraTexto& barraTexto() const;

private:
    Usa<BarraTexto> barraTexto_{this};
    Usa<Chat> chat_{this};
    Usa<MenuApp> menuApp_{this};
};

} // namespace launcher
