/*
 * Dispatches one mouse event straight to a display object while a flag is up, so that listeners
 * which ask sintetico() can let it pass.
 */
#include "launcher/companion/tactil/Sinteticos.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/input/MouseEvent.h"

#include <QScopedValueRollback>

namespace launcher {

void Sinteticos::despachar(rt::DisplayObject& objeto, const QString& tipo, QPointF punto) {
    using rt::MouseEvent;
    // The previous value comes back on leaving, so a dispatch nested inside another leaves the
    // flag up for the outer one.
    const QScopedValueRollback marca(sintetico_, true);
    protegido({format("táctil: {} a {}: ", tipo, objeto.qualifiedClassName()), &marcha().editErrores}, [&] {
        const bool pulsado = tipo == MouseEvent::MOUSE_DOWN || tipo == MouseEvent::MOUSE_MOVE;
        const rt::MouseState estado{.local = objeto.globalToLocal(punto), .buttonDown = pulsado};
        objeto.dispatchEvent(make<MouseEvent>(tipo, estado));
    });
}

} // namespace launcher
