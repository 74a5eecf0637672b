// The lab's configuration file: what it names, and every way it can be wrong, each reported with
// the file and the line.
#include "aula/configuracionaula.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "comun/carpetatemporal.h"

namespace {

const std::string ruta = "/etc/teclario/aula.conf";

TEST(ConfiguracionAula, LeeLoQueNombra) {
    struct Caso {
        const char* texto;
        ConfiguracionAula esperada;
    };
    const Caso casos[] = {
        {"servidor = aula.colegio.local\npuerto = 5433\nbase = teclario\nca = /etc/teclario/ca.pem\n",
         {"aula.colegio.local", 5433, "teclario", "/etc/teclario/ca.pem"}},
        // Comments, blank lines, spaces and tabs around, Windows line ends, no final line end;
        // the port is optional; a relative CA is found beside the file.
        {"# aula 3\n\n\tservidor=10.0.0.5  \r\n  base = teclario\r\nca = ca-aula.pem",
         {"10.0.0.5", 5432, "teclario", "/etc/teclario/ca-aula.pem"}},
        {"ca=/c.pem\nbase=b\nservidor=s\npuerto=65535\n", {"s", 65535, "b", "/c.pem"}},
        // An "=" inside a value stays in it.
        {"servidor=s\nbase=b\nca=/certs/a=b.pem\n", {"s", 5432, "b", "/certs/a=b.pem"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(analizarconfiguracionaula(caso.texto, ruta), caso.esperada);
    }
}

TEST(ConfiguracionAula, UnErrorNombraFicheroYLinea) {
    const std::string bien = "servidor = s\nbase = b\nca = /c.pem\n";
    struct Caso {
        std::string texto;
        std::string mensaje;  // the start of what is reported
    };
    const Caso casos[] = {
        {"servidor s\n", ruta + ":1: falta «=»"},
        {bien + "clave = secreta\n", ruta + ":4: este fichero no debe contener contraseñas"},
        {bien + "password = x\n", ruta + ":4: este fichero no debe contener contraseñas"},
        {bien + "usuario = profe\n", ruta + ":4: nombre desconocido «usuario»"},
        {bien + "puerto = 0\n", ruta + ":4: «puerto» debe ser un número"},
        {bien + "puerto = 65536\n", ruta + ":4: «puerto» debe ser un número"},
        {bien + "puerto = 54a\n", ruta + ":4: «puerto» debe ser un número"},
        {bien + "puerto = 5432\npuerto = 5433\n", ruta + ":5: «puerto» aparece dos veces"},
        {bien + "servidor = t\n", ruta + ":4: «servidor» aparece dos veces"},
        // A socket path would leave TLS out; a list would be several servers; neither is one host.
        {"# local\nservidor = /var/run/postgresql\n", ruta + ":2: «servidor» debe ser"},
        {"servidor = @abstracto\n", ruta + ":1: «servidor» debe ser"},
        {"servidor = a,b\n", ruta + ":1: «servidor» debe ser"},
        {"servidor = a b\n", ruta + ":1: «servidor» debe ser"},
        {"servidor =\n", ruta + ":1: «servidor» debe ser"},
        {"base = \n", ruta + ":1: «base» debe nombrar"},
        {"ca = \n", ruta + ":1: «ca» debe nombrar"},
        {"servidor = s\nbase = b\n", ruta + ": falta «ca»"},
        {"base = b\nca = /c\n", ruta + ": falta «servidor»"},
        {"", ruta + ": falta «servidor»"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        try {
            analizarconfiguracionaula(caso.texto, ruta);
            ADD_FAILURE() << "accepted";
        } catch (const ErrorConfiguracion& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, caso.mensaje.size()), caso.mensaje) << error.what();
        }
    }
}

TEST(ConfiguracionAula, SinFicheroDelSistemaElAlmacenLocal) {
    CarpetaTemporal carpeta;
    EXPECT_EQ(leerconfiguracionaula(nullptr, carpeta.fichero("aula.conf")), std::nullopt);
    EXPECT_EQ(leerconfiguracionaula("", carpeta.fichero("aula.conf")), std::nullopt);
}

TEST(ConfiguracionAula, ElFicheroDeLaVariableManda) {
    CarpetaTemporal carpeta;
    const std::string sistema = carpeta.escribir("sistema.conf", "servidor=sistema\nbase=b\nca=/c\n");
    const std::string propio = carpeta.escribir("propio.conf", "servidor=propio\nbase=b\nca=ca.pem\n");
    EXPECT_EQ(leerconfiguracionaula(nullptr, sistema)->servidor, "sistema");
    const auto config = leerconfiguracionaula(propio.c_str(), sistema);
    EXPECT_EQ(config->servidor, "propio");
    EXPECT_EQ(config->ca, carpeta.fichero("ca.pem"));
}

// A file asked for by name, or one that is there and cannot be read, is an error: falling back to
// the local store would keep a learner's results on this PC without a word.
TEST(ConfiguracionAula, UnFicheroQueNoSeLeeEsUnError) {
    CarpetaTemporal carpeta;
    const std::string falta = carpeta.fichero("falta.conf");
    EXPECT_THROW(leerconfiguracionaula(falta.c_str(), carpeta.fichero("sistema.conf")), ErrorConfiguracion);
    EXPECT_THROW(leerconfiguracionaula(nullptr, carpeta.ruta()), ErrorConfiguracion);  // a folder
    const std::string grande = carpeta.escribir("grande.conf", std::string(70000, '#'));
    EXPECT_THROW(leerconfiguracionaula(grande.c_str()), ErrorConfiguracion);
}

// The example the package installs beside the administrator's file reads as it says.
TEST(ConfiguracionAula, ElEjemploDelPaqueteSeLee) {
    const std::string ejemplo = std::string(TECLARIO_FUENTES) + "/desktop/aula.conf.example";
    const auto config = leerconfiguracionaula(ejemplo.c_str());
    ASSERT_TRUE(config);
    EXPECT_EQ(*config, (ConfiguracionAula{"aula.colegio.local", 5432, "teclario",
                                          std::string(TECLARIO_FUENTES) + "/desktop/ca-aula.pem"}));
}

}  // namespace
