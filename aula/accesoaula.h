#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "aula/conexionpg.h"
#include "aula/configuracionaula.h"

// Learners sign in as login roles of the server, in a namespace of their own: this prefix and the
// name folded as the local store folds it (Windows-1252 lower case), in UTF-8. No name typed at the
// login window reaches a role outside it, such as postgres or a teacher's.
inline constexpr std::string_view prefijoalumno = "teclario_alumno_";
// Teachers have a namespace of their own too, reached only by a sign-in made as a teacher's.
inline constexpr std::string_view prefijoprofesor = "teclario_profesor_";

// NAMEDATALEN - 1: the longest role name the server keeps whole.
inline constexpr std::size_t largomaximorol = 63;

// The learner's role for a name as typed (Windows-1252); nothing for a name no learner can have:
// empty, with a NUL, or too long for a role name (the server would cut it, and a cut name could be
// another learner's).
std::optional<std::string> rolalumno(std::string_view nombre);
// The same for a teacher's name.
std::optional<std::string> rolprofesor(std::string_view nombre);

// The password as the server's SCRAM exchange takes it: folded like the name, in UTF-8, so it is
// no more case-sensitive than at home. Nothing for one with a NUL, which cannot be sent.
std::optional<std::string> claveservidor(std::string_view clave);

enum class EstadoEntrada { dentro, rechazado, fallido };

// A sign-in: the learner's connection, or why there is none. `mensaje` (Windows-1252) is what the
// login window shows for a failure: the unreachable server names its host.
struct EntradaAula {
    EstadoEntrada estado;
    std::string mensaje;
    std::unique_ptr<ConexionPg> conexion;
};

// Refused alike: a wrong password, an unknown learner, and a role that signs in but is not only a
// learner (a teacher, a superuser, one with no learner's row), so the login window is no way in for
// anybody else. A server that did not answer in time, dropped the connection or turned everybody
// away is `fallido`, never a refusal. `camino`: how the server is reached (TLS, the deadline); its
// user and password are the learner's.
EntradaAula entraralumno(const ConfiguracionAula& config, std::string_view nombre, std::string_view clave,
                         const AccesoPg& camino = {});
// The same for a teacher, in the teachers' namespace: refused alike for a learner, a superuser and
// any role that is not only a teacher.
EntradaAula entrarprofesor(const ConfiguracionAula& config, std::string_view nombre, std::string_view clave,
                           const AccesoPg& camino = {});
