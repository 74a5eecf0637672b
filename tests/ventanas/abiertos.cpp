/*
 * Registers the object as the desktop's handler for one scheme and withdraws it on destruction;
 * the slot is looked up by its name at run time, so renaming it means changing the string too.
 */
#include "ventanas/abiertos.h"

#include <QDesktopServices>

Abiertos::Abiertos(const QString& esquema) : esquema_(esquema) {
    QDesktopServices::setUrlHandler(esquema_, this, "abrir");
}

Abiertos::~Abiertos() {
    QDesktopServices::unsetUrlHandler(esquema_);
}
