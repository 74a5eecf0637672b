#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "profile/entornoperfil.h"
#include "profile/rutas.h"
#include "tests/comun/relojfijo.h"

// A learner who practises on a store of her own and makes backups of it, for the restore tests.

inline constexpr std::int64_t ahora = 1772409600;  // 2 March 2026, 00:00 UTC

// A learner signed in on a store of her own, on a clock the test holds, who types lessons.
struct Practica : EntornoPerfil {
    RelojFijo reloj;
    CuentaTeclas cuenta;
    Perfil conteclas{almacen, estado, &cuenta};

    Practica(const char* nombre, const char* clave) {
        reloj.instante = ahora;
        conteclas.usarreloj(reloj);
        perfil.usarreloj(reloj);
        perfil.crearperfil(nombre, clave);
        perfil.leerperfil(nombre, clave, menu);
    }
    void practicar(std::int32_t leccion, std::int32_t aciertos) {
        reloj.instante += 3600;
        estado.segundos = 60;
        estado.aciertos = aciertos;
        estado.errores = aciertos / 20;
        estado.pulsaciones = float(aciertos) / 60.0f;
        estado.puntuacion = float(aciertos % 10);
        for (int k = 0; k < aciertos; ++k) cuenta.acierto(char('a' + k % 5));
        cuenta.error('a', 's');
        ASSERT_EQ(conteclas.guardarresultado(leccion).estado, Escritura::escrita);
    }
    std::string copiar() {
        const std::string copia = carpeta.fichero("copia.sqlite3");
        EXPECT_EQ(perfil.copiarseguridad(copia).estado, Escritura::escrita);
        return copia;
    }
    Resultado<Restauracion> restaurar(const std::string& copia) { return perfil.restaurarcopia(copia, menu); }
    std::optional<std::int32_t> aciertosde(std::int32_t leccion) {
        ProfileStore::Transaccion t(almacen, ProfileStore::Transaccion::lectura);
        if (!almacen.OpenKey(rutaleccion(estado.usuario, leccion), false)) return std::nullopt;
        return almacen.ReadInteger("aciertos");
    }
    // Every figure a learner can see: the lessons' results, the attempts, the per-key figures and the
    // preferences and overall figures as a sign-in reads them.
    std::string cifras() {
        std::string texto;
        for (std::int32_t n = 1; n <= 20; ++n) texto += std::to_string(aciertosde(n).value_or(-1)) + " ";
        for (const auto& i : perfil.leerintentos().estado)
            texto += std::to_string(i.leccion) + "@" + std::to_string(i.inicio) + ":" +
                     std::to_string(i.puntuacion) + " ";
        const CuentaTeclas teclas = perfil.leerteclas().estado;
        for (const auto& c : teclas.confusiones()) texto += std::to_string(c.veces) + " ";
        texto += std::to_string(teclas.intentos('a')) + " " + std::to_string(teclas.intentos('q')) + " ";
        ProfileStore::Transaccion t(almacen, ProfileStore::Transaccion::lectura);
        almacen.OpenKey(rutausuario(estado.usuario), false);
        for (const char* valor : {"leccion", "aciertos", "errores", "dificultad", "sonido"})
            texto += std::string(valor) + "=" + std::to_string(almacen.ReadInteger(valor)) + " ";
        std::array<unsigned char, 4> color{};
        almacen.ReadBinaryData("color panel", color.data(), 4);
        for (const auto b : color) texto += std::to_string(b) + ",";
        return texto;
    }
};

// Ana's profile on her first machine: three lessons, a loaded text, an exercise left unfinished,
// her own colours and sound.
inline std::string copiadeana(Practica& origen) {
    origen.practicar(1, 100);
    origen.practicar(2, 150);
    origen.practicar(1, 120);
    origen.estado.segundos = 30;
    EXPECT_EQ(origen.perfil.guardarintento().estado, Escritura::escrita);
    for (int k = 0; k < 7; ++k) origen.cuenta.acierto('q');
    origen.cuenta.error('q', 'w');
    EXPECT_EQ(origen.conteclas.guardarteclas().estado, Escritura::escrita);
    origen.estado.colorpanel = rgb(0x10, 0x20, 0x30);
    origen.estado.sonido = 2;
    origen.estado.leccion = 3;
    EXPECT_EQ(origen.perfil.guardarpreferencias().estado, Escritura::escrita);
    EXPECT_EQ(origen.perfil.guardarprogreso().estado, Escritura::escrita);
    return origen.copiar();
}

// The history as versions before the attempts carried their figures made it.
inline const std::string historiasincifras =
    "CREATE TABLE intentos (usuario INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE, leccion "
    "INTEGER "
    "NOT NULL, inicio INTEGER NOT NULL, segundos INTEGER NOT NULL, aciertos INTEGER NOT NULL, errores "
    "INTEGER NOT NULL, pulsaciones REAL NOT NULL, puntuacion REAL NOT NULL, dificultad INTEGER NOT NULL); "
    "CREATE INDEX intentos_usuario ON intentos (usuario, inicio)";
