#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "aula/conexionpg.h"
#include "aula/listaclase.h"
#include "sesion/azar.h"

// The accounts of the lab's server as the administrator and the teachers keep them, through their
// own connection: the server's functions check who may do what (aula/esquema/002-clases.sql).
// Passwords reach the server only as SCRAM verifiers made here.

// An account made, with the password to hand over (both UTF-8).
struct Credencial {
    std::string nombre;
    std::string rol;
    std::string clave;
};

// What is made goes first to the credentials sheet (`hoja`, which throws when it cannot write it)
// and is kept on the server only then, so a password is never lost with its account made.

struct ResultadoAlta {
    std::vector<ErrorLista> errores;  // the list's and the taken names, in line order
    std::vector<Credencial> creados;  // empty when nothing was made
};

// The learners of a class list, in the class (made when missing). Every line must be good, else
// nothing is made; `parcial`: the good lines are made all the same. Throws ErrorServidor.
ResultadoAlta daralta(ConexionPg& conexion, const std::string& clase, const ListaClase& lista, bool parcial,
                      Azar& azar, const std::function<void(const std::vector<Credencial>&)>& hoja);

// A teacher (name UTF-8) in charge of the classes, made when missing: then the credential, else
// nothing. Throws ErrorServidor, std::invalid_argument for a name no role can have.
std::optional<Credencial> darprofesor(ConexionPg& conexion, const std::string& nombre,
                                      const std::vector<std::string>& clases, Azar& azar,
                                      const std::function<void(const std::vector<Credencial>&)>& hoja);

// A learner gone, rows and role. False: no such learner. Throws ErrorServidor,
// std::invalid_argument for a name no learner can have.
bool darbaja(ConexionPg& conexion, const std::string& nombre);

// A learner's new password, generated; nothing when there is no such learner. Throws as darbaja.
std::optional<Credencial> nuevaclave(ConexionPg& conexion, const std::string& nombre, Azar& azar,
                                     const std::function<void(const std::vector<Credencial>&)>& hoja);
