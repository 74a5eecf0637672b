#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lessons/cuentateclas.h"
#include "profile/intento.h"
#include "profile/limitesperfil.h"

// A user key's history and per-key figures as they are read from a profile file: the same queries
// and the same decoding for the store and for a backup, which is read on a connection of its own.
// `abrir(sql)` gives a statement of either kind (entero, fila, enteroen, realen, columnabytes).
// A row with a figure that cannot be (limitesperfil.h) is left out and counted: the store reads on
// without it, a restore refuses the backup.

// Whether the history's rows carry their per-key figures: histories made before do not.
template <class Abrir>
bool haycifrasenintentos(Abrir&& abrir) {
    auto columna = abrir("SELECT count(*) FROM pragma_table_info('intentos') WHERE name = 'cifras'");
    return columna.fila() && columna.columnaentero(0) != 0;
}

struct HistoriaLeida {
    std::vector<Intento> intentos;    // oldest start first
    std::vector<std::string> cifras;  // when asked for: each attempt's packed figures, "" for none
    std::size_t imposibles = 0;
};

// The attempt on the statement's row, whose first columns are its lesson, start, seconds, hits,
// errors, keystrokes per second, score and difficulty; nothing when one of them cannot be.
template <class Fila>
std::optional<Intento> intentoposible(Fila& fila, const VentanaFechas& fechas) {
    const auto leccion = fila.enteroen(0, 0, ultimaleccion);
    const auto inicio = fila.enteroen(1, fechas.desde, fechas.hasta);
    const auto segundos = fila.enteroen(2, 0, maximosegundos);
    const auto aciertos = fila.enteroen(3, 0, maximacuenta);
    const auto errores = fila.enteroen(4, 0, maximacuenta);
    const auto pulsaciones = fila.realen(5, 0.0, maximaspulsaciones);
    const auto puntuacion = fila.realen(6, 0.0, maximapuntuacion);
    const auto dificultad = fila.enteroen(7, INT32_MIN, INT32_MAX);
    if (!leccion || !inicio || !segundos || !aciertos || !errores || !pulsaciones || !puntuacion ||
        !dificultad)
        return std::nullopt;
    return Intento{std::int32_t(*leccion),
                   *inicio,
                   std::int32_t(*segundos),
                   std::int32_t(*aciertos),
                   std::int32_t(*errores),
                   *pulsaciones,
                   *puntuacion,
                   std::int32_t(*dificultad)};
}

template <class Abrir>
HistoriaLeida leerfilasintentos(std::int64_t usuario, const VentanaFechas& fechas, Abrir&& abrir,
                                bool concifras = false) {
    auto fila =
        abrir(concifras ? "SELECT leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, "
                          "dificultad, cifras FROM intentos WHERE usuario = ?1 ORDER BY inicio"
                        : "SELECT leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, "
                          "dificultad FROM intentos WHERE usuario = ?1 ORDER BY inicio");
    fila.entero(1, usuario);
    HistoriaLeida leida;
    while (fila.fila()) {
        const auto intento = intentoposible(fila, fechas);
        const bool cifrasposibles =
            !concifras || fila.columnatipo(8) == SQLITE_BLOB || fila.columnatipo(8) == SQLITE_NULL;
        if (!intento || !cifrasposibles) {
            ++leida.imposibles;
            continue;
        }
        leida.intentos.push_back(*intento);
        if (concifras) leida.cifras.push_back(fila.columnabytes(8));
    }
    return leida;
}

struct TeclasLeidas {
    CuentaTeclas cuenta;
    std::size_t imposibles = 0;
};

template <class Abrir>
TeclasLeidas leerfilasteclas(std::int64_t usuario, Abrir&& abrir) {
    TeclasLeidas leidas;
    auto tecla = abrir("SELECT tecla, intentos, errores FROM teclas WHERE usuario = ?1");
    tecla.entero(1, usuario);
    while (tecla.fila()) {
        const auto t = tecla.enteroen(0, 0, 255);
        const auto intentos = tecla.enteroen(1, 0, maximacuentatecla);
        const auto errores = intentos ? tecla.enteroen(2, 0, *intentos) : std::nullopt;
        if (t && errores)
            leidas.cuenta.sumar(std::uint8_t(*t), std::uint32_t(*intentos), std::uint32_t(*errores));
        else
            ++leidas.imposibles;
    }
    auto par = abrir("SELECT esperada, pulsada, veces FROM confusiones WHERE usuario = ?1");
    par.entero(1, usuario);
    while (par.fila()) {
        const auto esperada = par.enteroen(0, 0, 255);
        const auto pulsada = par.enteroen(1, 0, 255);
        const auto veces = par.enteroen(2, 0, maximacuentatecla);
        if (esperada && pulsada && veces)
            leidas.cuenta.sumarconfusion(std::uint8_t(*esperada), std::uint8_t(*pulsada),
                                         std::uint32_t(*veces));
        else
            ++leidas.imposibles;
    }
    return leidas;
}
