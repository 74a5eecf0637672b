#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/cuentateclas.h"
#include "profile/intento.h"

// A user key's history and per-key figures as they are read from a profile file: the same queries
// and the same decoding for the store and for a backup, which is read on a connection of its own.
// `abrir(sql)` gives a statement of either kind (entero, fila, columnaentero, columnareal).

// Whether the history's rows carry their per-key figures: histories made before do not.
template <class Abrir>
bool haycifrasenintentos(Abrir&& abrir) {
    auto columna = abrir("SELECT count(*) FROM pragma_table_info('intentos') WHERE name = 'cifras'");
    return columna.fila() && columna.columnaentero(0) != 0;
}

// With `cifras`, each attempt's packed per-key figures come too, in the same order.
template <class Abrir>
std::vector<Intento> leerfilasintentos(std::int64_t usuario, Abrir&& abrir,
                                       std::vector<std::string>* cifras = nullptr) {
    auto fila =
        abrir(cifras ? "SELECT leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, "
                       "dificultad, cifras FROM intentos WHERE usuario = ?1 ORDER BY inicio"
                     : "SELECT leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, "
                       "dificultad FROM intentos WHERE usuario = ?1 ORDER BY inicio");
    fila.entero(1, usuario);
    std::vector<Intento> intentos;
    while (fila.fila()) {
        intentos.push_back({std::int32_t(fila.columnaentero(0)), fila.columnaentero(1),
                            std::int32_t(fila.columnaentero(2)), std::int32_t(fila.columnaentero(3)),
                            std::int32_t(fila.columnaentero(4)), fila.columnareal(5), fila.columnareal(6),
                            std::int32_t(fila.columnaentero(7))});
        if (cifras) cifras->push_back(fila.columnabytes(8));
    }
    return intentos;
}

template <class Abrir>
CuentaTeclas leerfilasteclas(std::int64_t usuario, Abrir&& abrir) {
    CuentaTeclas cuenta;
    auto tecla = abrir("SELECT tecla, intentos, errores FROM teclas WHERE usuario = ?1");
    tecla.entero(1, usuario);
    while (tecla.fila())
        cuenta.sumar(std::uint8_t(tecla.columnaentero(0)), std::uint32_t(tecla.columnaentero(1)),
                     std::uint32_t(tecla.columnaentero(2)));
    auto par = abrir("SELECT esperada, pulsada, veces FROM confusiones WHERE usuario = ?1");
    par.entero(1, usuario);
    while (par.fila())
        cuenta.sumarconfusion(std::uint8_t(par.columnaentero(0)), std::uint8_t(par.columnaentero(1)),
                              std::uint32_t(par.columnaentero(2)));
    return cuenta;
}
