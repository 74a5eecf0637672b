#include "profile/perfil.h"

#include <array>
#include <optional>

#include "lessons/paquetecuenta.h"
#include "profile/cargaperfil.h"
#include "profile/clave.h"
#include "profile/copiaperfil.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

const std::string& tamano1252() {
    static const std::string nombre = a1252("tamaño");
    return nombre;
}

// Each switch's value, by Opcion.
constexpr std::string_view valoresopcion[] = {"siguiente tecla", "forma errores", "dictado"};

bool leeropcion(ProfileStore& almacen, Opcion o) {
    const std::string_view valor = valoresopcion[static_cast<int>(o)];
    return almacen.ValueExists(valor) && almacen.ReadInteger(valor) != 0;
}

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

PerfilLeido leervalores(ProfileStore& almacen, const SessionState& estado) {
    PerfilLeido l{};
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
    l.siguientetecla = leeropcion(almacen, Opcion::siguientetecla);
    l.formaerrores = leeropcion(almacen, Opcion::formaerrores);
    l.dictado = leeropcion(almacen, Opcion::dictado);
    return l;
}

// The start of the latest attempt, of one lesson or of any; nothing when there is none.
std::optional<std::int64_t> ultimo(const std::vector<Intento>& intentos,
                                   std::optional<std::int32_t> leccion) {
    std::optional<std::int64_t> inicio;
    for (const auto& i : intentos)
        if ((!leccion || i.leccion == *leccion) && (!inicio || i.inicio > *inicio)) inicio = i.inicio;
    return inicio;
}

// The backup's figures win unless the store holds an attempt at least as late as the backup's.
bool ganacopia(std::optional<std::int64_t> copia, std::optional<std::int64_t> almacen) {
    return !almacen || (copia && *copia > *almacen);
}

void escribirvalores(ProfileStore& almacen, const std::vector<ValorGuardado>& valores) {
    for (const auto& v : valores) almacen.escribirvalor(v.nombre, v.tipo, v.datos);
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
        escribircolor(almacen_, "color panel", colorpanelinicial);
        escribircolor(almacen_, "color fuente", colorfuenteinicial);
        escribircolor(almacen_, "color bien", colorbieninicial);
        escribircolor(almacen_, "color mal", colormalinicial);
        almacen_.WriteInteger(tamano1252(), tamanoinicial);
        almacen_.WriteInteger("dificultad", dificultadinicial);
        almacen_.WriteInteger("sonido", sonidoinicial);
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
    PerfilLeido l{};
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
    cargarperfil(l, estado_, menu);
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

Resultado<Escritura> Perfil::guardaropcion(Opcion o) {
    return escribirenusuario(
        [this, o] { almacen_.WriteInteger(valoresopcion[static_cast<int>(o)], opcion(estado_, o) ? 1 : 0); });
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
    const auto r = escribirenusuario([this] { anadirintento(0); });
    if (cuenta_ && r.estado == Escritura::escrita) cuenta_->vaciar();
    return r;
}

// The figures ride in the attempt's row; only when no row is added do they go to the tables.
void Perfil::anadirintento(std::int32_t leccion) {
    const bool concifras = cuenta_ && !cuenta_->vacia();
    if (!almacen_.anadirintento(intento(leccion), concifras ? empaquetar(*cuenta_) : std::string()) &&
        concifras)
        almacen_.sumarteclas(*cuenta_);
}

Resultado<std::vector<Intento>> Perfil::leerintentos() {
    if (estado_.usuario.empty()) return {{}, {}};
    try {
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::lectura);
        if (!almacen_.OpenKey(rutausuario(estado_.usuario), false)) return {{}, {}};
        auto intentos = almacen_.leerintentos(reloj_->ahora());
        almacen_.CloseKey();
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
        anadirintento(n);
        almacen_.OpenKey(rutaleccion(estado_.usuario, n), true);
        almacen_.WriteFloat("puntuacion", estado_.puntuacion);
        almacen_.WriteFloat("pulsaciones", estado_.pulsaciones);
        almacen_.WriteInteger("aciertos", estado_.aciertos);
        almacen_.WriteInteger("errores", estado_.errores);
        almacen_.WriteInteger("leccion", n);
    });
    if (cuenta_ && r.estado == Escritura::escrita) cuenta_->vaciar();
    return r;
}

Resultado<Escritura> Perfil::copiarseguridad(const std::string& destino) {
    if (estado_.usuario.empty()) return {Escritura::ninguna, {}};
    try {
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::lectura);
        if (!almacen_.OpenKey(rutausuario(estado_.usuario), false)) return {Escritura::ninguna, {}};
        almacen_.copiarseguridad(destino, reloj_->ahora());
        almacen_.CloseKey();
        transaccion.confirmar();
        return {Escritura::escrita, {}};
    } catch (const std::runtime_error& e) {
        return {Escritura::fallida, e.what()};
    }
}

// The backup is read whole before the write lock is taken. Only what it holds under the names this
// program knows is written, under those names: nothing from the backup names a key or a value. The
// session then reads the profile again, so that what it writes next starts from what was restored.
Resultado<Restauracion> Perfil::restaurarcopia(const std::string& ruta, MenuPreferencias& menu) {
    if (estado_.usuario.empty()) return {Restauracion::ninguna, {}};
    const std::int64_t ahora = reloj_->ahora();
    const CopiaLeida leida = leercopia(ruta, minusculas1252(estado_.usuario), almacen_.ruta(), ahora);
    if (leida.estado != Lectura::leida) return {Restauracion::rechazada, leida.mensaje};
    const CopiaPerfil& copia = leida.copia;
    PerfilLeido l{};
    std::size_t anadidos = 0;
    try {
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::escritura);
        if (!almacen_.OpenKey(rutausuario(estado_.usuario), false)) return {Restauracion::ninguna, {}};
        const std::vector<Intento> antes = almacen_.leerintentos(ahora);
        for (const auto& leccion : copia.lecciones) {
            almacen_.OpenKey(rutausuario(estado_.usuario), false);
            if (almacen_.KeyExists("leccion" + std::to_string(leccion.numero)) &&
                !ganacopia(ultimo(copia.intentos, leccion.numero), ultimo(antes, leccion.numero)))
                continue;
            almacen_.OpenKey(rutaleccion(estado_.usuario, leccion.numero), true);
            escribirvalores(almacen_, leccion.valores);
        }
        almacen_.OpenKey(rutausuario(estado_.usuario), false);
        if (ganacopia(ultimo(copia.intentos, std::nullopt), ultimo(antes, std::nullopt)))
            escribirvalores(almacen_, copia.valores);
        for (std::size_t k = 0; k < copia.intentos.size(); ++k)
            anadidos += almacen_.fundirintento(copia.intentos[k], copia.cifras[k]) ? 1 : 0;
        almacen_.fundirteclas(copia.teclas);
        l = leervalores(almacen_, estado_);
        almacen_.CloseKey();
        transaccion.confirmar();
    } catch (const std::runtime_error& e) {
        return {Restauracion::fallida, e.what()};
    }
    cargarperfil(l, estado_, menu);
    return {Restauracion::restaurada,
            a1252("Se ha restaurado la copia de seguridad: ") + std::to_string(anadidos) +
                (anadidos == 1 ? a1252(" intento nuevo.") : a1252(" intentos nuevos."))};
}

Resultado<Escritura> Perfil::guardarteclas() {
    if (!cuenta_ || cuenta_->vacia()) return {Escritura::ninguna, {}};
    const auto r = escribirenusuario([this] { almacen_.sumarteclas(*cuenta_); });
    // Figures with nobody to write for belong to no one; failed ones wait for the next store.
    if (r.estado != Escritura::fallida) cuenta_->vaciar();
    return r;
}

// The same rules as at creation: the key is derived outside the write lock, and the new form is
// written only over the form that was checked, so a change made meanwhile by another copy is not
// overwritten unseen.
Resultado<CambioClave> Perfil::cambiarclave(std::string_view actual, std::string_view nueva) {
    if (estado_.usuario.empty() || nueva.empty()) return {CambioClave::rechazada, {}};
    try {
        const auto guardada = leerclave(estado_.usuario);
        if (!guardada || comprobarclave(*guardada, minusculas1252(actual)) != Cotejo::coincide)
            return {CambioClave::rechazada, {}};
        const std::string cifrada = cifrarclave(minusculas1252(nueva));
        ProfileStore::Transaccion transaccion(almacen_, ProfileStore::Transaccion::escritura);
        if (!almacen_.OpenKey(rutausuario(estado_.usuario), false) ||
            almacen_.ReadString("clave") != *guardada)
            return {CambioClave::rechazada, {}};
        almacen_.WriteString("clave", cifrada);
        almacen_.CloseKey();
        transaccion.confirmar();
        return {CambioClave::cambiada, {}};
    } catch (const std::runtime_error& e) {
        return {CambioClave::fallida, e.what()};
    }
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

std::string Perfil::textoprimeravez() const {
    return a1252(
        "Si es la primera vez que \nentras pon un nombre de \nusuario y una clave\ncualquiera y pulsa el "
        "botón "
        "\nnuevo usuario.");
}

Resultado<EstadoAula> Perfil::clasesprofesor(std::vector<std::string>& clases) {
    clases.clear();
    return {EstadoAula::hecho, {}};
}

Resultado<EstadoAula> Perfil::informeclase(const std::string&, const std::string&, std::string&) {
    return {EstadoAula::fallido, a1252("Los informes de las clases están en el servidor del aula.")};
}
