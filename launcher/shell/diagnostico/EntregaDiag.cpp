/*
 * Builds the report anew for each request and passes it to the clipboard, a save dialog or a mail
 * link, telling the player the outcome in the panel. Saving has a second path: if the dialog
 * throws or reports a failure, guardarPrivado writes the same text through archivos_.
 */
#include "launcher/shell/diagnostico/EntregaDiag.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Configuracion.h"
#include "launcher/shell/diagnostico/InformeDiag.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/diagnostico/RecorteDiag.h"
#include "runtime/device/Device.h"
#include "runtime/device/Navigation.h"
#include "runtime/device/SaveDialog.h"

namespace launcher {

void EntregaDiag::copiarDiag() {
    try {
        deviceOf(*this).shell().setClipboardText(informeDiag_->textoDiagnostico());
        panelDiag_->avisoDiag("Copiado. Pégalo en WhatsApp, Discord o un correo para el administrador.");
        // Journalled after the report was built, so the copied text does not contain this line.
        paso("diagnóstico copiado al portapapeles");
    } catch (const rt::Error& error) {
        panelDiag_->avisoDiag("No se pudo copiar: " + error.message(), true);
    }
}

void EntregaDiag::guardarDiag() {
    const QString texto = informeDiag_->textoDiagnostico();
    // The milliseconds in the name keep reports saved at different moments apart.
    const QString nombre = format("Quenfield-diagnostico-{}.txt", wallTime().toMSecsSinceEpoch());
    try {
        service<rt::SaveDialog>().save(
            "Guardar el diagnóstico", nombre, texto.toUtf8(),
            {this, [=, this](const rt::SaveOutcome& resultado) { alGuardar(texto, nombre, resultado); }});
    } catch (const rt::Error& error) {
        guardarPrivado(texto, nombre, error.message());
    }
}

void EntregaDiag::alGuardar(const QString& texto, const QString& nombre, const rt::SaveOutcome& resultado) {
    switch (resultado.kind) {
    case rt::SaveOutcome::Kind::Saved:
        panelDiag_->avisoDiag("Guardado en " + resultado.path);
        paso("diagnóstico guardado en " + resultado.path);
        break;
    case rt::SaveOutcome::Kind::Cancelled:
        // Cancelling is the player's choice, so no private copy is written.
        panelDiag_->avisoDiag("Guardado cancelado.");
        break;
    case rt::SaveOutcome::Kind::Failed:
        guardarPrivado(texto, nombre, resultado.message);
        break;
    }
}

void EntregaDiag::guardarPrivado(const QString& texto, const QString& nombre, const QString& porque) {
    // The reason shown in either case is why the dialog failed, not why this write did.
    if (archivos_->escribirLinea(nombre, texto, Escritura::Nuevo)) {
        panelDiag_->avisoDiag(
            format("No se pudo elegir dónde guardarlo ({}). Está en {}. Mejor usa «Copiar».", porque,
                   archivos_->archivoPrivado(nombre)),
            true);
    } else {
        panelDiag_->avisoDiag(format("No se pudo guardar ({}). Usa «Copiar».", porque), true);
    }
}

void EntregaDiag::correoDiag() {
    // Subject and body are encoded separately, so that an "&" or a line break inside the report
    // cannot end its field. The body is only an extract, as the message below tells the player.
    const QByteArray enlace =
        "mailto:?subject=" + codificarUri("Diagnóstico app Quenfield " + configuracion().version()) +
        "&body=" + codificarUri(extractoDeCorreo(informeDiag_->textoDiagnostico()));
    try {
        rt::openMailLink(*this, QString::fromLatin1(enlace));
        panelDiag_->avisoDiag("Abriendo el correo (va un resumen; el completo, con «Copiar» o «Enviar»).");
    } catch (const rt::Error& error) {
        panelDiag_->avisoDiag("No se pudo abrir el correo: " + error.message(), true);
    }
}

} // namespace launcher
