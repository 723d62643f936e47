#include "launcher/base/Guardas.h"

namespace launcher {

namespace {
constexpr int MAX_PILA = 1500;
}

QString pila(const rt::Error& error) {
    QString texto = error.stackText();
    if (texto.isEmpty())
        texto = rt::format("{} #{}: {}", error.name(), error.number(), error.message());
    return texto.size() > MAX_PILA ? texto.left(MAX_PILA) + "…" : texto;
}

} // namespace launcher
