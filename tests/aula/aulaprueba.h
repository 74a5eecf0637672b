#pragma once

#include <string>

#include "aula/accesoaula.h"
#include "aula/esquemaaula.h"
#include "aula/perfilaula.h"
#include "comun/carpetatemporal.h"
#include "comun/relojfijo.h"
#include "comun/servidorprueba.h"
#include "profile/entornoperfil.h"
#include "texto/texto1252.h"

// A test server holding the classroom schema, a teacher ("profe", in charge of no class) and the
// learners a test adds, as the administrator's tool would add them.
class AulaPrueba {
  public:
    explicit AulaPrueba(int maximoconexiones = 100, const std::string& ajustes = {})
        : servidor(maximoconexiones, ajustes) {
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

    // A learner with a name and password as typed (Windows-1252), in a class (made when missing)
    // as the administrator's tool adds them; gives the learner's role.
    std::string alumno(const std::string& nombre, const std::string& clave,
                       const std::string& clase = "prueba") const {
        auto admin = servidor.administrador();
        const std::string rol = *rolalumno(nombre);
        const std::string verificador = admin.verificador(*claveservidor(clave), rol);
        admin.ejecutar("SELECT teclario.alta_alumno($1, $2, $3, $4)",
                       {ParametroPg::texto(clase), ParametroPg::texto(rol.substr(prefijoalumno.size())),
                        ParametroPg::texto(utf8desde1252(nombre)), ParametroPg::texto(verificador)});
        return rol;
    }

    // A teacher (name and password as typed, Windows-1252) put in charge of a class, as the
    // administrator's tool does it.
    void profesor(const std::string& nombre, const std::string& clave, const std::string& clase) const {
        auto admin = servidor.administrador();
        const std::string rol = *rolprofesor(nombre);
        admin.ejecutar("SELECT teclario.profesor_de($1, $2, $3)",
                       {ParametroPg::texto(rol.substr(prefijoprofesor.size())), ParametroPg::texto(clase),
                        ParametroPg::texto(admin.verificador(*claveservidor(clave), rol))});
    }

    ServidorPrueba servidor;
};

// One PC: the session's state, its per-key count, its outbox and the profile on the server. PCs made
// with the same folder share the outbox, as two runs on one PC do.
struct Puesto {
    explicit Puesto(const AulaPrueba& aula, const std::string& carpeta = "", Papel papel = Papel::alumno)
        : perfil(aula.servidor.configuracion(),
                 (carpeta.empty() ? propia.ruta() : carpeta) + "/bandeja.sqlite3", estado, &cuenta, papel) {
        reloj.instante = 1700000000;
        perfil.usarreloj(reloj);
    }
    Resultado<Acceso> entrar(std::string_view nombre, std::string_view clave) {
        return perfil.leerperfil(nombre, clave, menu);
    }

    CarpetaTemporal propia;
    SessionState estado;
    CuentaTeclas cuenta;
    RelojFijo reloj;
    PerfilAula perfil;
    MenuPrueba menu{perfil, estado};
};
