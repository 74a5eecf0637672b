#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/cuentateclas.h"
#include "profile/intento.h"
#include "profile/relojpared.h"
#include "sesion/resultado.h"
#include "sesion/sessionstate.h"

// A failing profile operation's message is the store's own. avisado: signed in, with a notice
// to show (the profile is open on another PC as well).
enum class Acceso { dentro, avisado, rechazado, fallido };            // leerperfil
enum class Alta { creado, ocupado, nombreinvalido, fallido };         // crearperfil
enum class Restauracion { restaurada, rechazada, ninguna, fallida };  // restaurarcopia

// The main window's side of a sign-in: the difficulty check marks and the three sound commands of
// the "&Sonido" menu. Each sound command sets `sonido` (0, 1, 2), updates the menu and the tool
// bar, and stores the preferences (guardarpreferencias).
class MenuPreferencias {
  public:
    virtual ~MenuPreferencias() = default;
    virtual void marcardificultad(
        std::int32_t dificultad) = 0;                       // 1, 2 or 3: check that item, clear the others
    virtual void Desactivar2Click() = 0;                    // "Desactivar"
    virtual void Activar1Click() = 0;                       // "Sonido Letra"
    virtual void Desactivar1Click() = 0;                    // "Sonido Tecla"
    virtual void marcaropcion(Opcion o, bool marcada) = 0;  // "Siguiente tecla", "Marcar los errores…"
};

enum class CambioClave { cambiada, rechazada, fallida };  // cambiarclave: rechazada, a wrong current one

// Who signs in at the login window, for the whole run: learners, or (on the lab's server, started
// for it on purpose) a teacher.
enum class Papel { alumno, profesor };
enum class EstadoAula { hecho, fallido };  // clasesprofesor, informeclase

// The learner's profile, wherever it is kept: in this PC's own store or on the lab's server. The
// windows and the rest of the core reach it through this alone. Every operation takes its data
// from SessionState and gives it back there; see Perfil for what each one does.
class PuertoPerfil {
  public:
    virtual ~PuertoPerfil() = default;

    virtual Resultado<Alta> crearperfil(std::string_view nombre, std::string_view clave) = 0;
    virtual Resultado<Acceso> leerperfil(std::string_view nombre, std::string_view clave,
                                         MenuPreferencias& menu) = 0;
    virtual Resultado<Escritura> guardarpreferencias() = 0;
    virtual Resultado<Escritura> guardarprogreso() = 0;
    virtual Resultado<Escritura> guardaropcion(Opcion o) = 0;
    virtual Resultado<Escritura> guardarintento() = 0;
    virtual Resultado<std::vector<Intento>> leerintentos() = 0;
    virtual void usarreloj(const RelojPared& reloj) = 0;
    virtual Resultado<Escritura> guardarresultado(std::int32_t n) = 0;
    virtual Resultado<Escritura> guardarteclas() = 0;
    virtual Resultado<Escritura> copiarseguridad(const std::string& destino) = 0;
    virtual Resultado<Restauracion> restaurarcopia(const std::string& ruta, MenuPreferencias& menu) = 0;
    virtual Resultado<CuentaTeclas> leerteclas() = 0;
    // The signed-in learner's password, once the current one is given again; the new one follows
    // the same rules as at creation (folded, so not case-sensitive).
    virtual Resultado<CambioClave> cambiarclave(std::string_view actual, std::string_view nueva) = 0;
    // What the login window tells a learner who has no account yet, in its lines (Windows-1252).
    virtual std::string textoprimeravez() const = 0;

    // A teacher is signed in: only on the lab's server, in a run started for a teacher.
    virtual bool profesor() const = 0;
    // The names (UTF-8) of the classes the signed-in teacher is in charge of, in name order.
    virtual Resultado<EstadoAula> clasesprofesor(std::vector<std::string>& clases) = 0;
    // The class's report page, written to a new file of the folder, private to the user (0600):
    // its path in `ruta`; refused for a class the teacher is not in charge of.
    virtual Resultado<EstadoAula> informeclase(const std::string& clase, const std::string& carpeta,
                                               std::string& ruta) = 0;
};
