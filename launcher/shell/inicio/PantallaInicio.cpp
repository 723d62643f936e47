/*
 * Rebuilds the start screen in the UI layer from the state of the session: a greeting panel when
 * it is open, the sign-in form when it is not. Both builders go through the same panel factory and
 * leave behind the status line that later messages are written to. Messages, locking and the
 * remember mark change the built screen in place, while anything larger means building it again.
 */
#include "launcher/shell/inicio/PantallaInicio.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Controles.h"
#include "launcher/base/Geometria.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/shell/Maqueta.h"
#include "launcher/shell/carga/Ticket.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "launcher/shell/inicio/Acceso.h"
#include "launcher/shell/inicio/Actualizacion.h"
#include "launcher/shell/inicio/FondoInicio.h"
#include "launcher/shell/inicio/PanelInicio.h"
#include "runtime/device/Navigation.h"
#include "runtime/input/KeyboardEvent.h"

namespace launcher {

namespace {

constexpr Letra LETRA_ESTADO{16, SUAVE, NORMAL, CENTRADO};
constexpr QRectF BOTON_DIAGNOSTICO(1024, 546, 162, 42);
constexpr Millis ESPERA_CAMPO_CLAVE = 60;
/// The status line has room for three lines; a service's error text may be longer than that.
constexpr qsizetype MAX_AVISO = 200;

} // namespace

void PantallaInicio::pantallaInicio(const QString& mensaje, bool error) {
    limpiarUi();
    fondoInicio_->fondo();
    maqueta_->colocarUi();
    if (sesion().abierta())
        saludo();
    else
        formulario();
    // Has to follow the panel: saludo() and formulario() each put a new status line in estado_,
    // and a message written earlier would land on the old one.
    aviso(mensaje, error);

    capas().capaUi->addChild(controles().boton(BOTON_DIAGNOSTICO, "Diagnóstico",
                                               {panelDiag_.get(), &PanelDiag::abrirDiag},
                                               Controles::Aspecto::Secundario));
    if (!vezAnterior_->diagAnterior().isEmpty())
        franjaVezAnterior();
    actualizacion_->avisoActualizacion();
}

// Resets panel_ alone, which is what makes enPantalla() false. The text fields stay reachable
// through their getters after the screen has gone.
void PantallaInicio::limpiarUi() {
    capas().capaUi->removeChildren();
    panel_ = nullptr;
}

void PantallaInicio::aviso(const QString& mensaje, bool error) {
    if (!estado_)
        return;
    estado_->setText(acotado(mensaje, MAX_AVISO));
    estado_->setTextColor(error ? ROJO : SUAVE);
}

// Acts on the children of the panel only. The diagnostics button hangs from the layer itself, so
// it still answers while the panel is locked.
void PantallaInicio::bloquear(bool bloqueado) {
    if (panel_)
        panel_->setMouseChildren(!bloqueado);
}

// The choice is kept even when no form has been built; formulario() applies it to the next mark.
void PantallaInicio::setRecordar(bool recordar) {
    recordar_ = recordar;
    if (marcaRecordar_)
        marcaRecordar_->setVisible(recordar);
}

void PantallaInicio::nuevoPanel(double alto) {
    const QString pie =
        format("v{} · {}", configuracion().version(), configuracion().servidor().section("://", 1));
    panel_ = capas().capaUi->addNew<PanelInicio>(controles(), alto, pie);
}

void PantallaInicio::saludo() {
    nuevoPanel(400);
    const QString& nombre =
        sesion().nombreGuardado().isEmpty() ? sesion().usuarioGuardado() : sesion().nombreGuardado();
    panel_->linea(170, 36, {24, TEXTO, NEGRITA, CENTRADO}, "Hola, " + nombre);
    panel_->addChild(controles().boton({(PanelInicio::ANCHO - 350) / 2, 222, 350, 58}, "Jugar",
                                       {ticket_.get(), &Ticket::jugar}, Controles::Aspecto::Principal,
                                       Controles::Disponible::SoloLibre));
    panel_->enlace(296, "Cambiar de cuenta", {this, [this] {
                                                  // The button above is made with SoloLibre, but this
                                                  // link is not, so it checks for a running load
                                                  // itself at the moment of the tap.
                                                  if (!marcha().cargaEnCurso)
                                                      acceso_->salirDeCuenta(false);
                                              }});
    estado_ = panel_->linea(330, 44, LETRA_ESTADO, {});
}

void PantallaInicio::formulario() {
    nuevoPanel(560);
    campoUsuario_ = panel_->entrada(184, "Usuario o correo", PanelInicio::Eco::Visible);
    campoUsuario_->setText(sesion().usuarioGuardado());
    alPulsarIntro(*campoUsuario_, [this] { pasarAClave(); });
    campoClave_ = panel_->entrada(262, "Contraseña", PanelInicio::Eco::Oculto);
    alPulsarIntro(*campoClave_, [this] { acceso_->entrar(); });

    // The handler reads recordar_ when tapped, so each tap reverses the current choice, including
    // one made through setRecordar().
    marcaRecordar_ =
        panel_->casilla(322, "Recordar sesión en este móvil", {this, [this] { setRecordar(!recordar_); }});
    marcaRecordar_->setVisible(recordar_);
    panel_->addChild(controles().boton({PanelInicio::MARGEN, 366, PanelInicio::ANCHO_UTIL, 56}, "Entrar",
                                       {acceso_.get(), &Acceso::entrar}, Controles::Aspecto::Principal,
                                       Controles::Disponible::SoloLibre));
    panel_->enlace(432, "¿No tienes cuenta? Créala en la web",
                   {this, [this] { rt::navigateTo(*this, configuracion().servidor() + "/#/registro"); }});
    estado_ = panel_->linea(466, 60, LETRA_ESTADO, {});
}

// The listener holds its own copy of the action, since it runs long after this call has returned.
void PantallaInicio::alPulsarIntro(rt::TextField& campo, std::function<void()> accion) {
    campo.addEventListener(rt::KeyboardEvent::KEY_DOWN, {this, [accion](rt::KeyboardEvent& tecla) {
                                                             if (tecla.keyCode() == rt::keys::ENTER)
                                                                 accion();
                                                         }});
}

// The text bar closes itself after it has sent the key, and only then can it open again.
void PantallaInicio::pasarAClave() {
    after(ESPERA_CAMPO_CLAVE, [this] {
        // The form may have been taken down during the wait; a field without a stage gets no
        // editor.
        if (campoClave_->stage())
            barraTexto_->abrirEditor(*campoClave_);
    });
}

void PantallaInicio::franjaVezAnterior() {
    const double ancho = geometria().logW;
    const auto franja = capas().capaUi->addNew<rt::Sprite>();
    // Cancels the offset of the layer, so that the strip starts at the origin of the layer's
    // parent and not where the panel's coordinates begin.
    franja->setPosition(-capas().capaUi->position());
    franja->graphics().beginFill(0x3A1F10, 0.92).drawRect(0, 0, ancho, 40).endFill();
    franja->addChild(controles().texto(
        {0, 9, ancho, 26}, {16, 0xFFD9A0, NORMAL, CENTRADO},
        format("La última vez el juego no llegó a arrancar. Su registro {} al servidor; pulsa «Diagnóstico» "
               "(abajo a la derecha) para verlo.",
               vezAnterior_->anteriorEnviado() ? "ya se envió" : "se envía solo")));
}

} // namespace launcher
