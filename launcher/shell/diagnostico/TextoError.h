#pragma once

#include "runtime/core/Error.h"

namespace launcher {

/// The labels under which the launcher's error handler appears in a stack text.
namespace marcos {
inline constexpr const char* ERROR_SIN_CAPTURAR = "Lanzador/errorSinCapturar";
inline constexpr const char* MANEJAR_ERROR = "Lanzador/manejarError";
} // namespace marcos

/// What the journal says of an uncaught error: what it is and, as far as that is known, where it arose.
QString textoError(const rt::Error& error, bool enSegundoPlano);

/// Whether that text is of a download that failed, rather than of a fault in the code.
bool esErrorDeCarga(const QString& texto);

} // namespace launcher
