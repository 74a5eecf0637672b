#pragma once

#include <QFunctionPointer>
#include <QtGlobal>

class GraficoProgreso;
class Locutor;
class PaginaEstatica;
class QUrl;
class ReproductorClips;
struct TraidaAnuncios;

// The modules hold the Qt libraries most sessions never need, so that start-up does not load them.
// Each module's entry point is declared here, where both the module that defines it and the window
// that looks it up see it: the compiler checks the one against the other.
extern "C" {
// teclario_sonido: the players of the clips named, in that order.
Q_DECL_EXPORT ReproductorClips* teclario_crearefectos(const char* const* nombres, int cuantos);
// teclario_red: fetches the advertising page at `direccion` into `web`.
Q_DECL_EXPORT void teclario_traeranuncio(PaginaEstatica* web, const QUrl& direccion,
                                         const TraidaAnuncios& traida);
// teclario_graficas: the progress chart.
Q_DECL_EXPORT GraficoProgreso* teclario_creargrafico();
// teclario_dictado: a Spanish voice of the desktop's speech service, silent while it cannot be reached.
Q_DECL_EXPORT Locutor* teclario_crearlocutor();
}

// The entry point `simbolo` of one of the program's modules, looked for in the build tree, under
// lib/teclario beside the installed program, then beside the program; null when none has it.
QFunctionPointer buscarenmodulo(const char* modulo, const char* simbolo);

// The entry point `funcion`, declared above, of `modulo`, with the type of its declaration.
#define ENTRADAMODULO(modulo, funcion) reinterpret_cast<decltype(&funcion)>(buscarenmodulo(modulo, #funcion))
