// teclario-aula against a real server: class lists made into accounts or refused by line, the
// credentials sheet, and what a teacher may do and see next to the administrator.
#include "aula/ordenaula.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "aula/clavegenerada.h"
#include "aulaprueba.h"
#include "lessons/paquetecuenta.h"

namespace {

// What one run of the command leaves behind. In these tests the status is 0 for done, 1 for an
// order that was refused or failed, and 2 for a command line that makes no sense.
struct Hecho {
    int estado;
    std::string salida, errores;
};

// The server is shared by the suite and keeps its accounts from one test to the next, so each test
// uses class names and learners of its own. The folder belongs to the fixture object, which
// GoogleTest makes anew for each test, so files do not carry over.
class TeclarioAula : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { aula = new AulaPrueba; }
    static void TearDownTestSuite() { delete aula; }

    // Runs the command inside the test process, with its surroundings replaced: the server's
    // configuration, the password prompt, the clock, the random source and both output streams. It
    // acts as the server's superuser unless a role and password are given.
    Hecho correr(const std::vector<std::string>& argumentos, const std::string& rol = "postgres",
                 const std::string& clave = "postgres-clave") {
        std::ostringstream salida, errores;
        // The seed goes up with every run, so two runs don't draw the same sequence, yet the same
        // order of runs gives the same passwords again.
        AzarSemilla azar(++semilla);
        EntornoAula entorno{
            .configuracion = [] { return aula->servidor.configuracion(); },
            .clave = [clave](const std::string&) { return clave; },
            .usuario = rol,
            .ahora = ahora,
            .desfase = desfase,
            .salida = salida,
            .errores = errores,
            .azar = azar,
        };
        const int estado = ordenaula(argumentos, entorno);
        return {estado, salida.str(), errores.str()};
    }

    // `alta CLASE lista.csv` with the sheet in the test's folder.
    Hecho alta(const std::string& clase, const std::string& lista, const std::string& hoja,
               std::vector<std::string> mas = {}, const std::string& rol = "postgres",
               const std::string& clave = "postgres-clave") {
        // The list is always written to the same lista.csv, so each call replaces the previous
        // one, and error messages can be expected under that name. The extra options in mas go
        // after the sheet's.
        std::vector<std::string> argumentos = {"alta", clase, carpeta.escribir("lista.csv", lista), "--hoja",
                                               carpeta.fichero(hoja)};
        argumentos.insert(argumentos.end(), mas.begin(), mas.end());
        return correr(argumentos, rol, clave);
    }

    // The learners of a class by name, as the administrator sees them.
    static std::string alumnosde(const std::string& clase) {
        // string_agg over no rows gives NULL, which coalesce turns into an empty string, so an
        // empty class and one that was never made look alike. The "C" collation sorts by bytes,
        // which keeps the order independent of the server's locale and puts Ñandú after Carla.
        return aula->servidor.administrador()
            .ejecutar(
                "SELECT coalesce(string_agg(a.nombre, ',' ORDER BY a.nombre COLLATE \"C\"), '')"
                " FROM teclario.alumnos a JOIN teclario.clasealumnos ca ON ca.rol = a.rol"
                " JOIN teclario.clases c ON c.id = ca.clase WHERE c.nombre = $1",
                {ParametroPg::texto(clase)})
            .bytes(0, 0);
    }

    // The sheet's names and passwords.
    std::map<std::string, std::string> leerhoja(const std::string& hoja) {
        // A missing sheet gives an empty map, since the stream then yields no lines.
        std::ifstream fichero(carpeta.fichero(hoja));
        std::map<std::string, std::string> claves;
        bool filas = false;
        for (std::string linea; std::getline(fichero, linea);) {
            if (filas) {
                // The name ends at the first run of three spaces, so a single space inside Ana Gil
                // doesn't cut it, and the password starts at the next character that isn't a
                // space. Every line after the heading must have that gap: without it, the second
                // substr would throw out_of_range.
                const auto corte = linea.find("   ");
                claves[linea.substr(0, corte)] = linea.substr(linea.find_first_not_of(' ', corte));
            }
            // Set at the end of the loop body, so the heading line itself isn't taken for a
            // learner.
            filas = filas || linea.starts_with("Nombre ");
        }
        return claves;
    }

    static AulaPrueba* aula;
    static inline std::uint32_t semilla = 0;
    // Wednesday 16 December 2026, 13:00 in Madrid: the week began on Monday the 14th at 00:00 there.
    static constexpr std::int64_t ahora = 1797422400, desfase = 3600;
    CarpetaTemporal carpeta;
};
AulaPrueba* TeclarioAula::aula = nullptr;

TEST_F(TeclarioAula, ListasDeClase) {
    // 1 << 21 is 2,097,152 letters, about twice the 1 MB that the command accepts.
    const std::string grande = "nombre\n" + std::string(1 << 21, 'x');
    struct Caso {
        const char* clase;
        std::string lista;
        bool parcial;
        int estado;
        // An empty string also means that no sheet may be left behind, as the check on the file
        // below uses it.
        const char* alumnos;  // the class afterwards
        std::vector<std::string> errores;
    };
    // The rows run in order and share one server: 1H is refused because 1A has already made Ana
    // Gil, whose name counts as taken in another class and in other letter case. In 1C one
    // repeated name stops Dani and Eva too, while 1E shows --parcial letting the good line through
    // with the status still 1. The blank lines of 1F are skipped. A Cyrillic name is reported with
    // one question mark for each letter, not for each byte.
    const Caso casos[] = {
        {"1A", "nombre,contraseña\nAna Gil,Sol-123\nBea Ruiz,\n", false, 0, "Ana Gil,Bea Ruiz", {}},
        {"1B",
         "\xEF\xBB\xBFNombre;Contraseña\r\nÑandú Pérez;\r\nCarla;\r\n",
         false,
         0,
         "Carla,Ñandú Pérez",
         {}},
        {"1C",
         "nombre\nDani\nDANI\nEva\n",
         false,
         1,
         "",
         {"lista.csv:3: el nombre «DANI» ya aparece en la línea 2\n",
          "No se ha dado de alta a nadie: corrige"}},
        {"1D", "nombre\nИван\nFede\n", false, 1, "", {"lista.csv:2: el nombre «????» tiene caracteres que"}},
        {"1E",
         "nombre\nИван\nGala\n",
         true,
         1,
         "Gala",
         {"lista.csv:2: el nombre «????» tiene caracteres que"}},
        {"1F", "nombre\n\nHugo\n\n\nIris\n", false, 0, "Hugo,Iris", {}},
        {"1G", grande, false, 1, "", {"lista.csv: el fichero ocupa más de 1 MB"}},
        {"1H",
         "nombre\nJulia\nana gil\n",
         false,
         1,
         "",
         {"lista.csv:3: el nombre «ana gil» ya está en uso\n"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.clase);
        const std::string hoja = std::string("hoja-") + caso.clase + ".txt";
        const auto hecho =
            alta(caso.clase, caso.lista, hoja,
                 caso.parcial ? std::vector<std::string>{"--parcial"} : std::vector<std::string>{});
        EXPECT_EQ(hecho.estado, caso.estado) << hecho.errores;
        EXPECT_EQ(alumnosde(caso.clase), caso.alumnos);
        for (const auto& error : caso.errores)
            EXPECT_NE(hecho.errores.find(error), std::string::npos) << hecho.errores;
        // A sheet exists exactly when somebody was made, so a refused list leaves none.
        EXPECT_EQ(std::filesystem::exists(carpeta.fichero(hoja)), *caso.alumnos != '\0');
        if (caso.errores.empty()) {
            EXPECT_EQ(hecho.errores, "");
        }
    }
}

TEST_F(TeclarioAula, LaHojaDeContrasenasYElAltaRepetida) {
    // Lola brings a password of her own, and Mario's empty field asks for a generated one. Both
    // ways end up on the sheet.
    const std::string lista = "nombre,clave\nLola,Mar-Azul\nMario,\n";
    const auto primero = alta("2A", lista, "hoja.txt");
    ASSERT_EQ(primero.estado, 0) << primero.errores;
    EXPECT_NE(primero.salida.find("Alumnos dados de alta en «2A»: 2."), std::string::npos) << primero.salida;

    struct stat datos {};
    ASSERT_EQ(::stat(carpeta.fichero("hoja.txt").c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
    auto claves = leerhoja("hoja.txt");
    ASSERT_EQ(claves.size(), 2u);
    EXPECT_EQ(claves["Lola"], "Mar-Azul");
    // Three lower-case words and four digits, the same make-up whose strength the help text works
    // out.
    EXPECT_TRUE(std::regex_match(claves["Mario"], std::regex("[a-z]+-[a-z]+-[a-z]+-[0-9]{4}")))
        << claves["Mario"];
    // The passwords are on the sheet and nowhere else: not on the screen, not in the server's log.
    for (const auto& [nombre, clave] : claves) {
        // Both output streams are joined, so a password that leaked into either would be found.
        EXPECT_EQ((primero.salida + primero.errores).find(clave), std::string::npos);
        EXPECT_EQ(aula->servidor.registro().find(clave), std::string::npos);
    }
    // Each signs in with it, folded as at home.
    const auto config = aula->servidor.configuracion();
    // The sheet shows Mar-Azul as it was typed in the list, and mar-azul signs in.
    EXPECT_EQ(entraralumno(config, "LOLA", "mar-azul").estado, EstadoEntrada::dentro);
    EXPECT_EQ(entraralumno(config, "mario", a1252(claves["Mario"])).estado, EstadoEntrada::dentro);

    // A snapshot of every role of the program with its stored password hash, plus the number of
    // classes and of memberships. The hashes matter: a repeated order that only reset a password
    // would leave the counts the same. The doubled backslash reaches SQL as one, which makes the
    // underscore literal and not a wildcard in LIKE.
    auto cuentas = [] {
        return aula->servidor.administrador()
            .ejecutar(
                "SELECT format('%s|%s|%s', (SELECT string_agg(rolname || rolpassword, ',' ORDER BY rolname)"
                " FROM pg_authid WHERE rolname LIKE 'teclario\\_%'), (SELECT count(*) FROM teclario.clases),"
                " (SELECT count(*) FROM teclario.clasealumnos))")
            .bytes(0, 0);
    };
    const std::string antes = cuentas();
    const auto segundo = alta("2A", lista, "otra.txt");
    EXPECT_EQ(segundo.estado, 1);
    const std::string ruta = carpeta.fichero("lista.csv");
    EXPECT_EQ(segundo.errores,
              ruta + ":2: el nombre «Lola» ya está en uso\n" + ruta +
                  ":3: el nombre «Mario» ya está en uso\nNo se ha dado de alta a nadie: corrige "
                  "esas líneas, o usa --parcial.\n");
    EXPECT_FALSE(std::filesystem::exists(carpeta.fichero("otra.txt")));
    EXPECT_EQ(cuentas(), antes);

    // A sheet already there is never written over, and then nobody is made.
    const auto encima = alta("2B", "nombre\nNico\n", "hoja.txt");
    EXPECT_EQ(encima.estado, 1);
    EXPECT_NE(encima.errores.find("no se sobrescribe"), std::string::npos) << encima.errores;
    EXPECT_EQ(leerhoja("hoja.txt"), claves);
    // The snapshot counts classes as well, so this also shows that 2B wasn't made.
    EXPECT_EQ(cuentas(), antes);
}

TEST_F(TeclarioAula, UnProfesorLlevaSoloSusClases) {
    // The administrator makes both classes, so neither has Marta as its teacher until the order
    // below gives her 3A.
    ASSERT_EQ(alta("3A", "nombre\nNora\n", "a.txt").estado, 0);
    ASSERT_EQ(alta("3B", "nombre\nOlga\n", "b.txt").estado, 0);
    const auto nombrado = correr({"profesor", "Marta", "3A", "--hoja", carpeta.fichero("marta.txt")});
    ASSERT_EQ(nombrado.estado, 0) << nombrado.errores;
    // The role is the prefix plus the name in lower case, while the sheet keeps the name as typed.
    const std::string marta = "teclario_profesor_marta", clave = leerhoja("marta.txt")["Marta"];
    // Looking up a missing name in the map gives an empty string, so this stops the test before
    // the later sign-ins fail for a less obvious reason.
    ASSERT_FALSE(clave.empty());
    // Selects every learner without a filter through Marta's own connection, so what comes back is
    // what the server lets her see at that moment.
    auto ve = [&] {
        return aula->conectar(marta, clave)
            .ejecutar("SELECT coalesce(string_agg(nombre, ',' ORDER BY nombre), '') FROM teclario.alumnos")
            .bytes(0, 0);
    };
    EXPECT_EQ(ve(), "Nora");

    struct Caso {
        std::vector<std::string> argumentos;
        int estado;
        const char* dice;
    };
    // The order matters. The first row writes pau.csv while the table is built, and the 3C row
    // reads it again; that one succeeds only because the refused 3B row left no account for Pau.
    // Nora is removed as NORA, and the last row then no longer finds her.
    const Caso casos[] = {
        {{"alta", "3B", carpeta.escribir("pau.csv", "nombre\nPau\n"), "--hoja", carpeta.fichero("p.txt")},
         1,
         "la clase «3B» es de otro profesor"},
        {{"profesor", "Quim", "3A", "--hoja", carpeta.fichero("q.txt")},
         1,
         "permission denied for function profesor_de"},
        {{"baja", "Olga"}, 1, "el alumno no está en ninguna clase suya"},
        {{"clave", "olga", "--hoja", carpeta.fichero("o.txt")}, 1, "el alumno no está en ninguna clase suya"},
        {{"alta", "3C", carpeta.fichero("pau.csv"), "--hoja", carpeta.fichero("c.txt")},
         0,
         "Alumnos dados de alta"},
        {{"baja", "NORA"}, 0, "«NORA» ya no tiene cuenta en el aula"},
        {{"baja", "Nora"}, 1, "No hay ningún alumno «Nora»."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.argumentos[0] + " " + caso.argumentos[1]);
        const auto hecho = correr(caso.argumentos, marta, clave);
        EXPECT_EQ(hecho.estado, caso.estado) << hecho.errores;
        // The text may be on either stream, depending on whether the order succeeded, so both are
        // searched together.
        EXPECT_NE((hecho.salida + hecho.errores).find(caso.dice), std::string::npos)
            << hecho.salida << hecho.errores;
    }
    // The class a teacher made is theirs; the one they left alone is not.
    EXPECT_EQ(ve(), "Pau");
    EXPECT_EQ(alumnosde("3B"), "Olga");
    EXPECT_EQ(alumnosde("3C"), "Pau");
    // Refused orders leave no sheet, neither for a learner nor for a new teacher.
    EXPECT_FALSE(std::filesystem::exists(carpeta.fichero("p.txt")));
    EXPECT_FALSE(std::filesystem::exists(carpeta.fichero("q.txt")));

    // A new password for a learner of theirs: the old one no longer signs in.
    const auto config = aula->servidor.configuracion();
    const std::string vieja = leerhoja("c.txt")["Pau"];
    ASSERT_EQ(correr({"clave", "pau", "--hoja", carpeta.fichero("pau.txt")}, marta, clave).estado, 0);
    // The sheet carries the name as given to the order, here in lower case, unlike the earlier one
    // under Pau.
    const std::string nueva = leerhoja("pau.txt")["pau"];
    EXPECT_EQ(entraralumno(config, "Pau", a1252(vieja)).estado, EstadoEntrada::rechazado);
    EXPECT_EQ(entraralumno(config, "Pau", a1252(nueva)).estado, EstadoEntrada::dentro);

    // Another class for a teacher who exists: no new password, the old one still signs in.
    const auto otra = correr({"profesor", "MARTA", "3B", "--hoja", carpeta.fichero("marta2.txt")});
    EXPECT_EQ(otra.estado, 0) << otra.errores;
    EXPECT_EQ(otra.salida, "«MARTA» está a cargo de «3B».\n");
    // No password was generated, so there is no sheet to write even though --hoja was given.
    EXPECT_FALSE(std::filesystem::exists(carpeta.fichero("marta2.txt")));
    // Taking charge of 3B brings Olga into Marta's view at once, next to Pau from 3C.
    EXPECT_EQ(ve(), "Olga,Pau");
}

TEST_F(TeclarioAula, OrdenesYSalidas) {
    struct Caso {
        std::vector<std::string> argumentos;
        int estado;
        const char* dice;
    };
    // The number of words comes from the list itself, so the help must follow it when the list
    // changes. Only the sum up to the equals sign is fixed here, not its result.
    const std::string bits = "3 × log2(" + std::to_string(palabrasclave().size()) + ") + 4 × log2(10) = ";
    const std::string version = "está en la versión " + std::to_string(guionesesquema().back().version) + ".";
    // The table keeps bare pointers into bits and version, so those two strings have to stay named
    // and alive while it is used. Mistakes in the command line give 2, and orders that were
    // understood but could not be carried out give 1. preparar stands twice because running it
    // again on a schema already up to date must report the same version.
    const Caso casos[] = {
        {{"--help"}, 0, bits.c_str()},
        {{}, 2, "teclario-aula: falta la orden\nPrueba «teclario-aula --help».\n"},
        {{"borrar", "x"}, 2, "orden desconocida «borrar»"},
        {{"alta", "1A"}, 2, "número de argumentos equivocado para «alta»"},
        {{"baja", "Ana", "--parcial"}, 2, "«--parcial» es solo para «alta»"},
        {{"baja", "Ana", "--hoja", "x"}, 2, "«--hoja» no es para «baja»"},
        {{"clave", "Ana", "--hoja"}, 2, "«--hoja» necesita un valor"},
        {{"--cosa", "baja", "Ana"}, 2, "opción desconocida «--cosa»"},
        {{"baja", "Nadie"}, 1, "No hay ningún alumno «Nadie»."},
        {{"baja", std::string(60, 'a')}, 1, "no puede ser el nombre de un alumno"},
        {{"alta", "4A", "/no/existe.csv"}, 1, "/no/existe.csv: no se puede leer"},
        {{"preparar"}, 0, version.c_str()},
        {{"preparar"}, 0, version.c_str()},
    };
    for (const auto& caso : casos) {
        // The second row has no arguments at all, so the first one may not be read without this
        // check.
        SCOPED_TRACE(caso.argumentos.empty() ? "" : caso.argumentos[0]);
        const auto hecho = correr(caso.argumentos);
        EXPECT_EQ(hecho.estado, caso.estado) << hecho.errores;
        EXPECT_NE((hecho.salida + hecho.errores).find(caso.dice), std::string::npos)
            << hecho.salida << hecho.errores;
    }
    // The wrong password here belongs to whoever runs the command, so the message must name the
    // server and the user and the order never starts.
    const auto mala = correr({"baja", "Ana"}, "postgres", "mala");
    EXPECT_EQ(mala.estado, 1);
    EXPECT_EQ(mala.errores.rfind("No se puede entrar en el servidor del aula «localhost» como «postgres»", 0),
              0u)
        << mala.errores;
}

}  // namespace

namespace {

// A class of 30 whose figures were worked out by hand (the comments give the sums).
TEST_F(TeclarioAula, ElInformeDeUnaClase) {
    // 61 hours before ahora, which makes Wednesday 13:00 the moment of the report and this the
    // start of its current week.
    constexpr std::int64_t semana = 1797202800;  // Monday 14 December 2026, 00:00 in Madrid
    constexpr std::int64_t diadia = 86400;
    const std::string amaia = aula->alumno("Amaia", "clave-amaia", "5A");
    const std::string berta = aula->alumno("Berta", "clave-berta", "5A");
    aula->alumno("Cira", "clave-cira", "5A");
    std::vector<std::string> otros;
    // The zero in front of one-digit numbers keeps all 27 names at eight characters, which the
    // length check below counts on.
    for (int i = 1; i <= 27; ++i)
        otros.push_back(aula->alumno((i < 10 ? "Alumno0" : "Alumno") + std::to_string(i), "x", "5A"));
    // Each of the 27 names takes eight characters and a comma, 243 in all. The other three with
    // their commas add 17, and one is taken off because the first name has no comma before it:
    // 259.
    ASSERT_EQ(alumnosde("5A").size(), 27 * 9 + std::string(",Amaia,Berta,Cira").size() - 1);

    // Amaia's keys: ñ missed 8 of 20 (40 %), a 10 of 40 (25 %), s 3 of 30 (10 %); d 5 of 10 is
    // too few to tell.
    CuentaTeclas cuenta;
    // Each miss is recorded as an x typed in place of c, so the misses count against the key that
    // was asked for.
    auto teclear = [&](char c, int bien, int mal) {
        for (int i = 0; i < bien; ++i) cuenta.acierto(c);
        for (int i = 0; i < mal; ++i) cuenta.error(c, 'x');
    };
    teclear('a', 30, 10);
    teclear('s', 27, 3);
    teclear('\xf1', 12, 8);
    teclear('d', 5, 5);
    auto admin = aula->servidor.administrador();
    // Attempts go in as the administrator, so that the role and the starting time can be chosen
    // freely. Only Amaia's first attempt carries key figures; the others leave them empty.
    auto intento = [&](const std::string& rol, int leccion, std::int64_t inicio, int segundos,
                       double pulsaciones, double puntuacion, const std::string& cifras = "") {
        admin.ejecutar(
            "INSERT INTO teclario.intentos (id, rol, leccion, inicio, segundos, aciertos, errores, "
            "pulsaciones,"
            " puntuacion, dificultad, cifras) VALUES (gen_random_uuid(), $1, $2, $3, $4, 100, 5, $5, $6, 2, "
            "$7)",
            {ParametroPg::texto(rol), ParametroPg::entero(leccion), ParametroPg::entero64(inicio),
             ParametroPg::entero(segundos), ParametroPg::real(pulsaciones), ParametroPg::real(puntuacion),
             ParametroPg::binario(cifras)});
    };
    auto progreso = [&](const std::string& rol, int leccion) {
        // No columns are named, so the values follow the order of the table: the role, the lesson
        // and five zeros.
        admin.ejecutar("INSERT INTO teclario.progreso VALUES ($1, $2, 0, 0, 0, 0, 0)",
                       {ParametroPg::texto(rol), ParametroPg::entero(leccion)});
    };
    // Amaia: lesson 1 at 4 then 6 (passed), lesson 2 at 5 (passed); last 5, best 6;
    // (2·120 + 3·60 + 4·180) / 360 = 3.1666 keys/s; this week 60 + 180 s = 4 min, in all 6 min.
    intento(amaia, 1, semana - 5 * diadia, 120, 2.0, 4.0, empaquetar(cuenta));
    intento(amaia, 1, semana + 36000, 60, 3.0, 6.0);
    // Tuesday at 10:00: one day and 36,000 seconds after the week began.
    intento(amaia, 2, semana + diadia + 36000, 180, 4.0, 5.0);
    progreso(amaia, 3);
    // Berta: lesson 1 at 9, then at 3 (the newest, so not passed); (1.5·100 + 2.5·100) / 200 = 2.
    intento(berta, 1, semana - 4 * diadia, 100, 1.5, 9.0);
    // Falls on Wednesday at 00:00, before the report's moment, so it counts for this week. Being
    // newer, it outweighs the earlier 9 when deciding whether the lesson is passed.
    intento(berta, 1, semana + 2 * diadia, 100, 2.5, 3.0);
    // Berta stands at lesson 2 with no lesson passed, so the report can't work out one figure from
    // the other.
    progreso(berta, 2);
    // Cira: nothing yet. The 27 others: lesson 1 at 8, a minute this week.
    for (const auto& rol : otros) {
        intento(rol, 1, semana + 7200, 60, 2.0, 8.0);
        progreso(rol, 2);
    }

    const auto nombrada = correr({"profesor", "Rosa", "5A", "--hoja", carpeta.fichero("rosa.txt")});
    ASSERT_EQ(nombrada.estado, 0) << nombrada.errores;
    const std::string rosa = "teclario_profesor_rosa", clave = leerhoja("rosa.txt")["Rosa"];
    const auto hecho =
        correr({"informe", "5A", "--html", carpeta.fichero("5A.html"), "--csv", carpeta.fichero("5A.csv")},
               rosa, clave);
    ASSERT_EQ(hecho.estado, 0) << hecho.errores;

    // Opened as binary so that the line ends arrive untouched: getline removes the line feed and
    // leaves the carriage return that the expected rows end in.
    std::ifstream csv(carpeta.fichero("5A.csv"), std::ios::binary);
    std::string cabecera, linea;
    std::getline(csv, cabecera);
    EXPECT_EQ(cabecera.rfind("\xEF\xBB\xBF"
                             "Alumno;Lección;Lecciones superadas;Última puntuación;",
                             0),
              0u);
    std::map<std::string, std::string> filas;
    while (std::getline(csv, linea)) filas[linea.substr(0, linea.find(';'))] = linea;
    // Rows are keyed by name, so a learner listed twice would count once here and a missing one
    // would bring the total below 30.
    EXPECT_EQ(filas.size(), 30u);
    // The speed of 3.1666 is cut to 3,16 and not rounded to 3,17. The weak keys run from the worst
    // down, ñ, a, s, without d.
    EXPECT_EQ(filas["Amaia"], "Amaia;3;2;5;6;3,16;4,0;6,0;ñ a s\r");
    // Minutes are rounded, unlike the speed: 100 seconds this week are 1.666 minutes, shown as
    // 1,7, and 200 in all are 3,3.
    EXPECT_EQ(filas["Berta"], "Berta;2;0;3;9;2;1,7;3,3;\r");
    // With no progress stored, Cira stands at lesson 1. Scores and speed stay empty because there
    // is nothing to work them out from, while the times are a true zero.
    EXPECT_EQ(filas["Cira"], "Cira;1;0;;;;0,0;0,0;\r");
    EXPECT_EQ(filas["Alumno07"], "Alumno07;2;1;8;8;2;1,0;1,0;\r");

    std::ifstream fichero(carpeta.fichero("5A.html"));
    const std::string html((std::istreambuf_iterator<char>(fichero)), std::istreambuf_iterator<char>());
    // Lesson 1 passed by Amaia and the 27, lesson 2 by Amaia alone.
    EXPECT_NE(html.find("<tbody><tr><td>Alumnos</td><td>28</td><td>1</td><td>0</td>"), std::string::npos);
    // Weeks: 4 and 9 the week before (6.5); this week 6 + 5 + 3 + 27·8 = 230 over 30 (7.66).
    EXPECT_NE(html.find("<title>Semana del 07/12/2026: 6,5 (2 ejercicios)</title>"), std::string::npos);
    // The 30 exercises are Amaia's two, Berta's one and one from each of the 27 others. 230 / 30
    // is 7.666, cut like the speed.
    EXPECT_NE(html.find("<title>Semana del 14/12/2026: 7,66 (30 ejercicios)</title>"), std::string::npos);
    // The same figures as in the CSV row, but with the times as whole minutes and a unit.
    EXPECT_NE(
        html.find("<tr><td>Amaia</td><td>3</td><td>2</td><td>5</td><td>6</td><td>3,16</td><td>4 min</td>"
                  "<td>6 min</td><td>ñ a s</td></tr>"),
        std::string::npos);
    // It stands alone: nothing fetched, nothing run.
    for (const char* fuera : {"<script", "src=", "href=", "@import", "url("})
        EXPECT_EQ(html.find(fuera), std::string::npos) << fuera;
    // And an HTML checker finds nothing to say about it.
    const std::string tidy =
        "tidy -e -q '" + carpeta.fichero("5A.html") + "' > '" + carpeta.fichero("tidy.txt") + "' 2>&1";
    // tidy returns 1 for warnings and 2 for errors, so 0 means that it ran and had neither. Its
    // output goes to a file, which is shown only if this fails. The program has to be installed
    // where the tests run.
    EXPECT_EQ(std::system(tidy.c_str()), 0) << std::ifstream(carpeta.fichero("tidy.txt")).rdbuf();

    // A teacher sees their class and not another; a learner sees none.
    const auto otra = correr({"informe", "1A"}, rosa, clave);
    EXPECT_EQ(otra.estado, 1);
    // The words don't say whether 1A exists, only that no such class is in Rosa's charge.
    EXPECT_EQ(otra.errores, "No hay ninguna clase «1A» a su cargo.\n");
    // Amaia belongs to 5A herself, and still may not see its report.
    const auto alumna = correr({"informe", "5A"}, amaia, "clave-amaia");
    EXPECT_EQ(alumna.estado, 1);
    EXPECT_EQ(alumna.errores,
              "Solo los profesores y el administrador del aula ven los informes de las clases.\n");
    EXPECT_EQ(alumna.salida, "");
}

}  // namespace
