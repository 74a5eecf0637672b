/*
 * Copies the built-in help to a file for the desktop's viewer, and opens web addresses in the
 * browser. Opening and deleting share one FicheroAyuda, made on first use. It is dropped once its
 * file is deleted, so the next opening starts afresh, and kept when the deletion fails, so that it
 * can be tried again.
 */
#include "app/ventanas/ayuda.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <optional>

#include "app/ajustes.h"
#include "app/ficheroayuda.h"
#include "app/ventanas/cuadros.h"

namespace {
// Made at the first help command of a run, from the environment of that moment.
std::optional<FicheroAyuda> fichero;

FicheroAyuda& ficheroayuda() {
    if (!fichero)
        fichero.emplace(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                        QDir::tempPath().toStdString());
    return *fichero;
}
}  // namespace

void abrirayuda() {
    QFile recurso(QStringLiteral(":/AYUDA"));
    if (!recurso.open(QIODevice::ReadOnly)) {
        avisar(QStringLiteral("No se encuentra la ayuda del programa."));
        return;
    }
    const QByteArray contenido = recurso.readAll();
    // The view points into contenido, which must outlive this call; its explicit size lets zero
    // bytes through.
    const FicheroAyuda::Preparado preparado = ficheroayuda().preparar(
        std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size())));
    if (!preparado.correcto) {
        avisar(
            QStringLiteral("No se puede escribir la ayuda: %1").arg(QString::fromLocal8Bit(preparado.error)));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(preparado.ruta)));
}

bool borrarayuda() {
    // If no help was opened in this run, this still makes a FicheroAyuda and asks it to delete.
    if (!ficheroayuda().borrar()) {
        avisar(QStringLiteral("Cierra antes la ventana de ayuda"));
        return false;
    }
    fichero.reset();
    return true;
}

void abrirweb(const QString& direccion) {
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + direccion));
}

void abrirwebprograma() {
    abrirweb(QString::fromUtf8(TECLARIO_WEB_PROGRAMA));
}
