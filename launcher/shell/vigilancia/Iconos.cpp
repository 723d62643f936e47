/*
 * Goes through the icon views on screen that have an address but no content, and makes those that
 * qualify ask for their picture again. iconosPendientes_ carries the start of each wait from one
 * pass to the next, so a slow icon is told from a new one.
 */
#include "launcher/shell/vigilancia/Iconos.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Recorrido.h"
#include "launcher/base/Textos.h"
#include "runtime/core/Dictionary.h"

namespace launcher {

namespace {

constexpr const char* VISTA_DE_ICONO = "dravik.view.community.BaseIconView";
constexpr int ULTIMO_NIVEL = 40;
constexpr int MAX_POR_PASADA = 300;
constexpr int MAX_EN_EL_REGISTRO = 200;
constexpr Millis ESPERA_MAXIMA = 20'000;
/// While a request of this priority waits in the game's queue, an icon may just not have had its turn.
constexpr int PRIORIDAD_ICONOS = 8;

} // namespace

void Iconos::repararIconos(bool todo) {
    if (marcha().enSegundoPlano)
        return;
    protegido({"reparar iconos: ", &fallos_}, [&] {
        const Ref<rt::Class> claseIcono = juego().claseJuego(VISTA_DE_ICONO);
        const Value cola = claseIcono ? juego().instancia(clases::LOADER_MANAGER) : Value();
        if (cola.isNull())
            return;
        const int pedidos = pedirPendientes(*claseIcono, cola, todo);
        iconosReparados_ += pedidos;
        // The limit counts icons, not lines: with 190 so far, a pass of 15 makes 205 and is not
        // journaled.
        if (pedidos > 0 && iconosReparados_ <= MAX_EN_EL_REGISTRO) {
            paso(format("iconos: {} se habían quedado «cargando»; se vuelven a pedir{}", pedidos,
                        todo ? " (vuelta del segundo plano)" : ""));
        }
    });
}

int Iconos::pedirPendientes(const rt::Class& claseIcono, const Value& cola, bool todo) {
    const auto noExisten = cola.get("notExist").as<rt::Dictionary>();
    // Strikes the icon addresses from the queue's list of missing files, including those that no
    // view on screen is using.
    if (todo) {
        for (const QString& direccion : noExisten->keys().filter("/icon/"))
            noExisten->remove(direccion);
    }

    // The map is built anew, so a view that has its picture or has left the screen drops out, and
    // would later start its wait from zero.
    auto anteriores = std::exchange(iconosPendientes_, {});
    int pedidos = 0;
    for (const Ref<rt::DisplayObject>& vista : instanciasEnPantalla(claseIcono, capas(), ULTIMO_NIVEL)) {
        const QString icono = vista->get("icon").toString();
        if (icono.isEmpty() || !vista->get("content").isNull())
            continue;
        const Millis* apuntado = anteriores.find(*vista);
        const Millis desde = iconosPendientes_[*vista] = apuntado ? *apuntado : now();

        const QString clave = formaNormal(icono);
        if (todo || noExisten->contains(clave) ||
            (now() - desde >= ESPERA_MAXIMA && !cola.call("hasPrority", {PRIORIDAD_ICONOS}).toBool())) {
            noExisten->remove(clave);
            vista->set("icon", icono);
            // The wait starts over with the new request.
            iconosPendientes_[*vista] = now();
            if (++pedidos == MAX_POR_PASADA)
                break;
        }
    }
    return pedidos;
}

} // namespace launcher
