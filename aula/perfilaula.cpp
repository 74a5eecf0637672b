/*
 * Keeps a learner's profile, progress and attempts in a PostgreSQL database, and gives a teacher
 * read access to class reports. leerperfil opens the connection on which the learner's other
 * operations depend, or hands over to entrarprofesor in a teacher's run. Settings and progress are
 * written straight to the server through escribir, while finished exercises and loose key figures
 * pass through the outbox by way of guardarpendiente, enviarpendientes and enviar. The session
 * state and the key counters belong to the caller and are shared by reference and pointer, so
 * saves read whatever they hold at that moment. Failures come back as a Resultado with a message;
 * the private connection helpers throw instead, so they are called inside a try.
 */
#include "aula/perfilaula.h"

#include <openssl/rand.h>

#include <bit>

#include "aula/accesoaula.h"
#include "aula/informeaula.h"
#include "aula/ordenaula.h"
#include "lessons/paquetecuenta.h"
#include "profile/cargaperfil.h"
#include "texto/texto1252.h"

namespace {

// Colours are 32-bit patterns; the server's integer column keeps the same bits.
ParametroPg color(Color c) {
    // Only the type changes, not the bits: 0xFF000000 is sent as -16777216, and colorde turns it
    // back into 0xFF000000.
    return ParametroPg::entero(std::bit_cast<std::int32_t>(c));
}

// Reads row 0 only, so the caller must have checked that there is a row. A null, as the LEFT JOIN
// gives for a learner without preferences, yields the initial colour.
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
    " pg_try_advisory_lock(7358028, hashtext(current_user)), p.formaerrores, p.dictado"
    " FROM teclario.alumnos a LEFT JOIN teclario.preferencias p ON p.rol = a.rol"
    " LEFT JOIN teclario.progreso g ON g.rol = a.rol WHERE a.rol = current_user";

}  // namespace

std::string nuevoidintento() {
    unsigned char id[16];
    // RAND_bytes returns 1 on success only; with any other result the buffer must not be used as
    // an id.
    if (RAND_bytes(id, sizeof id) != 1)
        throw std::runtime_error("No hay bytes aleatorios seguros en este equipo.");
    // The high half of byte 6 carries the UUID version: 0xA7 keeps its low 7 and becomes 0x47.
    id[6] = (id[6] & 0x0F) | 0x40;
    // The two top bits of byte 8 must be 10, the UUID variant: 0xE5 becomes 0x25 and then 0xA5.
    id[8] = (id[8] & 0x3F) | 0x80;
    // The length is given because a random byte may be zero, which would cut the string short. The
    // result is the 16 raw bytes, not the text form with hyphens.
    return std::string(reinterpret_cast<const char*>(id), sizeof id);
}

// Opens no connection: until leerperfil succeeds, saves answer Escritura::ninguna. `estado` is
// held by reference and `cuenta` by pointer, so both must outlive this object; a null `cuenta`
// means that no key figures are stored.
PerfilAula::PerfilAula(ConfiguracionAula config, std::string rutabandeja, SessionState& estado,
                       CuentaTeclas* cuenta, Papel papel)
    : config_(std::move(config)),
      estado_(estado),
      cuenta_(cuenta),
      bandeja_(std::move(rutabandeja)),
      papel_(papel) {}

const std::string_view PerfilAula::textopendiente =
    "Resultado guardado en este equipo; se enviará al servidor";

// The server's name and the error's text are joined first and converted together, so callers must
// not convert the result again.
std::string PerfilAula::fallo(const std::exception& error) const {
    return a1252("No se pudo hablar con el servidor del aula «" + config_.servidor + "»: " + error.what());
}

// Reconnecting works on the same ConexionPg object, so a reference obtained earlier still points
// to it. Callers that treat "nobody signed in" as a normal case test conexion_ before coming here.
ConexionPg& PerfilAula::conexion() {
    if (!conexion_) throw ErrorServidor("no hay nadie dentro", "");
    if (!conexion_->viva() && !reconectar()) throw ErrorServidor("la conexión se ha perdido", "");
    return *conexion_;
}

// The lock that tells another PC this profile is open went with the old session: taken again.
bool PerfilAula::reconectar() {
    // Needs a non-null conexion_; its callers check that first.
    if (!conexion_->reconectar()) return false;
    try {
        // Whether the lock was obtained is not looked at: a profile open elsewhere does not stop
        // the work, just as it does not stop the sign-in. Only a failing query makes the
        // reconnection count as failed.
        conexion_->ejecutar("SELECT pg_try_advisory_lock(7358028, hashtext(current_user))");
    } catch (const ErrorServidor&) {
        return false;
    }
    return true;
}

Resultado<Alta> PerfilAula::crearperfil(std::string_view, std::string_view) {
    return {
        Alta::fallido,
        a1252("En el aula, las cuentas de los alumnos las crea el profesor: pídele tu nombre de usuario y tu "
              "contraseña.")};
}

// Everything is read into locals before any member changes, so a rejected or failed sign-in leaves
// the previous learner's connection, role and state as they were.
Resultado<Acceso> PerfilAula::leerperfil(std::string_view nombre, std::string_view clave,
                                         MenuPreferencias& menu) {
    if (papel_ == Papel::profesor) return entrarprofesor(nombre, clave, menu);
    auto entrada = entraralumno(config_, nombre, clave);
    if (entrada.estado == EstadoEntrada::rechazado) return {Acceso::rechazado, {}};
    if (entrada.estado == EstadoEntrada::fallido) return {Acceso::fallido, entrada.mensaje};
    // Value-initialised, then filled by column position: the numbers below follow the order of the
    // SELECT list in sqlleer, where the lock is column 13 and the two later settings are 14 and
    // 15.
    PerfilLeido l{};
    bool abiertoenotro = false;
    try {
        const auto f = entrada.conexion->ejecutar(sqlleer);
        // The query starts from teclario.alumnos and joins the rest with LEFT JOIN, so missing
        // preferences or progress still give one row. No row means that the role is not a
        // learner's, and it is rejected although its password was accepted.
        if (f.filas() != 1) return {Acceso::rechazado, {}};
        l.colorpanel = colorde(f, 0, colorpanelinicial);
        l.colorfuente = colorde(f, 1, colorfuenteinicial);
        l.colorbien = colorde(f, 2, colorbieninicial);
        l.colormal = colorde(f, 3, colormalinicial);
        // A null size stands for a missing preferences row, and then the remaining settings take
        // their initial values; the three read with f.logico become false.
        const bool conpreferencias = !f.nulo(0, 4);
        l.tamano = conpreferencias ? f.entero(0, 4) : tamanoinicial;
        l.dificultad = conpreferencias ? f.entero(0, 5) : dificultadinicial;
        l.sonido = conpreferencias ? f.entero(0, 6) : sonidoinicial;
        l.siguientetecla = conpreferencias && f.logico(0, 7);
        l.formaerrores = conpreferencias && f.logico(0, 14);
        l.dictado = conpreferencias && f.logico(0, 15);
        // In the same way, a null lesson means no progress row yet: the learner starts at lesson 1
        // with all figures at zero.
        const bool conprogreso = !f.nulo(0, 8);
        l.leccion = conprogreso ? f.entero(0, 8) : 1;
        l.gpuntuacion = conprogreso ? float(f.real(0, 9)) : 0.0f;
        l.gpulsaciones = conprogreso ? float(f.real(0, 10)) : 0.0f;
        l.gaciertos = conprogreso ? f.entero(0, 11) : 0;
        l.gerrores = conprogreso ? f.entero(0, 12) : 0;
        // pg_try_advisory_lock does not wait: it returns false at once when another session holds
        // the lock. The answer is kept until the end, since the sign-in goes on either way.
        abiertoenotro = !f.logico(0, 13);
    } catch (const ErrorServidor& error) {
        return {Acceso::fallido, fallo(error)};
    }
    // The previous learner's connection goes now, and with it their lock.
    conexion_ = std::move(entrada.conexion);
    // Must be set before enviarpendientes below, which picks the outbox items by this role.
    rol_ = *rolalumno(nombre);
    estado_.usuario = std::string(nombre);
    cargarperfil(l, estado_, menu);
    // The result is ignored on purpose: what cannot be sent now stays in the outbox and does not
    // spoil the sign-in.
    enviarpendientes();
    if (abiertoenotro)
        return {Acceso::avisado,
                a1252("Tu perfil está abierto también en otro equipo. Lo que hagas en los dos se "
                      "guarda; si allí ya no estás, cierra aquella sesión.")};
    return {Acceso::dentro, {}};
}

// Runs `hacer` once on a live connection and turns the outcome into a Resultado. Nobody signed in
// is not an error but Escritura::ninguna. conexion() is called inside the try, so a lost
// connection that cannot be made again is reported as Escritura::fallida.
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
    // With 1000 stored in `cuando`, a save stamped 990 fails the final WHERE and changes nothing,
    // yet the statement succeeds and the result is still Escritura::escrita; one stamped 1000 or
    // later replaces the row. The INSERT does not list `rol`, so the conflict on it relies on the
    // table filling that column in.
    return escribir([this](ConexionPg& c) {
        c.ejecutar(
            "INSERT INTO teclario.preferencias AS p (colorpanel, colorfuente, colorbien, colormal, tamano,"
            " dificultad, sonido, siguientetecla, formaerrores, dictado, cuando)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)"
            " ON CONFLICT (rol) DO UPDATE SET colorpanel = EXCLUDED.colorpanel, colorfuente = "
            "EXCLUDED.colorfuente,"
            " colorbien = EXCLUDED.colorbien, colormal = EXCLUDED.colormal, tamano = EXCLUDED.tamano,"
            " dificultad = EXCLUDED.dificultad, sonido = EXCLUDED.sonido, siguientetecla = "
            "EXCLUDED.siguientetecla, formaerrores = EXCLUDED.formaerrores, dictado = EXCLUDED.dictado,"
            " cuando = EXCLUDED.cuando WHERE p.cuando <= EXCLUDED.cuando",
            {color(estado_.colorpanel), color(estado_.colorfuente), color(estado_.colorbien),
             color(estado_.colormal), ParametroPg::entero(estado_.tamano),
             ParametroPg::entero(estado_.dificultad), ParametroPg::entero(estado_.sonido),
             ParametroPg::logico(estado_.siguientetecla), ParametroPg::logico(estado_.formaerrores),
             ParametroPg::logico(estado_.dictado), ParametroPg::entero64(reloj_->ahora())},
            "preferencias");
    });
}

// Which option changed does not matter, because all the settings are written together. The new
// value must already be in estado_ when this is called.
Resultado<Escritura> PerfilAula::guardaropcion(Opcion) {
    return guardarpreferencias();
}

Resultado<Escritura> PerfilAula::guardarprogreso() {
    // Stores the lesson reached and the running figures (the g... fields), not those of the
    // exercise just done, which guardarresultado sends. The same `cuando` rule as in
    // guardarpreferencias applies.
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

// One statement per item: an attempt (the lesson's result is the attempt itself, through
// teclario.resultados) or unfinished figures.
void PerfilAula::enviar(const Pendiente& p) {
    // May reconnect, or throw, before anything is sent; the callers decide whether to try again.
    auto& c = conexion();
    if (!p.esintento) {
        // DO NOTHING makes a repeated send harmless: if the row arrived but its answer was lost,
        // the second try succeeds without counting the keys twice.
        c.ejecutar("INSERT INTO teclario.teclas (id, cifras) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING",
                   {ParametroPg::uuid(p.id), ParametroPg::binario(p.cifras)}, "teclas");
        return;
    }
    const Intento& i = p.intento;
    // `cifras` may be an empty packet when no keys were counted; leerteclas leaves such rows out.
    c.ejecutar(
        "INSERT INTO teclario.intentos (id, leccion, inicio, segundos, aciertos, errores, pulsaciones,"
        " puntuacion, dificultad, cifras) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
        " ON CONFLICT (id) DO NOTHING",
        {ParametroPg::uuid(p.id), ParametroPg::entero(i.leccion), ParametroPg::entero64(i.inicio),
         ParametroPg::entero(i.segundos), ParametroPg::entero(i.aciertos), ParametroPg::entero(i.errores),
         ParametroPg::real(i.pulsaciones), ParametroPg::real(i.puntuacion), ParametroPg::entero(i.dificultad),
         ParametroPg::binario(p.cifras)},
        "intento");
}

// A connection that broke since its last use (the server restarted) is made again once, at once.
bool PerfilAula::enviarpendientes() {
    // Stops at the first item that cannot be sent, leaving it and the later ones waiting. An empty
    // outbox gives true, and nobody signed in gives false.
    if (!conexion_) return false;
    try {
        for (const auto& p : bandeja_.de(rol_)) {
            try {
                enviar(p);
            } catch (const ErrorServidor&) {
                // If the connection is still alive, the server refused the statement itself and
                // repeating it would not help, so the error goes on. Only a broken connection that
                // could be made again earns the second try.
                if (conexion_->viva() || !reconectar()) throw;
                enviar(p);
            }
            // Removed only after the server has taken it. If the program stops between the two
            // steps, the item is sent again later and its id keeps it from being stored twice.
            bandeja_.quitar(p.id);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Kept on this PC first, so nothing is lost whatever happens to the network or the server. When
// the outbox itself cannot be written, the item goes straight to the server, or the save fails.
Resultado<Escritura> PerfilAula::guardarpendiente(Pendiente pendiente) {
    // Tested before touching the outbox, so nothing is queued without a learner to own it.
    if (estado_.usuario.empty() || !conexion_) return {Escritura::ninguna, {}};
    try {
        bandeja_.guardar(pendiente);
    } catch (const std::exception& local) {
        try {
            enviar(pendiente);
            return {Escritura::escrita, {}};
        } catch (const std::exception& error) {
            // Both causes are shown, the local one first, because the item is now neither on this
            // PC nor on the server.
            return {Escritura::fallida, std::string(local.what()) + "\n" + fallo(error)};
        }
    }
    // This sends the learner's whole queue, not just the new item. If an older one fails, the
    // answer is Escritura::pendiente even though the new one was never tried.
    if (enviarpendientes()) return {Escritura::escrita, {}};
    return {Escritura::pendiente, a1252(textopendiente)};
}

// Builds the attempt from the session state, so it must be called while estado_ still holds the
// exercise's figures. Without a counter, or with an empty one, the attempt goes with an empty
// packet.
Resultado<Escritura> PerfilAula::guardarresultado(std::int32_t n) {
    const bool concifras = cuenta_ && !cuenta_->vacia();
    Pendiente p;
    try {
        // The start is worked out backwards from the end: saved at 1700000120 after 120 seconds,
        // the attempt began at 1700000000. The id is made once here and travels with the item
        // through every resend.
        p = {nuevoidintento(), rol_, true,
             Intento{n, reloj_->ahora() - estado_.segundos, estado_.segundos, estado_.aciertos,
                     estado_.errores, estado_.pulsaciones, estado_.puntuacion, estado_.dificultad},
             concifras ? empaquetar(*cuenta_) : std::string()};
    } catch (const std::runtime_error& e) {
        return {Escritura::fallida, e.what()};
    }
    const auto r = guardarpendiente(std::move(p));
    // The counters are emptied once their figures are on the server or in the outbox, or they
    // would be counted again with the next save. After Escritura::fallida or Escritura::ninguna
    // they are kept.
    if (cuenta_ && r.estado != Escritura::fallida && r.estado != Escritura::ninguna) cuenta_->vaciar();
    return r;
}

// An attempt stored under lesson number 0, with the same path and the same emptying of the
// counters as a lesson's result.
Resultado<Escritura> PerfilAula::guardarintento() {
    return guardarresultado(0);
}

Resultado<Escritura> PerfilAula::guardarteclas() {
    if (!cuenta_ || cuenta_->vacia()) return {Escritura::ninguna, {}};
    Pendiente p;
    try {
        // `false` marks the item as key figures without an attempt, so enviar puts it in
        // teclario.teclas and the empty Intento is never read.
        p = {nuevoidintento(), rol_, false, {}, empaquetar(*cuenta_)};
    } catch (const std::runtime_error& e) {
        return {Escritura::fallida, e.what()};
    }
    const auto r = guardarpendiente(std::move(p));
    // Figures with nobody to write for belong to no one; failed ones wait for the next store.
    if (r.estado != Escritura::fallida) cuenta_->vaciar();
    return r;
}

// Reads the server only: attempts still waiting in the outbox are not in the list. With nobody
// signed in, the list is empty and there is no error message.
Resultado<std::vector<Intento>> PerfilAula::leerintentos() {
    std::vector<Intento> intentos;
    if (estado_.usuario.empty() || !conexion_) return {intentos, {}};
    try {
        const auto f = conexion().ejecutar(
            "SELECT leccion, inicio, segundos, aciertos, errores, pulsaciones, puntuacion, dificultad"
            " FROM teclario.intentos WHERE rol = current_user ORDER BY inicio, id");
        // Columns are taken by position and must match both the SELECT list and the field order of
        // Intento, the same order that guardarresultado uses.
        for (int i = 0; i < f.filas(); ++i)
            intentos.push_back({f.entero(i, 0), f.entero64(i, 1), f.entero(i, 2), f.entero(i, 3),
                                f.entero(i, 4), f.real(i, 5), f.real(i, 6), f.entero(i, 7)});
        return {std::move(intentos), {}};
    } catch (const std::exception& error) {
        return {{}, fallo(error)};
    }
}

// Adds up the packets of attempts and of unfinished exercises. UNION ALL is needed because a plain
// UNION would merge two identical packets and lose one of them.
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
        // A fresh, empty count is returned, so a failure halfway never passes for a partial total.
        return {CuentaTeclas{}, fallo(error)};
    }
}

Resultado<Escritura> PerfilAula::copiarseguridad(const std::string&) {
    return {Escritura::fallida, sinaula};
}

Resultado<Restauracion> PerfilAula::restaurarcopia(const std::string&, MenuPreferencias&) {
    return {Restauracion::rechazada, sinaula};
}

// Checks what can be checked locally first, then proves the current password, and only then
// changes the role. Rejections carry no message; failures of the server do.
Resultado<CambioClave> PerfilAula::cambiarclave(std::string_view actual, std::string_view nueva) {
    if (conexionprofesor_)
        return {
            CambioClave::fallida,
            a1252("La contraseña de un profesor la cambia el administrador del aula, con teclario-aula.")};
    if (estado_.usuario.empty() || !conexion_ || nueva.empty()) return {CambioClave::rechazada, {}};
    const auto rol = rolalumno(estado_.usuario);
    const auto secreto = claveservidor(nueva);
    // Either conversion may give no value, for the name or for the new password, and then the
    // change is rejected before contacting the server.
    if (!rol || !secreto) return {CambioClave::rechazada, {}};
    // The current password is tested by a separate sign-in, whose connection lasts only until this
    // method returns; the change itself runs on the learner's own connection.
    const auto comprobada = entraralumno(config_, estado_.usuario, actual);
    if (comprobada.estado == EstadoEntrada::rechazado) return {CambioClave::rechazada, {}};
    if (comprobada.estado == EstadoEntrada::fallido) return {CambioClave::fallida, comprobada.mensaje};
    try {
        auto& c = conexion();
        // ALTER ROLE is a utility statement and takes no $1 parameters, so the verifier is quoted
        // into the text with c.literal. It is computed here from the secret and the role, so the
        // statement does not carry the password.
        c.ejecutarguion("ALTER ROLE CURRENT_USER PASSWORD " + c.literal(c.verificador(*secreto, *rol)));
        return {CambioClave::cambiada, {}};
    } catch (const std::exception& error) {
        return {CambioClave::fallida, fallo(error)};
    }
}

// Three outcomes: `hay` with the figures, `hay` unset with no `fallo` when there is nothing stored
// or nobody is signed in, and `fallo` with a message when the server failed. The figures come in
// the order hits, errors, keystrokes, score.
CifrasGuardadas PerfilAula::cifrasleccion(const std::string&, std::int32_t n) {
    CifrasGuardadas cifras;
    if (!conexion_) return cifras;
    try {
        // Lesson 0 stands for the overall progress here, not for the attempts that guardarintento
        // stores under 0.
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
        // Unlike the overall progress, a lesson without a result leaves `hay` unset instead of
        // giving zeros.
        if (f.filas() == 0) return cifras;
        cifras.hay = true;
        cifras.leidas = {double(f.entero(0, 0)), double(f.entero(0, 1)), f.real(0, 2), f.real(0, 3)};
    } catch (const std::exception& error) {
        cifras.fallo = fallo(error);
    }
    return cifras;
}

std::string PerfilAula::textoprimeravez() const {
    return a1252("En el aula, entra con el \nnombre de usuario y la \nclave que te ha dado tu \nprofesor.");
}

// Nothing of a teacher's practice is stored: there is no learner's connection, so every save finds
// nobody to write for, as before any sign-in.
Resultado<Acceso> PerfilAula::entrarprofesor(std::string_view nombre, std::string_view clave,
                                             MenuPreferencias& menu) {
    // The leading :: picks the free function; without it the name would resolve to this method.
    auto entrada = ::entrarprofesor(config_, nombre, clave);
    if (entrada.estado == EstadoEntrada::rechazado) return {Acceso::rechazado, {}};
    if (entrada.estado == EstadoEntrada::fallido) return {Acceso::fallido, entrada.mensaje};
    // From here on profesor() is true and cambiarclave refuses. conexion_ is left alone, which is
    // what makes the saves answer Escritura::ninguna.
    conexionprofesor_ = std::move(entrada.conexion);
    estado_.usuario = std::string(nombre);
    cargarperfil(perfilnuevo, estado_, menu);
    return {Acceso::avisado,
            a1252("Has entrado como profesor: los ejercicios que hagas no se guardan. El informe de tus "
                  "clases está en el menú Aula.")};
}

ConexionPg& PerfilAula::conexionprofesor() {
    if (!conexionprofesor_) throw ErrorServidor("no hay ningún profesor dentro", "");
    // Simpler than conexion(): a teacher's session holds no profile lock, so there is none to take
    // again.
    if (!conexionprofesor_->viva() && !conexionprofesor_->reconectar())
        throw ErrorServidor("la conexión se ha perdido", "");
    return *conexionprofesor_;
}

Resultado<EstadoAula> PerfilAula::clasesprofesor(std::vector<std::string>& clases) {
    // Emptied before anything can fail, so the names of an earlier call never remain.
    clases.clear();
    try {
        const auto f = conexionprofesor().ejecutar("SELECT nombre FROM teclario.clases ORDER BY nombre");
        for (int i = 0; i < f.filas(); ++i) clases.push_back(f.bytes(i, 0));
        return {EstadoAula::hecho, {}};
    } catch (const ErrorServidor& error) {
        return {EstadoAula::fallido, fallo(error)};
    }
}

Resultado<EstadoAula> PerfilAula::informeclase(const std::string& clase, const std::string& carpeta,
                                               std::string& ruta) {
    try {
        // The time is read once, so the report's week and the local offset refer to the same
        // instant.
        const std::int64_t ahora = reloj_->ahora();
        const auto informe = leerinforme(conexionprofesor(), clase, ahora, reloj_->desfase(ahora));
        if (!informe)
            return {EstadoAula::fallido, a1252("No tienes a tu cargo ninguna clase «" + clase + "».")};
        // For the class "3 B" the name ends in /informe-3_B.html, since parafichero replaces the
        // space. `ruta` is set before writing, so it is meaningful to the caller only when the
        // result is EstadoAula::hecho.
        ruta = carpeta + "/informe-" + parafichero(clase) + ".html";
        escribirprivado(ruta, informehtml(*informe));
        return {EstadoAula::hecho, {}};
    } catch (const ErrorServidor& error) {
        // Server failures and file failures are caught apart because their messages differ: only
        // the first kind names the server.
        return {EstadoAula::fallido, fallo(error)};
    } catch (const std::runtime_error& error) {
        return {EstadoAula::fallido, a1252(std::string("No se pudo guardar el informe: ") + error.what())};
    }
}
