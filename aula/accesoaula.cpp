#include "aula/accesoaula.h"

#include "texto/texto1252.h"

namespace {

std::optional<std::string> plegado(std::string_view texto) {
    if (texto.empty() || texto.find('\0') != std::string_view::npos) return std::nullopt;
    return utf8desde1252(minusculas1252(texto));
}

std::string inalcanzable(const ConfiguracionAula& config, const std::string& detalle) {
    return a1252("No se puede conectar con el servidor del aula «" + config.servidor + "» (puerto " +
                 std::to_string(config.puerto) + "): " + detalle);
}

std::optional<std::string> rolen(std::string_view prefijo, std::string_view nombre) {
    auto p = plegado(nombre);
    if (!p) return std::nullopt;
    std::string rol = std::string(prefijo) + *p;
    if (rol.size() > largomaximorol) return std::nullopt;
    return rol;
}

// A wrong name or password only when the server itself refused the sign-in for that, after it
// asked for the password: SQLSTATE class 28, invalid authorization (a wrong password and an unknown
// role give the same 28P01). Everything else is the server not letting anybody in just now, and
// must not send the learner to retype a right password: a deadline that passed, a connection the
// server closed or that broke during the exchange (no SQLSTATE at all: an overloaded server drops
// connections so), or another refusal of the server's, such as 53300 when its connections are all
// taken.
bool clavemala(const ErrorServidor& error) {
    return error.clavepedida() && error.sqlstate().starts_with("28");
}

// Signs in as the role, and keeps the connection only when the role is a member of `grupo`, not
// of `otro`, holds no right beyond its group's, and passes `mas`.
EntradaAula entrar(const ConfiguracionAula& config, const std::optional<std::string>& rol,
                   std::string_view clave, AccesoPg camino, const char* grupo, const char* otro,
                   const char* mas) {
    const auto secreto = claveservidor(clave);
    if (!rol || !secreto) return {EstadoEntrada::rechazado, "Usuario Incorrecto", nullptr};
    camino.usuario = *rol;
    camino.clave = *secreto;
    std::unique_ptr<ConexionPg> conexion;
    try {
        conexion = std::make_unique<ConexionPg>(config, camino);
    } catch (const ErrorServidor& error) {
        if (clavemala(error)) return {EstadoEntrada::rechazado, "Usuario Incorrecto", nullptr};
        return {EstadoEntrada::fallido, inalcanzable(config, error.what()), nullptr};
    }
    try {
        const auto filas = conexion->ejecutar(
            std::string("SELECT NOT (r.rolsuper OR r.rolcreaterole OR r.rolcreatedb OR r.rolreplication OR "
                        "r.rolbypassrls)"
                        " AND pg_has_role('") +
            grupo + "', 'MEMBER') AND NOT pg_has_role('" + otro + "', 'MEMBER')" + mas +
            " FROM pg_catalog.pg_roles r WHERE r.rolname = current_user");
        if (filas.filas() != 1 || !filas.logico(0, 0))
            return {EstadoEntrada::rechazado, "Usuario Incorrecto", nullptr};
    } catch (const ErrorServidor& error) {
        return {EstadoEntrada::fallido,
                a1252("El servidor del aula «" + config.servidor +
                      "» no tiene preparadas las tablas de Teclario: " + error.what()),
                nullptr};
    }
    return {EstadoEntrada::dentro, {}, std::move(conexion)};
}

}  // namespace

std::optional<std::string> rolalumno(std::string_view nombre) {
    return rolen(prefijoalumno, nombre);
}

std::optional<std::string> rolprofesor(std::string_view nombre) {
    return rolen(prefijoprofesor, nombre);
}

std::optional<std::string> claveservidor(std::string_view clave) {
    return plegado(clave);
}

EntradaAula entraralumno(const ConfiguracionAula& config, std::string_view nombre, std::string_view clave,
                         const AccesoPg& camino) {
    return entrar(config, rolalumno(nombre), clave, camino, "teclario_alumnos", "teclario_profesores",
                  " AND EXISTS (SELECT FROM teclario.alumnos a WHERE a.rol = current_user)");
}

EntradaAula entrarprofesor(const ConfiguracionAula& config, std::string_view nombre, std::string_view clave,
                           const AccesoPg& camino) {
    return entrar(config, rolprofesor(nombre), clave, camino, "teclario_profesores", "teclario_alumnos", "");
}
