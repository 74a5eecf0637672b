#pragma once

#include <string>

#include "aula/accesoaula.h"
#include "aula/esquemaaula.h"
#include "comun/servidorprueba.h"
#include "texto/texto1252.h"

// A test server holding the classroom schema, a teacher ("profe") and the learners a test adds, as
// the teacher's tool would add them.
class AulaPrueba {
  public:
    explicit AulaPrueba(int maximoconexiones = 100) : servidor(maximoconexiones) {
        auto admin = servidor.administrador();
        aplicaresquema(admin);
        admin.ejecutarguion(
            "CREATE ROLE profe LOGIN PASSWORD 'profe-clave' IN ROLE teclario_profesores;"
            "ALTER ROLE postgres PASSWORD 'postgres-clave'");
    }

    ConexionPg profesor() const { return conectar("profe", "profe-clave"); }

    ConexionPg conectar(const std::string& rol, const std::string& clave) const {
        return ConexionPg(servidor.configuracion(), AccesoPg{.usuario = rol, .clave = clave});
    }

    // A learner with a name and password as typed (Windows-1252); gives the learner's role.
    std::string alumno(const std::string& nombre, const std::string& clave) const {
        auto profe = profesor();
        const std::string rol = *rolalumno(nombre);
        const std::string verificador = profe.verificador(*claveservidor(clave), rol);
        profe.ejecutar("SELECT teclario.crear_alumno($1, $2, $3)",
                       {ParametroPg::texto(rol.substr(prefijoalumno.size())),
                        ParametroPg::texto(utf8desde1252(nombre)), ParametroPg::texto(verificador)});
        return rol;
    }

    ServidorPrueba servidor;
};
