#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
struct SaveOutcome;
} // namespace rt

namespace launcher {

class Archivos;
class InformeDiag;
class PanelDiag;

/// Hands the diagnostic report to the player: on the clipboard, in a file or in a mail.
class EntregaDiag final : public Funcion {
public:
    void copiarDiag();
    void guardarDiag();
    void correoDiag();

private:
    void alGuardar(const QString& texto, const QString& nombre, const rt::SaveOutcome& resultado);
    void guardarPrivado(const QString& texto, const QString& nombre, const QString& porque);

    Usa<Archivos> archivos_{this};
    Usa<InformeDiag> informeDiag_{this};
    Usa<PanelDiag> panelDiag_{this};
};

} // namespace launcher
