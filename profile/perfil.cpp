#include "profile/perfil.h"

#include <array>
#include <optional>

#include "app/texto1252.h"
#include "profile/clave.h"
#include "profile/rutas.h"

namespace {

const std::string& tamano1252() {
    static const std::string nombre = a1252("tamaño");
    return nombre;
}

constexpr std::string_view siguientetecla = "siguiente tecla";

constexpr Color blanco = rgb(0xFF, 0xFF, 0xFF);
constexpr Color negro = rgb(0x00, 0x00, 0x00);
constexpr Color azul = rgb(0x00, 0x00, 0xFF);
constexpr Color rojo = rgb(0xFF, 0x00, 0x00);

// Colours are stored as their 4 bytes, least significant first: red, green, blue, 0.
std::array<unsigned char, 4> bytescolor(Color color) {
    return {std::uint8_t(color), std::uint8_t(color >> 8), std::uint8_t(color >> 16),
            std::uint8_t(color >> 24)};
}

void escribircolor(ProfileStore& almacen, std::string_view nombre, Color color) {
    const auto bytes = bytescolor(color);
    almacen.WriteBinaryData(nombre, bytes.data(), int(bytes.size()));
}

// A missing colour keeps the current one; a shorter one replaces only its leading bytes.
Color leercolor(ProfileStore& almacen, std::string_view nombre, Color actual) {
    auto bytes = bytescolor(actual);
    almacen.ReadBinaryData(nombre, bytes.data(), int(bytes.size()));
    return Color(bytes[0]) | Color(bytes[1]) << 8 | Color(bytes[2]) << 16 | Color(bytes[3]) << 24;
}

// The profile's figures and preferences, read whole before any of them reaches SessionState.
struct Leido {
    std::int32_t gaciertos, gerrores;
    float gpulsaciones, gpuntuacion;
    std::int32_t leccion;
    Color colorbien, colormal, colorfuente, colorpanel;
    std::int32_t tamano, dificultad, sonido;
    bool siguientetecla;
};

Leido leervalores(ProfileStore& almacen, const SessionState& estado) {
    Leido l{};
    l.gaciertos = almacen.ReadInteger("aciertos");
    l.gerrores = almacen.ReadInteger("errores");
    l.gpulsaciones = static_cast<float>(almacen.ReadFloat("pulsaciones"));
    l.gpuntuacion = static_cast<float>(almacen.ReadFloat("puntuacion"));
    l.leccion = almacen.ReadInteger("leccion");
    l.colorbien = leercolor(almacen, "color bien", estado.colorbien);
    l.colormal = leercolor(almacen, "color mal", estado.colormal);
    l.colorfuente = leercolor(almacen, "color fuente", estado.colorfuente);
    l.colorpanel = leercolor(almacen, "color panel", estado.colorpanel);
    l.tamano = almacen.ReadInteger(tamano1252());
    l.dificultad = almacen.ReadInteger("dificultad");
    l.sonido = almacen.ReadInteger("sonido");
    l.siguientetecla = almacen.ValueExists(siguientetecla) && almacen.ReadInteger(siguientetecla) != 0;
    return l;
}

}  // namespace

Perfil::Perfil(ProfileStore& almacen, SessionState& estado, CuentaTeclas* cuenta)
    : almacen_(almacen), estado_(estado), cuenta_(cuenta) {}

Resultado<Alta> Perfil::crearperfil(std::string_view nombre, std::string_view clave) {
    if (!nombreusuariovalido(nombre))
        return {Alta::nombreinvalido,
                a1252("El nombre de usuario no puede estar vacío ni contener el carácter \"\\\".")};
    try {
        // The key derivation runs before the write lock is taken, so another copy is not kept waiting.
        const std::string cifrada = cifrarclave(minusculas1252(clave));
        const std::string clavenombre = minusculas1252(nombre);
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::escritura);
        almacen_.OpenKey(claveproducto, true);
        if (almacen_.KeyExists(clavenombre)) return {Alta::ocupado, {}};
        almacen_.OpenKey(rutausuario(clavenombre), true);
        almacen_.WriteString("clave", cifrada);
        almacen_.WriteInteger("leccion", 1);
        almacen_.WriteFloat("puntuacion", 0.0);
        almacen_.WriteFloat("pulsaciones", 0.0);
        almacen_.WriteInteger("aciertos", 0);
        almacen_.WriteInteger("errores", 0);
        escribircolor(almacen_, "color panel", blanco);
        escribircolor(almacen_, "color fuente", negro);
        escribircolor(almacen_, "color bien", azul);
        escribircolor(almacen_, "color mal", rojo);
        almacen_.WriteInteger(tamano1252(), 12);
        almacen_.WriteInteger("dificultad", 2);
        almacen_.WriteInteger("sonido", 1);
        almacen_.CloseKey();
        transaccion.confirmar();
        return {Alta::creado, {}};
    } catch (const std::runtime_error& e) {
        return {Alta::fallido, e.what()};
    }
}

std::optional<std::string> Perfil::leerclave(std::string_view nombre) {
    ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::lectura);
    if (!almacen_.OpenKey(rutausuario(nombre), false)) return std::nullopt;
    return almacen_.ReadString("clave");
}

Resultado<Acceso> Perfil::leerperfil(std::string_view nombre, std::string_view clave,
                                     MenuPreferencias& menu) {
    if (!nombreusuariovalido(nombre)) return {Acceso::rechazado, {}};
    const std::string minusculas = minusculas1252(clave);
    Leido l{};
    try {
        // Keys are derived with no lock held, so another copy never waits for them. Should another
        // copy replace the password in the meantime, the check starts over on the new one.
        for (;;) {
            const auto guardada = leerclave(nombre);
            if (!guardada) return {Acceso::rechazado, {}};
            const Cotejo cotejo = comprobarclave(*guardada, minusculas);
            if (cotejo == Cotejo::danada) return {Acceso::fallido, fallodatos("clave")};
            if (cotejo == Cotejo::distinta) return {Acceso::rechazado, {}};
            const std::string nueva = clavedesfasada(*guardada) ? cifrarclave(minusculas) : std::string();

            ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::escritura);
            if (!almacen_.OpenKey(rutausuario(nombre), false)) return {Acceso::rechazado, {}};
            if (almacen_.ReadString("clave") != *guardada) continue;
            if (!nueva.empty()) almacen_.WriteString("clave", nueva);
            try {
                l = leervalores(almacen_, estado_);
            } catch (const ErrorAlmacen& e) {
                const Resultado<Acceso> fallo{Acceso::fallido, e.what()};
                // The new password form stands even when the rest of the profile cannot be read;
                // when the file itself failed there is nothing left to keep, and its message is the
                // one shown.
                try {
                    transaccion.confirmar();
                } catch (const ErrorAlmacen&) {
                }
                return fallo;
            }
            almacen_.CloseKey();
            transaccion.confirmar();
            break;
        }
    } catch (const std::runtime_error& e) {
        return {Acceso::fallido, e.what()};
    }

    estado_.usuario = std::string(nombre);
    estado_.gaciertos = l.gaciertos;
    estado_.gerrores = l.gerrores;
    estado_.gpulsaciones = l.gpulsaciones;
    estado_.gpuntuacion = l.gpuntuacion;
    estado_.leccion = l.leccion;
    estado_.colorbien = l.colorbien;
    estado_.colormal = l.colormal;
    estado_.colorfuente = l.colorfuente;
    estado_.colorpanel = l.colorpanel;
    estado_.tamano = l.tamano;
    estado_.dificultad = l.dificultad;
    estado_.siguientetecla = l.siguientetecla;
    menu.marcarsiguientetecla(l.siguientetecla);

    if (l.dificultad >= 1 && l.dificultad <= 3) menu.marcardificultad(l.dificultad);
    if (l.sonido == 0)
        menu.Desactivar2Click();
    else if (l.sonido == 1)
        menu.Activar1Click();
    else
        menu.Desactivar1Click();
    return {Acceso::dentro, {}};
}

template <class Escribir>
Resultado<Escritura> Perfil::escribirenusuario(Escribir&& escribir) {
    if (estado_.usuario.empty()) return {Escritura::ninguna, {}};
    try {
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::escritura);
        if (!almacen_.OpenKey(rutausuario(estado_.usuario), false)) return {Escritura::ninguna, {}};
        escribir();
        almacen_.CloseKey();
        transaccion.confirmar();
        return {Escritura::escrita, {}};
    } catch (const std::runtime_error& e) {
        return {Escritura::fallida, e.what()};
    }
}

Resultado<Escritura> Perfil::guardarpreferencias() {
    return escribirenusuario([this] {
        escribircolor(almacen_, "color panel", estado_.colorpanel);
        escribircolor(almacen_, "color fuente", estado_.colorfuente);
        escribircolor(almacen_, "color bien", estado_.colorbien);
        escribircolor(almacen_, "color mal", estado_.colormal);
        almacen_.WriteInteger(tamano1252(), estado_.tamano);
        almacen_.WriteInteger("dificultad", estado_.dificultad);
        almacen_.WriteInteger("sonido", estado_.sonido);
    });
}

Resultado<Escritura> Perfil::guardarsiguientetecla() {
    return escribirenusuario(
        [this] { almacen_.WriteInteger(siguientetecla, estado_.siguientetecla ? 1 : 0); });
}

Resultado<Escritura> Perfil::guardarprogreso() {
    return escribirenusuario([this] {
        almacen_.WriteInteger("leccion", estado_.leccion);
        almacen_.WriteFloat("puntuacion", estado_.gpuntuacion);
        almacen_.WriteFloat("pulsaciones", estado_.gpulsaciones);
        almacen_.WriteInteger("aciertos", estado_.gaciertos);
        almacen_.WriteInteger("errores", estado_.gerrores);
    });
}

Resultado<Escritura> Perfil::guardarintento() {
    return escribirenusuario([this] { almacen_.anadirintento(rutausuario(estado_.usuario), intento(0)); });
}

Resultado<std::vector<Intento>> Perfil::leerintentos() {
    if (estado_.usuario.empty()) return {{}, {}};
    try {
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::lectura);
        auto intentos = almacen_.leerintentos(rutausuario(estado_.usuario));
        transaccion.confirmar();
        return {std::move(intentos), {}};
    } catch (const std::runtime_error& e) {
        return {{}, e.what()};
    }
}

Intento Perfil::intento(std::int32_t leccion) const {
    return {leccion,
            reloj_->ahora() - estado_.segundos,
            estado_.segundos,
            estado_.aciertos,
            estado_.errores,
            estado_.pulsaciones,
            estado_.puntuacion,
            estado_.dificultad};
}

// Written only into a profile that still exists: recreating the path of a removed profile would
// leave a user key without a password, which would block that name for good.
Resultado<Escritura> Perfil::guardarresultado(std::int32_t n) {
    const auto r = escribirenusuario([this, n] {
        if (cuenta_) almacen_.sumarteclas(*cuenta_);
        almacen_.OpenKey(rutaleccion(estado_.usuario, n), true);
        almacen_.WriteFloat("puntuacion", estado_.puntuacion);
        almacen_.WriteFloat("pulsaciones", estado_.pulsaciones);
        almacen_.WriteInteger("aciertos", estado_.aciertos);
        almacen_.WriteInteger("errores", estado_.errores);
        almacen_.WriteInteger("leccion", n);
        almacen_.anadirintento(rutausuario(estado_.usuario), intento(n));
    });
    if (cuenta_ && r.estado == Escritura::escrita) cuenta_->vaciar();
    return r;
}

Resultado<Escritura> Perfil::guardarteclas() {
    if (!cuenta_ || cuenta_->vacia()) return {Escritura::ninguna, {}};
    const auto r = escribirenusuario([this] { almacen_.sumarteclas(*cuenta_); });
    // Figures with nobody to write for belong to no one; failed ones wait for the next store.
    if (r.estado != Escritura::fallida) cuenta_->vaciar();
    return r;
}

Resultado<CuentaTeclas> Perfil::leerteclas() {
    if (estado_.usuario.empty()) return {CuentaTeclas{}, {}};
    try {
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::lectura);
        if (!almacen_.OpenKey(rutausuario(estado_.usuario), false)) return {CuentaTeclas{}, {}};
        auto cuenta = almacen_.leerteclas();
        almacen_.CloseKey();
        transaccion.confirmar();
        return {std::move(cuenta), {}};
    } catch (const std::runtime_error& e) {
        return {CuentaTeclas{}, e.what()};
    }
}
