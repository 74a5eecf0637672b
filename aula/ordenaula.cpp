/*
 * Runs one classroom command, from its argument list to an exit status. ordenaula has analizar
 * check the whole command line first, so help and usage errors are answered without asking for a
 * password or reaching the server. ejecutar then reads the configuration, asks for the secret,
 * connects and hands over to the function of the command. The commands that make passwords share a
 * pattern: a Hoja supplies the callback that writes the sheet, and the sheet is deleted on leaving
 * unless the command calls conservar. Failures travel as exceptions up to ordenaula, except those
 * a command words itself.
 */
#include "aula/ordenaula.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "aula/clavegenerada.h"
#include "aula/crearesquema.h"
#include "aula/cuentasaula.h"
#include "aula/informeaula.h"
#include "aula/listaclase.h"

namespace {

// What the command line asked for.
struct Orden {
    // After analizar accepts a command other than help, element 0 is a known command and the
    // number of elements after it has been checked, so the command functions index without
    // testing.
    std::vector<std::string> palabras;  // the command and its arguments
    // Keyed by the option with its dashes; when one is repeated, the last value stays.
    std::map<std::string, std::string> opciones;
    bool parcial = false;
    bool ayuda = false;
};

// Kept apart from other failures because it ends in status 2 and points to the help, where the
// rest end in status 1.
struct ErrorUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The options that take a value, and the commands each belongs to.
const std::map<std::string, std::vector<std::string>> opcionesconvalor = {
    {"--usuario", {"preparar", "alta", "profesor", "baja", "clave", "informe"}},
    {"--hoja", {"alta", "profesor", "clave"}},
    {"--html", {"informe"}},
    {"--csv", {"informe"}},
};

// Works in two passes, because options may come before the command they belong to: the loop sorts
// words from options, and the checks after it compare both with the command. `--hoja=h.txt alta 3A
// lista.csv` leaves three words, so n is 2, which fits {2, 2}, and --hoja lists alta among its
// commands.
Orden analizar(const std::vector<std::string>& argumentos) {
    Orden orden;
    bool finopciones = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        // A lone "-" and an empty argument count as words. After "--" everything does, which lets
        // a name that begins with a dash through.
        if (finopciones || a.empty() || a[0] != '-' || a == "-") {
            orden.palabras.push_back(a);
        } else if (a == "--") {
            finopciones = true;
        } else if (a == "-h" || a == "--help" || a == "--ayuda") {
            orden.ayuda = true;
        } else if (a == "--parcial") {
            orden.parcial = true;
        } else {
            const auto igual = a.find('=');
            const std::string nombre = a.substr(0, igual);
            if (!opcionesconvalor.contains(nombre)) throw ErrorUso("opción desconocida «" + nombre + "»");
            // The first '=' cuts, so a value may be empty or hold more of them. Without '=', the
            // next argument is taken as the value whatever it looks like, even if it starts with a
            // dash.
            if (igual != std::string::npos)
                orden.opciones[nombre] = a.substr(igual + 1);
            else if (i + 1 < argumentos.size())
                orden.opciones[nombre] = argumentos[++i];
            else
                throw ErrorUso("«" + nombre + "» necesita un valor");
        }
    }
    // Help is answered even with no command or a wrong one, but an unknown option has already
    // thrown inside the loop.
    if (orden.ayuda) return orden;
    if (orden.palabras.empty()) throw ErrorUso("falta la orden");
    const std::string& que = orden.palabras[0];
    // Least and most arguments after the command. For profesor that means a name and at least one
    // class, with no upper limit.
    const std::map<std::string, std::pair<std::size_t, std::size_t>> argumentosde = {
        {"preparar", {0, 0}}, {"alta", {2, 2}},  {"profesor", {2, SIZE_MAX}},
        {"baja", {1, 1}},     {"clave", {1, 1}}, {"informe", {1, 1}},
    };
    const auto cuantos = argumentosde.find(que);
    if (cuantos == argumentosde.end()) throw ErrorUso("orden desconocida «" + que + "»");
    const std::size_t n = orden.palabras.size() - 1;
    if (n < cuantos->second.first || n > cuantos->second.second)
        throw ErrorUso("número de argumentos equivocado para «" + que + "»");
    for (const auto& [opcion, valor] : orden.opciones) {
        // at() finds the entry, because the loop above stored no option missing from the table.
        const auto& ordenes = opcionesconvalor.at(opcion);
        if (std::find(ordenes.begin(), ordenes.end(), que) == ordenes.end())
            throw ErrorUso("«" + opcion + "» no es para «" + que + "»");
    }
    if (orden.parcial && que != "alta") throw ErrorUso("«--parcial» es solo para «alta»");
    return orden;
}

std::string ayuda() {
    char bits[16];
    // Rounds down before printing, so the help does not claim more entropy than there is: 43.97
    // would become 43.9, where "%.1f" alone would print 44.0.
    std::snprintf(bits, sizeof bits, "%.1f", std::floor(bitsclavegenerada() * 10) / 10);
    std::string b = bits;
    std::replace(b.begin(), b.end(), '.', ',');
    // The word count and the bits come from the password generator and follow its list. The
    // commands and options are written by hand, so a change in opcionesconvalor or in the argument
    // table of analizar has to be made here too.
    return "uso: teclario-aula [--usuario ROL] ORDEN [ARGUMENTOS]\n"
           "\n"
           "Prepara el servidor PostgreSQL del aula y lleva las cuentas de alumnos y profesores de "
           "Teclario.\n"
           "\n"
           "Órdenes:\n"
           "  preparar                   crea o pone al día las tablas, los grupos y las reglas de acceso\n"
           "                             (el administrador de la base de datos; repetirla no cambia nada)\n"
           "  alta CLASE FICHERO.csv     da de alta a los alumnos de una lista en la clase (que se crea si\n"
           "                             no existe) y escribe sus contraseñas en la hoja de contraseñas\n"
           "  profesor NOMBRE CLASE...   pone al profesor a cargo de esas clases (lo crea si no existe;\n"
           "                             solo el administrador)\n"
           "  baja NOMBRE                borra al alumno, con todos sus resultados\n"
           "  clave NOMBRE               da al alumno una contraseña nueva, en la hoja de contraseñas\n"
           "  informe CLASE [--html F] [--csv F]\n"
           "                             el progreso de la clase: una página para cualquier navegador,\n"
           "                             que se imprime en A4, y una tabla para una hoja de cálculo (sin\n"
           "                             --html ni --csv, la página sale por la salida estándar); un\n"
           "                             profesor solo ve sus clases\n"
           "\n"
           "Opciones:\n"
           "  --usuario ROL    el rol del servidor con el que se entra (si no, el usuario del sistema);\n"
           "                   un profesor entra como teclario_profesor_ y su nombre en minúsculas\n"
           "  --hoja FICHERO   la hoja de contraseñas (si no, credenciales-CLASE.txt o\n"
           "                   credenciales-NOMBRE.txt en la carpeta actual)\n"
           "  --parcial        (alta) da de alta las líneas correctas aunque otras tengan errores\n"
           "  -h, --help       muestra esta ayuda\n"
           "\n"
           "La contraseña del ROL se pide en el terminal, o se lee de la primera línea de la entrada\n"
           "estándar; nunca va en la línea de órdenes. El servidor es el que nombra /etc/teclario/aula.conf\n"
           "o el fichero que indique la variable TECLARIO_AULA.\n"
           "\n"
           "La lista de clase: texto UTF-8 separado por comas o por punto y coma (como lo exporta una hoja\n"
           "de cálculo, con o sin marca de orden de bytes), con una primera línea que nombra las columnas:\n"
           "«nombre» y, si se quiere, «contraseña». Cada error se indica con su número de línea: un nombre\n"
           "vacío, repetido, ya en uso, demasiado largo o con letras que Teclario no puede guardar. Si hay\n"
           "alguno, no se da de alta a nadie (salvo con --parcial).\n"
           "\n"
           "Las contraseñas generadas, fáciles de dictar y de escribir en un teclado español, son tres\n"
           "palabras de una lista de " +
           std::to_string(palabrasclave().size()) +
           " palabras comunes (sin acentos ni eñes) y un número de cuatro cifras,\n"
           "separados por guiones, como «gato-nube-trigo-4821». Cada palabra y cada cifra se elige al\n"
           "azar por separado, con el generador criptográfico del sistema, así que la contraseña tiene\n"
           "3 × log2(" +
           std::to_string(palabrasclave().size()) + ") + 4 × log2(10) = " + b +
           " bits de entropía.\n"
           "\n"
           "La hoja de contraseñas es un fichero nuevo que solo puede leer quien lo crea (permisos 0600);\n"
           "nunca se sobrescribe uno que ya exista. Las contraseñas no salen en pantalla ni en ningún\n"
           "registro, y al servidor solo llega su verificador SCRAM.\n"
           "\n"
           "Estado de salida: 0 hecho; 1 error (sin dejar nada a medias); 2 orden mal escrita.\n";
}

// Counts code points by skipping the UTF-8 continuation bytes, those of the form 10xxxxxx. "ñ" is
// two bytes, C3 B1, and counts as one, so accented names line up in the sheet.
std::size_t anchura(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string textohoja(const std::string& titulo, const std::string& servidor,
                      const std::vector<Credencial>& credenciales) {
    // Starts at the width of the heading, and the loop takes in every name. No row is then wider
    // than `ancho`, and the unsigned subtraction in `fila` cannot wrap round.
    std::size_t ancho = std::string_view("Nombre").size();
    for (const auto& c : credenciales) ancho = std::max(ancho, anchura(c.nombre));
    std::string texto = "Teclario: " + titulo + "\nServidor del aula: " + servidor + "\n\n";
    auto fila = [&](const std::string& a, const std::string& b) {
        // The second column starts three places after the widest entry: with `ancho` 10, "Ana" is
        // followed by 10 - 3 + 3 = 10 spaces.
        texto += a + std::string(ancho - anchura(a) + 3, ' ') + b + "\n";
    };
    fila("Nombre", "Contraseña");
    for (const auto& c : credenciales) fila(c.nombre, c.clave);
    return texto;
}

// The sheet of one command: written when the accounts are made, removed again when keeping them
// on the server fails after all.
class Hoja {
  public:
    Hoja(std::string ruta, std::string titulo, std::string servidor)
        : ruta_(std::move(ruta)), titulo_(std::move(titulo)), servidor_(std::move(servidor)) {}
    // Runs on an early return and while an exception unwinds, so a command that fails after
    // writing leaves no sheet with passwords that do not work. The test of escrita_ matters just
    // as much: when escribirhoja refuses because the file already exists, that file belongs to
    // someone else's run and must stay.
    ~Hoja() {
        if (escrita_ && !conservar_) ::unlink(ruta_.c_str());
    }
    // The callback holds a pointer to this object, so the Hoja must stay alive and in place for as
    // long as the callback can be called.
    std::function<void(const std::vector<Credencial>&)> escritor() {
        return [this](const std::vector<Credencial>& credenciales) {
            escribirhoja(ruta_, textohoja(titulo_, servidor_, credenciales));
            // Set after the write, since escribirhoja throws on failure and removes its own
            // partial file.
            escrita_ = true;
        };
    }
    // To be called once the server function has returned with success; from then on the sheet is
    // the one place where this program leaves the passwords readable.
    void conservar() { conservar_ = true; }
    const std::string& ruta() const { return ruta_; }

  private:
    std::string ruta_, titulo_, servidor_;
    bool escrita_ = false, conservar_ = false;
};

std::string leerlista(const std::string& ruta) {
    std::ifstream fichero(ruta, std::ios::binary);
    if (!fichero) throw std::runtime_error(ruta + ": no se puede leer (" + std::strerror(errno) + ")");
    // One byte past the most a list may hold tells a list too large without reading all of it.
    std::string texto(maximolista + 1, '\0');
    // A file shorter than the buffer sets the end and fail flags, which is the usual case here.
    // That is why the next test looks at bad() alone, and gcount() then gives the real length.
    fichero.read(texto.data(), std::streamsize(texto.size()));
    if (fichero.bad()) throw std::runtime_error(ruta + ": no se puede leer (" + std::strerror(errno) + ")");
    texto.resize(std::size_t(fichero.gcount()));
    return texto;
}

int alta(const Orden& orden, const ConfiguracionAula& config, ConexionPg& conexion, EntornoAula& entorno) {
    const std::string& clase = orden.palabras[1];
    const std::string& fichero = orden.palabras[2];
    // Line errors do not stop the command here: they travel inside `lista` to daralta, together
    // with --parcial, and come back in its result.
    const ListaClase lista = leerlistaclase(leerlista(fichero));
    const auto opcion = orden.opciones.find("--hoja");
    Hoja hoja(opcion != orden.opciones.end() ? opcion->second : "credenciales-" + parafichero(clase) + ".txt",
              "contraseñas de la clase «" + clase + "»", config.servidor);
    const auto resultado = daralta(conexion, clase, lista, orden.parcial, entorno.azar, hoja.escritor());
    for (const auto& error : resultado.errores)
        entorno.errores << fichero << (error.linea ? ":" + std::to_string(error.linea) : "") << ": "
                        << error.mensaje << "\n";
    // The sheet is kept as soon as one account exists, even if other lines failed.
    if (!resultado.creados.empty()) {
        hoja.conservar();
        entorno.salida << "Alumnos dados de alta en «" << clase << "»: " << resultado.creados.size()
                       << ". Sus contraseñas están en «" << hoja.ruta() << "», que solo tú puedes leer.\n";
    } else if (!resultado.errores.empty()) {
        entorno.errores << "No se ha dado de alta a nadie"
                        << (orden.parcial ? ".\n" : ": corrige esas líneas, o usa --parcial.\n");
    }
    // With --parcial some learners may have been added and the status is still 1, so a script can
    // tell that lines were left out.
    return resultado.errores.empty() ? 0 : 1;
}

int profesor(const Orden& orden, const ConfiguracionAula& config, ConexionPg& conexion,
             EntornoAula& entorno) {
    const std::string& nombre = orden.palabras[1];
    const std::vector<std::string> clases(orden.palabras.begin() + 2, orden.palabras.end());
    const auto opcion = orden.opciones.find("--hoja");
    Hoja hoja(
        opcion != orden.opciones.end() ? opcion->second : "credenciales-" + parafichero(nombre) + ".txt",
        "contraseña del profesor «" + nombre + "»", config.servidor);
    // A credential comes back when the account is created now. Without one there is no password to
    // hand over, the sheet is not kept, and only the message about the classes is printed.
    const auto credencial = darprofesor(conexion, nombre, clases, entorno.azar, hoja.escritor());
    std::string lista;
    for (const auto& clase : clases) lista += (lista.empty() ? "«" : ", «") + clase + "»";
    if (credencial) {
        hoja.conservar();
        entorno.salida << "Profesor «" << nombre << "» creado: entra como «" << credencial->rol
                       << "», con la contraseña que está en «" << hoja.ruta()
                       << "», que solo tú puedes leer.\n";
    }
    entorno.salida << "«" << nombre << "» está a cargo de " << lista << ".\n";
    return 0;
}

int clave(const Orden& orden, const ConfiguracionAula& config, ConexionPg& conexion, EntornoAula& entorno) {
    const std::string& nombre = orden.palabras[1];
    const auto opcion = orden.opciones.find("--hoja");
    Hoja hoja(
        opcion != orden.opciones.end() ? opcion->second : "credenciales-" + parafichero(nombre) + ".txt",
        "contraseña nueva de «" + nombre + "»", config.servidor);
    // On false nothing calls conservar, so the return also discards a sheet that had been written.
    if (!nuevaclave(conexion, nombre, entorno.azar, hoja.escritor())) {
        entorno.errores << "No hay ningún alumno «" << textomostrable(nombre) << "».\n";
        return 1;
    }
    hoja.conservar();
    entorno.salida << "La contraseña nueva de «" << nombre << "» está en «" << hoja.ruta()
                   << "», que solo tú puedes leer.\n";
    return 0;
}

int baja(const Orden& orden, ConexionPg& conexion, EntornoAula& entorno) {
    const std::string& nombre = orden.palabras[1];
    if (!darbaja(conexion, nombre)) {
        entorno.errores << "No hay ningún alumno «" << textomostrable(nombre) << "».\n";
        return 1;
    }
    entorno.salida << "«" << nombre << "» ya no tiene cuenta en el aula; sus resultados se han borrado.\n";
    return 0;
}

int informe(const Orden& orden, ConexionPg& conexion, EntornoAula& entorno) {
    const std::string& clase = orden.palabras[1];
    std::optional<InformeClase> leido;
    try {
        leido = leerinforme(conexion, clase, entorno.ahora, entorno.desfase);
    } catch (const ErrorServidor& error) {
        // 42501 is PostgreSQL's insufficient_privilege, which here means a role with no right to
        // reports. Other server errors go on to ordenaula, which prints the server's own text.
        if (error.sqlstate() != "42501") throw;
        entorno.errores
            << "Solo los profesores y el administrador del aula ven los informes de las clases.\n";
        return 1;
    }
    if (!leido) {
        entorno.errores << "No hay ninguna clase «" << textomostrable(clase) << "» a su cargo.\n";
        return 1;
    }
    const auto html = orden.opciones.find("--html"), csv = orden.opciones.find("--csv");
    // The page goes to standard output when no file is asked for. With both options both files are
    // written, the page first; if the table then fails, the page stays.
    if (html == orden.opciones.end() && csv == orden.opciones.end()) entorno.salida << informehtml(*leido);
    // escribirprivado replaces an earlier report of the same name, unlike escribirhoja, which
    // refuses.
    if (html != orden.opciones.end()) escribirprivado(html->second, informehtml(*leido));
    if (csv != orden.opciones.end()) escribirprivado(csv->second, informecsv(*leido));
    return 0;
}

int ejecutar(const Orden& orden, EntornoAula& entorno) {
    const ConfiguracionAula config = entorno.configuracion();
    const auto usuario = orden.opciones.find("--usuario");
    const std::string rol = usuario != orden.opciones.end() ? usuario->second : entorno.usuario;
    // Asked for once, before the command is looked at, since all of them need it.
    const std::string secreto = entorno.clave(rol);
    const std::string& que = orden.palabras[0];
    // crearesquema gets the configuration and the role rather than an open connection, so this
    // branch comes before connecting. It reads the password from a stream, hence the one-line
    // stream built here.
    if (que == "preparar") {
        std::istringstream entrada(secreto + "\n");
        return crearesquema(config, rol.c_str(), entrada, entorno.salida, entorno.errores);
    }
    // Declared outside the try so that the handler covers the connection alone. A server error
    // raised later by a command is reported by ordenaula with other words.
    std::optional<ConexionPg> conexion;
    try {
        conexion.emplace(config, AccesoPg{.usuario = rol, .clave = secreto});
    } catch (const ErrorServidor& error) {
        entorno.errores << "No se puede entrar en el servidor del aula «" << config.servidor << "» como «"
                        << rol << "»: " << error.what() << "\n";
        return 1;
    }
    if (que == "alta") return alta(orden, config, *conexion, entorno);
    if (que == "profesor") return profesor(orden, config, *conexion, entorno);
    if (que == "clave") return clave(orden, config, *conexion, entorno);
    if (que == "informe") return informe(orden, *conexion, entorno);
    // baja is what remains of the six commands analizar lets through. A new command needs its own
    // branch above, or it would end up here and delete a learner.
    return baja(orden, *conexion, entorno);
}

}  // namespace

// Works byte by byte, so a non-ASCII letter gives one underscore for each of its UTF-8 bytes: "1º
// B" becomes "1___B". Slashes and dots are replaced too, which keeps the default sheet in the
// current folder. Different names can give the same result; the second sheet is then refused by
// escribirhoja while the first exists.
std::string parafichero(const std::string& texto) {
    std::string salida;
    for (char c : texto) {
        const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        salida += letra || c == '-' || c == '_' ? c : '_';
    }
    return salida;
}

int ordenaula(const std::vector<std::string>& argumentos, EntornoAula& entorno) {
    Orden orden;
    try {
        orden = analizar(argumentos);
    } catch (const ErrorUso& error) {
        entorno.errores << "teclario-aula: " << error.what() << "\nPrueba «teclario-aula --help».\n";
        return 2;
    }
    if (orden.ayuda) {
        entorno.salida << ayuda();
        return 0;
    }
    // By the time a handler prints, unwinding has destroyed the command's Hoja and with it a sheet
    // not marked to keep. Both handlers fall through to status 1.
    try {
        return ejecutar(orden, entorno);
    } catch (const ErrorServidor& error) {
        entorno.errores << "teclario-aula: el servidor no lo ha permitido: " << error.what() << "\n";
    } catch (const std::exception& error) {
        entorno.errores << "teclario-aula: " << error.what() << "\n";
    }
    return 1;
}

namespace {

// Writes all of `texto` to `fd` and makes it durable; closes it. Says whether it all went.
bool escribirtodo(int fd, std::string_view resto, int& error) {
    // Sets the mode outright, because the one given to open is still filtered by the umask.
    bool bien = ::fchmod(fd, 0600) == 0;
    // write may take just part of the text, so the loop goes on from what is left. An interrupted
    // call is repeated, and a result of zero counts as failure, which avoids looping for ever.
    while (bien && !resto.empty()) {
        const ssize_t escritos = ::write(fd, resto.data(), resto.size());
        if (escritos < 0 && errno == EINTR) continue;
        bien = escritos > 0;
        if (bien) resto.remove_prefix(std::size_t(escritos));
    }
    bien = bien && ::fsync(fd) == 0;
    // Saved before close, which may change errno.
    error = errno;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed.
    return ::close(fd) == 0 && bien;
}

}  // namespace

void escribirhoja(const std::string& ruta, const std::string& texto) {
    // O_EXCL makes creation fail if anything has that name, a symbolic link included. The file is
    // therefore new, and deleting it after a failed write cannot destroy older data.
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Copied at once, because building the message may change errno.
        const int error = errno;
        throw std::runtime_error("no se puede crear la hoja de contraseñas «" + ruta + "» (" +
                                 std::strerror(error) + (error == EEXIST ? "; no se sobrescribe" : "") + ")");
    }
    int error = 0;
    // Removes the partial sheet itself, since the exception leaves the Hoja without its mark of
    // having written.
    if (!escribirtodo(fd, texto, error)) {
        ::unlink(ruta.c_str());
        throw std::runtime_error("no se pudo escribir la hoja de contraseñas «" + ruta + "» (" +
                                 std::strerror(error) + ")");
    }
}

void escribirprivado(const std::string& ruta, const std::string& texto) {
    // The temporary file lies beside the target because rename cannot cross file systems. mkostemp
    // replaces the X's in this string, which then holds the real name.
    std::string temporal = ruta + ".XXXXXX";
    const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    int error = errno;
    // The order of the conditions matters: rename comes after the text is written, synced and
    // closed, so a reader of `ruta` finds either the old report or the complete new one.
    if (fd < 0 || !escribirtodo(fd, texto, error) || ::rename(temporal.c_str(), ruta.c_str()) != 0) {
        if (fd >= 0) error = errno ? errno : error;
        if (fd >= 0) ::unlink(temporal.c_str());
        throw std::runtime_error("no se pudo escribir «" + ruta + "» (" + std::strerror(error) + ")");
    }
}
