/*
 * Checks how the machine's own address is chosen from a name lookup, and how that address and a
 * host name decide between the remote page and the local one. Fixed names and addresses replace
 * the system's, except in one test that asks the real machine.
 */
#include "app/banner.h"

#include <gtest/gtest.h>

namespace {

struct NombresFijos : NombresEquipo {
    bool haynombre = true;
    std::vector<std::string> direcciones;
    std::string preguntado;
    // The name is filled in even when the answer is false, so the case without a host name depends
    // on the returned value alone.
    bool nombreequipo(std::string& nombre) override {
        nombre = "equipo";
        return haynombre;
    }
    std::vector<std::string> direccionesipv4(const std::string& nombre) override {
        preguntado = nombre;
        return direcciones;
    }
};

TEST(Banner, direccionlocal) {
    struct Caso {
        const char* nombre;
        bool haynombre;
        std::vector<std::string> direcciones;
        const char* esperada;
    };
    const Caso casos[] = {
        {"first address", true, {"192.168.1.5", "10.0.0.1"}, "192.168.1.5"},
        {"loopback first", true, {"127.0.0.1", "192.168.1.5"}, "127.0.0.1"},
        {"other loopback", true, {"127.0.1.1"}, "127.0.1.1"},
        {"no address", true, {}, "127.0.0.1"},
        {"no host name", false, {"192.168.1.5"}, "127.0.0.1"},
    };
    for (const Caso& c : casos) {
        NombresFijos nombres;
        nombres.haynombre = c.haynombre;
        nombres.direcciones = c.direcciones;
        EXPECT_EQ(direccionlocal(nombres), c.esperada) << c.nombre;
    }
}

// The address depends on the machine that runs the test, so just its dotted form is checked: four
// numbers have three dots between them.
TEST(Banner, elsistemadaunadireccion) {
    NombresSistema nombres;
    const std::string direccion = direccionlocal(nombres);
    EXPECT_EQ(std::count(direccion.begin(), direccion.end(), '.'), 3) << direccion;
}

TEST(Banner, paginaelegida) {
    struct Caso {
        const char* direccion;
        const char* host;
        const char* anuncios;  // empty: the local page
    };
    const Caso casos[] = {
        {"127.0.0.1", "anuncios.example", ""},
        {"127.0.1.1", "anuncios.example", "https://anuncios.example?anuncio=teclario"},
        {"192.168.1.5", "anuncios.example", "https://anuncios.example?anuncio=teclario"},
        {"192.168.1.5", "", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(direccionanuncios(c.direccion, c.host), c.anuncios) << c.direccion;
}

TEST(Banner, paginalocal) {
    EXPECT_EQ(paginalocal("autor.example/pagina"),
              "<html><body bgcolor=\"#C0C0C0\"><center><b>Programa ofrecido por <br>"
              "<a href=\"https://autor.example/pagina\" target=\"_blank\">autor.example/pagina</a>"
              "</b></center></body></html>");
}

}  // namespace
