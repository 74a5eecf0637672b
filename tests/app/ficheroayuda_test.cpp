/*
 * Follows the help file from its writing to its removal: which folder it goes to, with what
 * permissions, and what happens when that folder cannot be used. The tests work on real temporary
 * folders and look at the disk after each call, besides the result that preparar and borrar
 * return.
 */
#include "app/ficheroayuda.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "comun/carpetatemporal.h"

namespace {

namespace fs = std::filesystem;

std::string leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The record starts zeroed, so a path that does not exist shows no permissions and fails the
// comparison with 0700.
mode_t modo(const std::string& ruta) {
    struct stat datos {};
    stat(ruta.c_str(), &datos);
    return datos.st_mode & 0777;
}

TEST(FicheroAyuda, enlacarpetaprivadaynuncaenlaactual) {
    CarpetaTemporal runtime, temporal;
    struct Caso {
        const char* nombre;
        std::string privada;
        std::string padre;  // where the folder of the help file must lie
    };
    const Caso casos[] = {
        {"runtime folder", runtime.ruta(), runtime.ruta()},
        {"no runtime folder", "", temporal.ruta()},
    };
    for (const Caso& c : casos) {
        FicheroAyuda fichero(c.privada, temporal.ruta());
        const auto preparado = fichero.preparar("CHM");
        ASSERT_TRUE(preparado.correcto) << c.nombre << ": " << preparado.error;
        const fs::path ruta(preparado.ruta);
        EXPECT_EQ(ruta.filename(), "resayuda.chm") << c.nombre;
        // The file lies one level further down, in a folder of its own inside the given one; it is
        // that inner folder that must be 0700 and that borrar removes with the file.
        EXPECT_EQ(ruta.parent_path().parent_path(), fs::path(c.padre)) << c.nombre;
        EXPECT_EQ(modo(ruta.parent_path()), 0700u) << c.nombre;
        EXPECT_EQ(leer(preparado.ruta), "CHM") << c.nombre;
        EXPECT_TRUE(fichero.borrar()) << c.nombre;
        EXPECT_FALSE(fs::exists(ruta)) << c.nombre;
        EXPECT_FALSE(fs::exists(ruta.parent_path())) << c.nombre;
    }
}

// Once the file is prepared, a second call gives back the same path and ignores the new contents.
TEST(FicheroAyuda, unsegundopreparadonoreescribe) {
    CarpetaTemporal runtime;
    FicheroAyuda fichero(runtime.ruta(), runtime.ruta());
    const auto primero = fichero.preparar("primera");
    const auto segundo = fichero.preparar("segunda");
    EXPECT_EQ(segundo.ruta, primero.ruta);
    EXPECT_EQ(leer(segundo.ruta), "primera");
}

// One object writes the file and another, which prepared nothing, removes it: the second has just
// the two folders to find it by.
TEST(FicheroAyuda, borraeldeunaejecucionanterior) {
    CarpetaTemporal runtime;
    const std::string ruta = FicheroAyuda(runtime.ruta(), runtime.ruta()).preparar("CHM").ruta;
    EXPECT_TRUE(FicheroAyuda(runtime.ruta(), runtime.ruta()).borrar());
    EXPECT_FALSE(fs::exists(ruta));
}

TEST(FicheroAyuda, unacarpetaquenoesprivadaserechaza) {
    CarpetaTemporal runtime;
    fs::create_directory(runtime.fichero("teclario"));
    // The mode is set explicitly so that the folder is open to others whatever the umask.
    chmod(runtime.fichero("teclario").c_str(), 0755);
    const auto preparado = FicheroAyuda(runtime.ruta(), runtime.ruta()).preparar("CHM");
    EXPECT_FALSE(preparado.correcto);
    EXPECT_NE(preparado.error.find("privada"), std::string::npos) << preparado.error;
    EXPECT_FALSE(fs::exists(runtime.fichero("teclario/resayuda.chm")));
}

// No folder can be made below a regular file. The temporary folder given second would do, but it
// is not tried: it serves when no runtime folder is given, and here the error names the path that
// failed.
TEST(FicheroAyuda, uncaminoimposibledaelerror) {
    CarpetaTemporal runtime;
    const std::string noescarpeta = runtime.escribir("fichero", "x");
    const auto preparado = FicheroAyuda(noescarpeta, runtime.ruta()).preparar("CHM");
    EXPECT_FALSE(preparado.correcto);
    EXPECT_NE(preparado.error.find(noescarpeta), std::string::npos) << preparado.error;
}

}  // namespace
