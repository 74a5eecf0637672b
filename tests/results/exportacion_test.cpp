// The attempts as CSV, read back by a small CSV reader.
#include "results/exportacion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "profile/destinos.h"

namespace {

// Rows of fields: lines end in CR LF, fields are split at commas (no field holds one).
std::vector<std::vector<std::string>> leercsv(std::string_view texto) {
    std::vector<std::vector<std::string>> filas;
    while (!texto.empty()) {
        const std::size_t fin = texto.find("\r\n");
        // When no line end is left, fin is npos and substr takes the rest, so an unfinished last
        // line still becomes a row.
        const std::string_view linea = texto.substr(0, fin);
        texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 2);
        std::vector<std::string> campos;
        std::size_t desde = 0;
        for (std::size_t coma; (coma = linea.find(',', desde)) != std::string_view::npos; desde = coma + 1)
            campos.emplace_back(linea.substr(desde, coma - desde));
        // The text after the last comma is added even when empty, so a row has one field more than
        // it has commas.
        campos.emplace_back(linea.substr(desde));
        filas.push_back(std::move(campos));
    }
    return filas;
}

// from_chars ignores the locale and expects a decimal point. The pointer check rejects trailing
// characters, and text that is no number leaves the value at -1.
double numero(const std::string& texto) {
    double valor = -1.0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    EXPECT_EQ(r.ptr, texto.data() + texto.size()) << texto;
    return valor;
}

// The float values widened to double have long decimal expansions, so they would not survive being
// rounded in the file. The second attempt starts 3599 seconds into its day, one second before
// 01:00.
const std::vector<Intento> intentos = {
    {13, 1772409600, 95, 310, 7, 3.0, double(7.1f), 2},
    {0, 1772496000 + 3599, 12, 40, 0, 4.0, 10.0, 1},
    {1, 0, 1, 1, 1, 1.0, double(1.0f / 3.0f), 3},
};

// An empty list still produces the byte order mark and the header line.
TEST(Exportacion, cabeceraenutf8conmarca) {
    const std::string csv = csvintentos({});
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Lecci\xC3\xB3n,Inicio (UTC),Segundos,Aciertos,Errores,Pulsaciones por segundo,"
              "Puntuaci\xC3\xB3n,Dificultad\r\n");
}

TEST(Exportacion, elcsvleidodalasmismascifras) {
    // Skips the three bytes of the mark, which would otherwise stick to the first header field.
    const auto filas = leercsv(csvintentos(intentos).substr(3));
    ASSERT_EQ(filas.size(), intentos.size() + 1);
    struct Esperado {
        const char* leccion;
        const char* inicio;
        const char* dificultad;
    };
    // Lesson 0 is written as a text file. The split literals are needed because a hex escape takes
    // in every hex digit that follows: "\xA1" directly before "cil" would swallow the c.
    const Esperado esperados[] = {
        {"Lecci\xC3\xB3n 13", "2026-03-02T00:00:00Z", "Normal"},
        {"Archivo de texto", "2026-03-03T00:59:59Z",
         "F\xC3\xA1"
         "cil"},
        {"Lecci\xC3\xB3n 1", "1970-01-01T00:00:00Z",
         "Dif\xC3\xAD"
         "cil"},
    };
    for (std::size_t k = 0; k < intentos.size(); ++k) {
        const auto& fila = filas[k + 1];
        const Intento& i = intentos[k];
        ASSERT_EQ(fila.size(), 8u) << k;
        EXPECT_EQ(fila[0], esperados[k].leccion) << k;
        EXPECT_EQ(fila[1], esperados[k].inicio) << k;
        EXPECT_EQ(numero(fila[2]), i.segundos) << k;
        EXPECT_EQ(numero(fila[3]), i.aciertos) << k;
        EXPECT_EQ(numero(fila[4]), i.errores) << k;
        EXPECT_EQ(numero(fila[5]), i.pulsaciones) << k;
        // The comparison is exact, so the file must hold enough digits to give back the same
        // double.
        EXPECT_EQ(numero(fila[6]), i.puntuacion) << k;
        EXPECT_EQ(fila[7], esperados[k].dificultad) << k;
    }
}

// The dates are UTC whatever the zone the program runs in.
TEST(Exportacion, lasfechassonutcencualquierzona) {
    const char* antes = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv points to.
    const std::string zona = antes ? antes : "";
    ::setenv("TZ", "Europe/Madrid", 1);
    ::tzset();
    const std::time_t instante = 1772409600;
    std::tm local{};
    ::localtime_r(&instante, &local);
    // Madrid is one hour ahead of UTC in early March, so midnight UTC must read as 1 here. Without
    // this check the test could pass with the zone never applied.
    EXPECT_EQ(local.tm_hour, 1) << "the zone did not take: is tzdata installed?";
    const auto filas = leercsv(csvintentos(intentos).substr(3));
    EXPECT_EQ(filas[1][1], "2026-03-02T00:00:00Z");
    EXPECT_EQ(filas[2][1], "2026-03-03T00:59:59Z");
    // Puts the zone back for the tests that follow. The checks above are EXPECT, which carries on
    // after a failure, so this line is still reached.
    antes ? ::setenv("TZ", zona.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
}

// Fixes the attempts and swaps the two paths into the order that exportarcsv takes.
Resultado<Escritura> exportar(const std::string& fichero, const std::string& destino) {
    return exportarcsv(intentos, destino, fichero);
}

TEST(Exportacion, cadadestinoasumanera) {
    probardestinos(exportar, a1252("No se puede exportar a \""),
                   [](const std::string& csv) { EXPECT_EQ(contenido(csv), csvintentos(intentos)); });
}

TEST(Exportacion, undiscollenodejaelcsvanterior) {
    probardiscolleno(exportar, a1252("No se puede exportar a \""));
}

}  // namespace
