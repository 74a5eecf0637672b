/*
 * Builds the whole CSV in memory and then hands it to escribirseguro, which does the writing.
 * Small helpers turn each field into text; none of them can yield a comma, a quote or a line
 * break, so the fields are joined without quoting. A new text column would need that checked
 * again.
 */
#include "results/exportacion.h"

#include <charconv>
#include <ctime>

#include "profile/escriturasegura.h"
#include "texto/texto1252.h"

namespace {

std::string cifra(double valor) {
    char texto[32];
    // to_chars ignores the locale, so the decimal mark stays a point and cannot be taken for a
    // field separator. It writes no terminating zero, which is why the string is built from both
    // ends.
    const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    return {texto, fin};
}

std::string utc(std::int64_t instante) {
    const std::time_t t = static_cast<std::time_t>(instante);
    std::tm partes{};
    ::gmtime_r(&t, &partes);
    char texto[32];
    // 86400 gives "1970-01-02T00:00:00Z".
    std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%SZ", &partes);
    return texto;
}

std::string leccion(std::int32_t n) {
    return n == 0 ? "Archivo de texto" : "Lección " + std::to_string(n);
}

std::string dificultad(std::int32_t d) {
    switch (d) {
        case 1:
            return "Fácil";
        case 2:
            return "Normal";
        case 3:
            return "Difícil";
        // An unknown difficulty leaves its field empty, and the row keeps its eight columns.
        default:
            return "";
    }
}

}  // namespace

std::string csvintentos(const std::vector<Intento>& intentos) {
    std::string csv =
        "\xEF\xBB\xBF"
        "Lección,Inicio (UTC),Segundos,Aciertos,Errores,Pulsaciones por segundo,Puntuación,Dificultad\r\n";
    for (const auto& i : intentos) {
        csv += leccion(i.leccion) + ',' + utc(i.inicio) + ',' + std::to_string(i.segundos) + ',' +
               std::to_string(i.aciertos) + ',' + std::to_string(i.errores) + ',' + cifra(i.pulsaciones) +
               ',' + cifra(i.puntuacion) + ',' + dificultad(i.dificultad) + "\r\n";
    }
    return csv;
}

Resultado<Escritura> exportarcsv(const std::vector<Intento>& intentos, const std::string& destino,
                                 const std::string& rutaperfiles) {
    const std::string csv = csvintentos(intentos);
    const auto porque = escribirseguro(destino, rutaperfiles,
                                       [&csv](const std::string&, int fd) { return escribirtodo(fd, csv); });
    // An empty result means success; otherwise it holds the reason, which goes into the message
    // below.
    if (!porque) return {Escritura::escrita, {}};
    return {Escritura::fallida, a1252("No se puede exportar a \"") + a1252(destino) + "\": " + *porque +
                                    a1252(". No se ha cambiado nada.")};
}
