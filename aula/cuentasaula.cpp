/*
 * Makes, removes and re-keys accounts by calling the server's own functions over the caller's
 * connection. The operations that make a password share one path: obtain it, send only its
 * verifier, hand the plain credential to `hoja`, and commit last. Transaccion holds that path
 * together: leaving early, by return or by exception, undoes what the server did.
 */
#include "aula/cuentasaula.h"

#include <algorithm>
#include <stdexcept>

#include "aula/accesoaula.h"
#include "aula/clavegenerada.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

// Everything between its start and confirmar() happens on the server, or none of it.
class Transaccion {
  public:
    explicit Transaccion(ConexionPg& conexion) : conexion_(conexion) { conexion_.ejecutarguion("BEGIN"); }
    // Rolls back unless confirmar succeeded. ErrorServidor is caught because an exception leaving
    // a destructor, above all while another one is unwinding, ends the program.
    ~Transaccion() {
        if (hecha_ || !conexion_.viva()) return;
        try {
            conexion_.ejecutarguion("ROLLBACK");
        } catch (const ErrorServidor&) {
            // The connection went; the server undoes the transaction by itself.
        }
    }
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void confirmar() {
        // Marked done only after COMMIT returns, so a COMMIT that throws still leads to a ROLLBACK
        // if the connection is alive.
        conexion_.ejecutarguion("COMMIT");
        hecha_ = true;
    }

  private:
    ConexionPg& conexion_;
    bool hecha_ = false;
};

std::string verificador(ConexionPg& conexion, const std::string& clave1252, const std::string& rol) {
    return conexion.verificador(*claveservidor(clave1252), rol);
}

// A learner's role from a name given in UTF-8, without its prefix as the server's functions take it.
std::string plegadoalumno(const std::string& nombre) {
    const auto n = texto1252exacto(nombre);
    const auto rol = n ? rolalumno(*n) : std::nullopt;
    if (!rol)
        throw std::invalid_argument("«" + textomostrable(nombre) + "» no puede ser el nombre de un alumno");
    return rol->substr(prefijoalumno.size());
}

}  // namespace

ResultadoAlta daralta(ConexionPg& conexion, const std::string& clase, const ListaClase& lista, bool parcial,
                      Azar& azar, const std::function<void(const std::vector<Credencial>&)>& hoja) {
    ResultadoAlta resultado{lista.errores, {}};
    Transaccion transaccion(conexion);
    std::vector<const AlumnoLista*> buenos;
    for (const auto& alumno : lista.alumnos) {
        const bool ocupado =
            conexion
                .ejecutar("SELECT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = $1)",
                          {ParametroPg::texto(alumno.rol)}, "ocupado")
                .logico(0, 0);
        if (ocupado)
            resultado.errores.push_back(
                {alumno.linea, "el nombre «" + utf8desde1252(alumno.nombre) + "» ya está en uso"});
        else
            buenos.push_back(&alumno);
    }
    // Taken names were appended after the list's own errors, so both kinds are merged by line;
    // several errors on one line keep their order.
    std::stable_sort(resultado.errores.begin(), resultado.errores.end(),
                     [](const ErrorLista& a, const ErrorLista& b) { return a.linea < b.linea; });
    // Returning here leaves the transaction unconfirmed. With `parcial`, three good lines and one
    // taken name go on to make three accounts, and resultado.errores still tells of the fourth.
    if ((!resultado.errores.empty() && !parcial) || buenos.empty()) return resultado;

    std::vector<Credencial> creados;
    for (const auto* alumno : buenos) {
        const std::string clave = alumno->clave ? *alumno->clave : clavegenerada(azar);
        conexion.ejecutar(
            "SELECT teclario.alta_alumno($1, $2, $3, $4)",
            {ParametroPg::texto(clase), ParametroPg::texto(alumno->rol.substr(prefijoalumno.size())),
             ParametroPg::texto(utf8desde1252(alumno->nombre)),
             ParametroPg::texto(verificador(conexion, clave, alumno->rol))},
            "alta");
        creados.push_back({utf8desde1252(alumno->nombre), alumno->rol, utf8desde1252(clave)});
    }
    // If hoja throws, the commit is not reached and all the accounts of this call are undone.
    // resultado.creados is filled only after the commit, so it never lists an account that was not
    // kept.
    hoja(creados);
    transaccion.confirmar();
    resultado.creados = std::move(creados);
    return resultado;
}

std::optional<Credencial> darprofesor(ConexionPg& conexion, const std::string& nombre,
                                      const std::vector<std::string>& clases, Azar& azar,
                                      const std::function<void(const std::vector<Credencial>&)>& hoja) {
    const auto n = texto1252exacto(nombre);
    const std::string plegado = n ? utf8desde1252(minusculas1252(*n)) : std::string();
    const std::string rol = std::string(prefijoprofesor) + plegado;
    // !n must come first, since *n is read later in the same condition. The length limit applies
    // to the whole role, prefix included.
    if (!n || plegado.empty() || !nombreusuariovalido(*n) || rol.size() > largomaximorol)
        throw std::invalid_argument("«" + textomostrable(nombre) + "» no puede ser el nombre de un profesor");
    const std::string clave = clavegenerada(azar);
    const std::string verif = verificador(conexion, clave, rol);
    Transaccion transaccion(conexion);
    bool creado = false;
    // `|=` does not short-circuit, so each class is sent to the server even after one call has
    // reported the account as made. The same verifier goes with each call, whichever of them makes
    // it.
    for (const auto& clase : clases)
        creado |=
            conexion
                .ejecutar("SELECT teclario.profesor_de($1, $2, $3)",
                          {ParametroPg::texto(plegado), ParametroPg::texto(clase), ParametroPg::texto(verif)})
                .logico(0, 0);
    std::optional<Credencial> credencial;
    // When no call made the account, the generated password is dropped and hoja is not called, but
    // the calls' other effects are still committed.
    if (creado) {
        credencial = Credencial{nombre, rol, clave};
        hoja({*credencial});
    }
    transaccion.confirmar();
    return credencial;
}

bool darbaja(ConexionPg& conexion, const std::string& nombre) {
    return conexion.ejecutar("SELECT teclario.baja_alumno($1)", {ParametroPg::texto(plegadoalumno(nombre))})
        .logico(0, 0);
}

std::optional<Credencial> nuevaclave(ConexionPg& conexion, const std::string& nombre, Azar& azar,
                                     const std::function<void(const std::vector<Credencial>&)>& hoja) {
    const std::string plegado = plegadoalumno(nombre);
    const std::string rol = std::string(prefijoalumno) + plegado;
    const std::string clave = clavegenerada(azar);
    Transaccion transaccion(conexion);
    // On false the early return rolls back, and hoja never sees the unused password.
    if (!conexion
             .ejecutar("SELECT teclario.clave_alumno($1, $2)",
                       {ParametroPg::texto(plegado), ParametroPg::texto(verificador(conexion, clave, rol))})
             .logico(0, 0))
        return std::nullopt;
    const Credencial credencial{nombre, rol, clave};
    hoja({credencial});
    transaccion.confirmar();
    return credencial;
}
