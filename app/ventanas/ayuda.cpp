#include "app/ventanas/ayuda.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
const char* const webprograma = "https://teclario.example.org/";
}

void abrirayuda() {}

bool borrarayuda() {
    return true;
}

void abrirweb(const QString& direccion) {
    QDesktopServices::openUrl(QUrl(direccion));
}

void abrirwebprograma() {
    abrirweb(QString::fromLatin1(webprograma));
}
