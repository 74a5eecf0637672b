/*
 * Works out which lessons the menu marks as passed and which one as the lesson to go on with.
 * leermarcaslecciones collects the stored values inside one read transaction, and marcaslecciones
 * then turns them into marks without touching the store. An unreadable value costs only its own
 * mark, while a failure to open a key or in the transaction leaves no marks at all.
 */
#include "results/marcaslecciones.h"

#include "profile/rutas.h"
#include "results/progreso.h"

MarcasLecciones marcaslecciones(const std::array<std::optional<double>, numlecciones>& puntuaciones,
                                std::int32_t leccion) {
    MarcasLecciones marcas;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        // A damaged score (not a number) compares false: never a pass.
        marcas[i].aprobada = puntuaciones[i] && *puntuaciones[i] >= lineaaprobado;
        // Index 2 is lesson 3; a stored 0 or 21 matches no index.
        marcas[i].reanudar = std::int64_t(i) + 1 == leccion;
    }
    return marcas;
}

namespace {

// A value of the open key, or nothing when it is missing or of another type.
template <class Leer>
auto leervalor(ProfileStore& almacen, std::string_view nombre, Leer leer) -> std::optional<decltype(leer())> {
    // The error is caught here, not in the caller, so the reading goes on with the next value.
    try {
        if (almacen.ValueExists(nombre)) return leer();
    } catch (const ErrorAlmacen&) {
    }
    return std::nullopt;
}

}  // namespace

MarcasLecciones leermarcaslecciones(ProfileStore& almacen, std::string_view usuario) {
    if (usuario.empty()) return {};
    std::array<std::optional<double>, numlecciones> puntuaciones;
    std::optional<std::int32_t> leccion;
    try {
        ProfileStore::Transaccion transaccion(almacen, ProfileStore::Transaccion::lectura);
        if (!almacen.OpenKey(rutausuario(usuario), false)) return {};
        // Must come before the loop, which opens other keys: leervalor reads from whichever key is
        // open.
        leccion = leervalor(almacen, "leccion", [&] { return almacen.ReadInteger("leccion"); });
        for (std::int32_t n = 1; n <= numlecciones; ++n) {
            // A lesson without a key keeps its empty score, which does not pass.
            if (!almacen.OpenKey(rutaleccion(usuario, n), false)) continue;
            puntuaciones[std::size_t(n - 1)] =
                leervalor(almacen, "puntuacion", [&] { return almacen.ReadFloat("puntuacion"); });
        }
        almacen.CloseKey();
        transaccion.confirmar();
    } catch (const ErrorAlmacen&) {
        return {};
    }
    return marcaslecciones(puntuaciones, leccion.value_or(0));
}
