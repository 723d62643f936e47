/*
 * Describes the app's menu as rows of entries and draws them as a panel over a veil. abrirMenu
 * takes the rows from filas(), has dibujar lay them out and shows the result in the menu layer. A
 * drawn menu is not updated in place: the entries that switch an option save it and call abrirMenu
 * again, which builds new labels. Whether a game is being played decides the title, the first
 * label and the rows in the middle.
 */
#include "launcher/companion/menu/MenuApp.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Opciones.h"
#include "launcher/companion/menu/Zoom.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/inicio/Acceso.h"

namespace launcher {

namespace {

/// The veil reaches a whole nominal stage beyond each side, to cover any window.
constexpr QRectF VELO(-W, -H, 3 * W, 3 * H);
constexpr double OPACIDAD_VELO = 0.72;

constexpr double ANCHO_PANEL = 560;
constexpr double MARGEN_LATERAL = 40;
constexpr double CABECERA = 66;
constexpr double PIE = 12;
constexpr double ALTO_BOTON = 50;
// Leaves 7 free between two buttons, which are 50 high.
constexpr double PASO_FILA = 57;
constexpr double HUECO_ENTRE_BOTONES = 10;

constexpr double PASO_ZOOM = 0.25;

const char* siONo(bool si) {
    return si ? "SÍ" : "no";
}

const char* textoModo(bool modoCaja) {
    return modoCaja ? "caja de texto de la app" : "campo de Android (recomendado)";
}

} // namespace

void MenuApp::abrirMenu() {
    const bool jugando = marcha().jugando;
    capas().menu.mostrar(dibujar(jugando ? "Menú" : "¿Salir de Quenfield?", filas()));
    paso(format("menú abierto ({})", jugando ? "jugando" : "inicio"));
}

void MenuApp::cerrarMenu() {
    capas().menu.quitar();
}

std::vector<MenuApp::Fila> MenuApp::filas() {
    // Each inner list is one row and may hold several entries side by side, hence the nested
    // braces.
    std::vector<Fila> todas{
        {{marcha().jugando ? "Seguir jugando" : "No, seguir aquí", {this, &MenuApp::cerrarMenu}}},
        {{"Diagnóstico", {panelDiag_.get(), &PanelDiag::abrirDiag}}},
    };
    // Added between the common rows, so that leaving the game is the last row either way. The menu
    // has three rows without a game and nine with one.
    if (marcha().jugando)
        std::ranges::move(filasDePartida(), std::back_inserter(todas));
    todas.push_back(
        {{"Salir del juego", {acceso_.get(), &Acceso::salirDeLaApp}, Controles::Aspecto::Principal}});
    return todas;
}

std::vector<MenuApp::Fila> MenuApp::filasDePartida() {
    // The labels take the options' values at this moment. The three zoom entries share a row and
    // leave the menu open, so they can be pressed again.
    return {
        {{"Opciones de la app (ping, paneles, calidad)",
          {panelOpciones_.get(), &PanelOpciones::abrirOpciones}}},
        {{"Zoom +", {this, [this] { zoom_->cambiarZoom(PASO_ZOOM); }}},
         {"Zoom −", {this, [this] { zoom_->cambiarZoom(-PASO_ZOOM); }}},
         {"Normal", {this, [this] { zoom_->ponerZoom(1, geometria().centro()); }}}},
        {{format("Zoom con dos dedos: {} (experimental)", siONo(opciones().gestos())),
          {this, &MenuApp::cambiarGestos}}},
        {{format("Ayuda para botones pequeños: {}", siONo(opciones().toqueAsistido())),
          {this, &MenuApp::cambiarAsistido}}},
        {{format("Barra de escribir: {}", textoModo(opciones().modoCaja())),
          {this, &MenuApp::cambiarModoCaja}}},
        {{"Cerrar sesión y salir", {this, [this] { acceso_->salirDeCuenta(true); }}}},
    };
}

Ref<rt::Sprite> MenuApp::dibujar(const QString& titulo, const std::vector<Fila>& filas) const {
    const auto capa = make<rt::Sprite>();
    capa->setPosition(geometria().origenDiseno());
    capa->graphics().beginFill(NEGRO, OPACIDAD_VELO).drawRect(VELO).endFill();

    // The height follows from the number of rows: nine need 66 + 9 × 57 + 12 = 591, and three need
    // 249. A further row makes the panel grow by 57, half of it upwards, since it is centred on H.
    const double alto = CABECERA + PASO_FILA * static_cast<double>(filas.size()) + PIE;
    const QRectF panel((W - ANCHO_PANEL) / 2, (H - alto) / 2, ANCHO_PANEL, alto);
    dibujarCaja(capa->graphics(), panel,
                {.relleno = {FONDO_PANEL, 0.97}, .esquina = 20, .borde = Tinta{ORO}});
    capa->addChild(controles().texto({panel.x(), panel.y() + 18, ANCHO_PANEL, 34},
                                     {24, ORO, NEGRITA, CENTRADO}, titulo));

    // The strip for the first row, 560 - 2 × 40 = 480 wide. The loop moves it down for each
    // further one.
    QRectF zona(panel.x() + MARGEN_LATERAL, panel.y() + CABECERA, ANCHO_PANEL - 2 * MARGEN_LATERAL,
                ALTO_BOTON);
    for (const Fila& fila : filas) {
        ponerFila(*capa, fila, zona);
        zona.translate(0, PASO_FILA);
    }
    return capa;
}

void MenuApp::ponerFila(rt::Sprite& capa, const Fila& fila, const QRectF& zona) const {
    // A row of n buttons has n - 1 gaps, so one gap is added to the width before dividing. Three
    // buttons in 480 give a step of 163.3 and a width of 153.3, and the last one ends exactly at
    // 480. A row must hold at least one entry, as its size is the divisor.
    const double paso = (zona.width() + HUECO_ENTRE_BOTONES) / static_cast<double>(fila.size());
    QRectF boton(zona.topLeft(), QSizeF(paso - HUECO_ENTRE_BOTONES, zona.height()));
    for (const Entrada& entrada : fila) {
        capa.addChild(controles().boton(boton, entrada.rotulo, entrada.accion, entrada.aspecto));
        boton.translate(paso, 0);
    }
}

void MenuApp::cambiarGestos() {
    // Saved first, because the zoom and the new label both read the option back.
    opciones().gestos.guardar(!opciones().gestos());
    zoom_->activarGestos(opciones().gestos());
    abrirMenu();
}

void MenuApp::cambiarAsistido() {
    opciones().toqueAsistido.guardar(!opciones().toqueAsistido());
    // Read after saving, so the journal names the new state.
    paso(format("ayuda para botones pequeños: {}", siONo(opciones().toqueAsistido())));
    abrirMenu();
}

void MenuApp::cambiarModoCaja() {
    opciones().modoCaja.guardar(!opciones().modoCaja());
    paso(format("barra de escribir: {}", textoModo(opciones().modoCaja())));
    abrirMenu();
}

} // namespace launcher
