/*
 * Resolves a symbol in the first library that yields it; the address outlives the local QLibrary,
 * because destroying that object does not unload what it loaded.
 */
#include "app/ventanas/modulo.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer buscarenmodulo(const char* modulo, const char* simbolo) {
    const QString nombre = QString::fromLatin1(modulo);
    const QString aqui = QCoreApplication::applicationDirPath();
    for (const QString& lugar : {QStringLiteral(TECLARIO_MODULOS "/") + nombre,
                                 aqui + QStringLiteral("/../lib/teclario/") + nombre, aqui + u'/' + nombre}) {
        QLibrary biblioteca(lugar);
        if (const QFunctionPointer entrada = biblioteca.resolve(simbolo)) return entrada;
    }
    return nullptr;
}
