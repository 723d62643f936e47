#pragma once

#include "runtime/core/Error.h"

#include <type_traits>

namespace launcher {

/// Counts events of one kind, of which only the first few are worth a journal line.
class Tope {
public:
    explicit constexpr Tope(int limite) : limite_(limite) {}

    /// Counts one more. True while the count is within the limit.
    bool admite() { return contar() <= limite_; }
    int contar() { return ++cuenta_; }
    int cuenta() const { return cuenta_; }
    void reiniciar() { cuenta_ = 0; }

private:
    int limite_;
    int cuenta_ = 0;
};

/// How the failure of a guarded step is journalled: as the error line `prefijo` + the error's message.
struct AlFallar {
    QString prefijo;
    /// Counts the failures and limits their lines.
    Tope* tope = nullptr;
    /// The stack text in place of the message.
    bool conPila = false;
};

/// Runs a step whose failure is of no interest.
template <class Accion>
void callado(const Accion& accion) {
    try {
        accion();
    } catch (const std::exception&) {
    }
}

/// What `lectura` gives, or `siFalla` when it throws.
template <class Lectura>
auto leerO(const std::invoke_result_t<Lectura>& siFalla, const Lectura& lectura) {
    try {
        return lectura();
    } catch (const std::exception&) {
        return siFalla;
    }
}

/// The error's stack text, or its name, number and message when it has none; cut to a journal line's worth.
QString pila(const rt::Error& error);

} // namespace launcher
