#include "aula/perfilaula.h"

#include <openssl/rand.h>

#include <bit>

#include "aula/accesoaula.h"
#include "lessons/paquetecuenta.h"
#include "profile/cargaperfil.h"
#include "texto/texto1252.h"

namespace {

// Colours are 32-bit patterns; the server's integer column keeps the same bits.
ParametroPg color(Color c) {
    return ParametroPg::entero(std::bit_cast<std::int32_t>(c));
}

Color colorde(const FilasPg& f, int columna, Color inicial) {
    return f.nulo(0, columna) ? inicial : std::bit_cast<Color>(f.entero(0, columna));
}

const std::string sinaula = a1252(
    "En el aula, el perfil se guarda en el servidor del centro, y su administrador hace las copias de "
    "seguridad.");

// The advisory lock that tells a second PC the profile is open already: one per learner's role,
// under a first key of this program's own. A crashed PC's connection ends when its keepalives go
// unanswered, and the lock with it.
const char* sqlleer =
    "SELECT p.colorpanel, p.colorfuente, p.colorbien, p.colormal, p.tamano, p.dificultad, p.sonido,"
    " p.siguientetecla, g.leccion, g.puntuacion, g.pulsaciones, g.aciertos, g.errores,"
    " pg_try_advisory_lock(7358028, hashtext(current_user))"
    " FROM teclario.alumnos a LEFT JOIN teclario.preferencias p ON p.rol = a.rol"
    " LEFT JOIN teclario.progreso g ON g.rol = a.rol WHERE a.rol = current_user";

}  // namespace

std::string nuevoidintento() {
    unsigned char id[16];
    if (RAND_bytes(id, sizeof id) != 1)
        throw std::runtime_error("No hay bytes aleatorios seguros en este equipo.");
    id[6] = (id[6] & 0x0F) | 0x40;
    id[8] = (id[8] & 0x3F) | 0x80;
    return std::string(reinterpret_cast<const char*>(id), sizeof id);
}

PerfilAula::PerfilAula(ConfiguracionAula config, SessionState& estado, CuentaTeclas* cuenta)
    : config_(std::move(config)), estado_(estado), cuenta_(cuenta) {}

std::string PerfilAula::fallo(const std::exception& error) const {
    return a1252("No se pudo hablar con el servidor del aula «" + config_.servidor + "»: " + error.what());
}

ConexionPg& PerfilAula::conexion() {
    if (!conexion_) throw ErrorServidor("no hay nadie dentro", "");
    if (!conexion_->viva() && !conexion_->reconectar()) throw ErrorServidor("la conexión se ha perdido", "");
    return *conexion_;
}

Resultado<Alta> PerfilAula::crearperfil(std::string_view, std::string_view) {
    return {
        Alta::fallido,
        a1252("En el aula, las cuentas de los alumnos las crea el profesor: pídele tu nombre de usuario y tu "
              "contraseña.")};
}

Resultado<Acceso> PerfilAula::leerperfil(std::string_view nombre, std::string_view clave,
                                         MenuPreferencias& menu) {
    auto entrada = entraralumno(config_, nombre, clave);
    if (entrada.estado == EstadoEntrada::rechazado) return {Acceso::rechazado, {}};
    if (entrada.estado == EstadoEntrada::fallido) return {Acceso::fallido, entrada.mensaje};
    PerfilLeido l{};
    bool abiertoenotro = false;
    try {
        const auto f = entrada.conexion->ejecutar(sqlleer);
        if (f.filas() != 1) return {Acceso::rechazado, {}};
        l.colorpanel = colorde(f, 0, colorpanelinicial);
        l.colorfuente = colorde(f, 1, colorfuenteinicial);
        l.colorbien = colorde(f, 2, colorbieninicial);
        l.colormal = colorde(f, 3, colormalinicial);
        const bool conpreferencias = !f.nulo(0, 4);
        l.tamano = conpreferencias ? f.entero(0, 4) : tamanoinicial;
        l.dificultad = conpreferencias ? f.entero(0, 5) : dificultadinicial;
        l.sonido = conpreferencias ? f.entero(0, 6) : sonidoinicial;
        l.siguientetecla = conpreferencias && f.logico(0, 7);
        const bool conprogreso = !f.nulo(0, 8);
        l.leccion = conprogreso ? f.entero(0, 8) : 1;
        l.gpuntuacion = conprogreso ? float(f.real(0, 9)) : 0.0f;
        l.gpulsaciones = conprogreso ? float(f.real(0, 10)) : 0.0f;
        l.gaciertos = conprogreso ? f.entero(0, 11) : 0;
        l.gerrores = conprogreso ? f.entero(0, 12) : 0;
        abiertoenotro = !f.logico(0, 13);
    } catch (const ErrorServidor& error) {
        return {Acceso::fallido, fallo(error)};
    }
    // The previous learner's connection goes now, and with it their lock.
    conexion_ = std::move(entrada.conexion);
    estado_.usuario = std::string(nombre);
    cargarperfil(l, estado_, menu);
    if (abiertoenotro)
        return {Acceso::dentro,
                a1252("Tu perfil está abierto también en otro equipo. Lo que hagas en los dos se "
                      "guarda; si allí ya no estás, cierra aquella sesión.")};
    return {Acceso::dentro, {}};
}

template <class Hacer>
Resultado<Escritura> PerfilAula::escribir(Hacer&& hacer) {
    if (estado_.usuario.empty() || !conexion_) return {Escritura::ninguna, {}};
    try {
        hacer(conexion());
        return {Escritura::escrita, {}};
    } catch (const std::exception& error) {
        return {Escritura::fallida, fallo(error)};
    }
}

// Changes by the PC's clock: a change older than the one the server holds (another PC's, later)
// does not replace it.
Resultado<Escritura> PerfilAula::guardarpreferencias() {
    return escribir([this](ConexionPg& c) {
        c.ejecutar(
            "INSERT INTO teclario.preferencias AS p (colorpanel, colorfuente, colorbien, colormal, tamano,"
            " dificultad, sonido, siguientetecla, cuando) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)"
            " ON CONFLICT (rol) DO UPDATE SET colorpanel = EXCLUDED.colorpanel, colorfuente = "
            "EXCLUDED.colorfuente,"
            " colorbien = EXCLUDED.colorbien, colormal = EXCLUDED.colormal, tamano = EXCLUDED.tamano,"
            " dificultad = EXCLUDED.dificultad, sonido = EXCLUDED.sonido, siguientetecla = "
            "EXCLUDED.siguientetecla,"
            " cuando = EXCLUDED.cuando WHERE p.cuando <= EXCLUDED.cuando",
            {color(estado_.colorpanel), color(estado_.colorfuente), color(estado_.colorbien),
             color(estado_.colormal), ParametroPg::entero(estado_.tamano),
             ParametroPg::entero(estado_.dificultad), ParametroPg::entero(estado_.sonido),
             ParametroPg::logico(estado_.siguientetecla), ParametroPg::entero64(reloj_->ahora())},
            "preferencias");
    });
}

Resultado<Escritura> PerfilAula::guardarsiguientetecla() {
    return guardarpreferencias();
}

Resultado<Escritura> PerfilAula::guardarprogreso() {
    return escribir([this](ConexionPg& c) {
        c.ejecutar(
            "INSERT INTO teclario.progreso AS g (leccion, puntuacion, pulsaciones, aciertos, errores, cuando)"
            " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (rol) DO UPDATE SET leccion = EXCLUDED.leccion,"
            " puntuacion = EXCLUDED.puntuacion, pulsaciones = EXCLUDED.pulsaciones, aciertos = "
            "EXCLUDED.aciertos,"
            " errores = EXCLUDED.errores, cuando = EXCLUDED.cuando WHERE g.cuando <= EXCLUDED.cuando",
            {ParametroPg::entero(estado_.leccion), ParametroPg::real(estado_.gpuntuacion),
             ParametroPg::real(estado_.gpulsaciones), ParametroPg::entero(estado_.gaciertos),
             ParametroPg::entero(estado_.gerrores), ParametroPg::entero64(reloj_->ahora())},
            "progreso");
    });
}

// The lesson's result is the attempt itself (teclario.resultados), so one statement stores both.
Resultado<Escritura> PerfilAula::anadirintento(std::int32_t leccion) {
    const std::string cifras = cuenta_ && !cuenta_->vacia() ? empaquetar(*cuenta_) : std::string();
    const auto r = escribir([&](ConexionPg& c) {
        c.ejecutar(
            "INSERT INTO teclario.intentos (id, leccion, inicio, segundos, aciertos, errores, pulsaciones,"
            " puntuacion, dificultad, cifras) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
            " ON CONFLICT (id) DO NOTHING",
            {ParametroPg::uuid(nuevoidintento()), ParametroPg::entero(leccion),
             ParametroPg::entero64(reloj_->ahora() - estado_.segundos), ParametroPg::entero(estado_.segundos),
             ParametroPg::entero(estado_.aciertos), ParametroPg::entero(estado_.errores),
             ParametroPg::real(estado_.pulsaciones), ParametroPg::real(estado_.puntuacion),
             ParametroPg::entero(estado_.dificultad), ParametroPg::binario(cifras)},
            "intento");
    });
    if (cuenta_ && r.estado == Escritura::escrita) cuenta_->vaciar();
    return r;
}

Resultado<Escritura> PerfilAula::guardarresultado(std::int32_t n) {
    return anadirintento(n);
}

Resultado<Escritura> PerfilAula::guardarintento() {
    return anadirintento(0);
}

Resultado<Escritura> PerfilAula::guardarteclas() {
    if (!cuenta_ || cuenta_->vacia()) return {Escritura::ninguna, {}};
    const auto r = escribir([this](ConexionPg& c) {
        c.ejecutar("INSERT INTO teclario.teclas (id, cifras) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING",
                   {ParametroPg::uuid(nuevoidintento()), ParametroPg::binario(empaquetar(*cuenta_))},
                   "teclas");
    });
    if (r.estado != Escritura::fallida) cuenta_->vaciar();
    return r;
}

Resultado<std::vector<Intento>> PerfilAula::leerintentos() {
    std::vector<Intento> intentos;
    if (estado_.usuario.empty() || !conexion_) return {intentos, {}};
    try {
        const auto f = conexion().ejecutar(
            "SELECT leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, dificultad"
            " FROM teclario.intentos WHERE rol = current_user ORDER BY inicio, id");
        for (int i = 0; i < f.filas(); ++i)
            intentos.push_back({f.entero(i, 0), f.entero64(i, 1), f.entero(i, 2), f.entero(i, 3),
                                f.entero(i, 4), f.real(i, 5), f.real(i, 6), f.entero(i, 7)});
        return {std::move(intentos), {}};
    } catch (const std::exception& error) {
        return {{}, fallo(error)};
    }
}

Resultado<CuentaTeclas> PerfilAula::leerteclas() {
    CuentaTeclas cuenta;
    if (estado_.usuario.empty() || !conexion_) return {cuenta, {}};
    try {
        const auto f = conexion().ejecutar(
            "SELECT cifras FROM teclario.intentos WHERE rol = current_user AND cifras <> ''"
            " UNION ALL SELECT cifras FROM teclario.teclas WHERE rol = current_user");
        // A packet that cannot be adds nothing (sumarpaquete checks it whole first).
        for (int i = 0; i < f.filas(); ++i) sumarpaquete(cuenta, f.bytes(i, 0));
        return {std::move(cuenta), {}};
    } catch (const std::exception& error) {
        return {CuentaTeclas{}, fallo(error)};
    }
}

Resultado<Escritura> PerfilAula::copiarseguridad(const std::string&) {
    return {Escritura::fallida, sinaula};
}

Resultado<Restauracion> PerfilAula::restaurarcopia(const std::string&, MenuPreferencias&) {
    return {Restauracion::rechazada, sinaula};
}

Resultado<CambioClave> PerfilAula::cambiarclave(std::string_view actual, std::string_view nueva) {
    if (estado_.usuario.empty() || !conexion_ || nueva.empty()) return {CambioClave::rechazada, {}};
    const auto rol = rolalumno(estado_.usuario);
    const auto secreto = claveservidor(nueva);
    if (!rol || !secreto) return {CambioClave::rechazada, {}};
    const auto comprobada = entraralumno(config_, estado_.usuario, actual);
    if (comprobada.estado == EstadoEntrada::rechazado) return {CambioClave::rechazada, {}};
    if (comprobada.estado == EstadoEntrada::fallido) return {CambioClave::fallida, comprobada.mensaje};
    try {
        auto& c = conexion();
        c.ejecutarguion("ALTER ROLE CURRENT_USER PASSWORD " + c.literal(c.verificador(*secreto, *rol)));
        return {CambioClave::cambiada, {}};
    } catch (const std::exception& error) {
        return {CambioClave::fallida, fallo(error)};
    }
}

CifrasLeccion PerfilAula::cifrasleccion(const std::string&, std::int32_t n) {
    CifrasGuardadas cifras;
    if (!conexion_) return cifras;
    try {
        if (n == 0) {
            // A learner who has not finished a lesson yet has the figures of a new profile.
            const auto f = conexion().ejecutar(
                "SELECT aciertos, errores, pulsaciones, puntuacion FROM teclario.progreso WHERE rol = "
                "current_user");
            cifras.hay = true;
            cifras.leidas = f.filas() ? std::vector<double>{double(f.entero(0, 0)), double(f.entero(0, 1)),
                                                            f.real(0, 2), f.real(0, 3)}
                                      : std::vector<double>{0, 0, 0, 0};
            return cifras;
        }
        const auto f = conexion().ejecutar(
            "SELECT aciertos, errores, pulsaciones, puntuacion FROM teclario.resultados"
            " WHERE rol = current_user AND leccion = $1",
            {ParametroPg::entero(n)});
        if (f.filas() == 0) return cifras;
        cifras.hay = true;
        cifras.leidas = {double(f.entero(0, 0)), double(f.entero(0, 1)), f.real(0, 2), f.real(0, 3)};
    } catch (const std::exception& error) {
        cifras.fallo = fallo(error);
    }
    return cifras;
}
