// A teacher in the program: signed in only in a run for a teacher, storing nothing of their
// practice, and reporting their own classes and no other, into a private file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "aulaprueba.h"

namespace {

// A single AulaPrueba serves the whole suite, and each test opens its own Puesto on it. Marta has
// only 1A while Pilar has both classes, so a report can be checked against a class that is someone
// else's as well as one's own.
class ProfesorAula : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        aula = new AulaPrueba;
        aula->alumno("Ana", "clave-ana", "1A");
        aula->alumno("Bea", "clave-bea", "2B");
        aula->profesor("Marta", "clave-marta", "1A");
        aula->profesor("Pilar", "clave-pilar", "1A");
        // The second call for Pilar adds 2B to the 1A she already has, with the same password.
        aula->profesor("Pilar", "clave-pilar", "2B");
    }
    static void TearDownTestSuite() { delete aula; }
    static AulaPrueba* aula;
};
AulaPrueba* ProfesorAula::aula = nullptr;

TEST_F(ProfesorAula, entrasoloelprofesorensupropiopapel) {
    struct Caso {
        Papel papel;
        const char *nombre, *clave;
        Acceso acceso;
    };
    // The first row differs in case from the registered name and password and still gets in. A
    // teacher's success is avisado and a learner's is dentro, so the two kinds of entry can't be
    // confused.
    const Caso casos[] = {
        {Papel::profesor, "MARTA", "Clave-Marta", Acceso::avisado},
        {Papel::profesor, "marta", "otra", Acceso::rechazado},
        {Papel::profesor, "ana", "clave-ana", Acceso::rechazado},  // a learner
        {Papel::profesor, "postgres", "postgres-clave", Acceso::rechazado},
        {Papel::profesor, "profe", "profe-clave", Acceso::rechazado},  // a role outside the namespace
        {Papel::alumno, "marta", "clave-marta", Acceso::rechazado},
        {Papel::alumno, "ana", "clave-ana", Acceso::dentro},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.nombre) + (caso.papel == Papel::profesor ? " como profesor" : ""));
        Puesto pc(*aula, "", caso.papel);
        const auto entrada = pc.entrar(caso.nombre, caso.clave);
        EXPECT_EQ(entrada.estado, caso.acceso) << entrada.mensaje;
        // The last row signs in too, but as a learner, and must leave profesor() false.
        EXPECT_EQ(pc.perfil.profesor(), caso.acceso == Acceso::avisado);
    }
}

TEST_F(ProfesorAula, nadadesupracticaseguarda) {
    Puesto pc(*aula, "", Papel::profesor);
    ASSERT_EQ(pc.entrar("marta", "clave-marta").estado, Acceso::avisado);
    EXPECT_EQ(pc.estado.leccion, 1);
    // Puts figures and a keystroke in place first, so that the saves below have something they
    // could have written.
    pc.estado.aciertos = 536;
    pc.cuenta.acierto('a');
    EXPECT_EQ(pc.perfil.guardarresultado(1).estado, Escritura::ninguna);
    EXPECT_EQ(pc.perfil.guardarprogreso().estado, Escritura::ninguna);
    EXPECT_EQ(pc.perfil.guardarpreferencias().estado, Escritura::ninguna);
    // The old password given is the right one, so a mistyped password can't explain the failure.
    EXPECT_EQ(pc.perfil.cambiarclave("clave-marta", "nueva").estado, CambioClave::fallida);
    // Counted over the whole table as administrator, so the check holds only while no other test
    // of this suite stores an attempt.
    EXPECT_EQ(
        aula->servidor.administrador().ejecutar("SELECT count(*)::text FROM teclario.intentos").bytes(0, 0),
        "0");
    EXPECT_FALSE(std::filesystem::exists(pc.propia.fichero("bandeja.sqlite3")));
}

// A file that can't be opened gives an empty string, which then fails the search for the learner's
// name.
std::string leer(const std::string& ruta) {
    std::ifstream fichero(ruta);
    std::ostringstream texto;
    texto << fichero.rdbuf();
    return texto.str();
}

TEST_F(ProfesorAula, informedesusclasesyningunaotra) {
    struct Caso {
        const char* profesor;
        std::vector<std::string> clases;
    };
    const Caso casos[] = {{"marta", {"1A"}}, {"pilar", {"1A", "2B"}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.profesor);
        Puesto pc(*aula, "", Papel::profesor);
        ASSERT_EQ(pc.entrar(caso.profesor, std::string("clave-") + caso.profesor).estado, Acceso::avisado);
        std::vector<std::string> clases;
        ASSERT_EQ(pc.perfil.clasesprofesor(clases).estado, EstadoAula::hecho);
        // The vectors are compared in order, so Pilar's classes must come back as 1A and then 2B.
        EXPECT_EQ(clases, caso.clases);
        // The fixture makes no 3C, so a class that doesn't exist must get the same refusal as
        // another teacher's. Marta is refused 2B and 3C, Pilar only 3C.
        for (const std::string clase : {"1A", "2B", "3C"}) {
            const bool suya = std::find(clases.begin(), clases.end(), clase) != clases.end();
            // Each class gets a new folder, so finding it empty shows that a refused report left
            // no file behind.
            CarpetaTemporal carpeta;
            std::string ruta;
            const auto hecho = pc.perfil.informeclase(clase, carpeta.ruta(), ruta);
            EXPECT_EQ(hecho.estado, suya ? EstadoAula::hecho : EstadoAula::fallido) << clase;
            if (!suya) {
                EXPECT_NE(hecho.mensaje.find("No tienes a tu cargo ninguna clase"), std::string::npos);
                EXPECT_TRUE(std::filesystem::is_empty(carpeta.ruta())) << clase;
                continue;
            }
            EXPECT_EQ(ruta, carpeta.fichero("informe-" + clase + ".html"));
            struct stat datos {};
            ASSERT_EQ(::stat(ruta.c_str(), &datos), 0);
            // The mask drops the file type bits that st_mode also carries, leaving read and write
            // for the owner alone.
            EXPECT_EQ(datos.st_mode & 0777, 0600u);
            const std::string html = leer(ruta);
            // Ana is only in 1A and Bea only in 2B. Pilar's two reports show that each covers the
            // class asked for and not all of hers.
            EXPECT_NE(html.find(clase == "1A" ? "Ana" : "Bea"), std::string::npos);
            EXPECT_EQ(html.find(clase == "1A" ? "Bea" : "Ana"), std::string::npos);
        }
    }
    // A learner's run never reports.
    Puesto alumno(*aula);
    ASSERT_EQ(alumno.entrar("ana", "clave-ana").estado, Acceso::dentro);
    std::vector<std::string> clases;
    EXPECT_EQ(alumno.perfil.clasesprofesor(clases).estado, EstadoAula::fallido);
    EXPECT_TRUE(clases.empty());
}

}  // namespace
