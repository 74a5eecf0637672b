/*
 * Turns the text of a class list into learners ready for accounts, plus messages about what it
 * rejected. leerlistaclase picks the separator, has registros split the text into records, finds
 * the columns in the first record with content, and then checks the rows one at a time. Each
 * record carries the line it started on, so messages still point to the right place when a quoted
 * field spans several lines. Names and passwords arrive as UTF-8 and pass through texto1252exacto,
 * which refuses a text that would lose a character in the conversion.
 */
#include "aula/listaclase.h"

#include <map>

#include "aula/accesoaula.h"
#include "profile/rutas.h"
#include "texto/texto1252.h"

namespace {

struct Registro {
    int linea;
    std::vector<std::string> campos;
};

// The records of the file, a quoted field running over lines as one. A quote left open is an
// error of the line it opened on.
std::vector<Registro> registros(std::string_view texto, char separador, std::vector<ErrorLista>& errores) {
    std::vector<Registro> salida;
    Registro actual{1, {std::string()}};
    int linea = 1;
    bool entrecomillas = false;
    // Outside quotes the separator and the newline cut; inside them they are plain text. With ';'
    // as separator, `Ana;"x;y"` gives the fields `Ana` and `x;y`. A quote starts quoting wherever
    // it stands in a field, not just at its beginning.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (entrecomillas) {
            // A doubled quote inside quotes stands for one quote character, so this test must come
            // before the one that closes: `"a""b"` gives `a"b`.
            if (c == '"' && i + 1 < texto.size() && texto[i + 1] == '"') {
                actual.campos.back() += '"';
                ++i;
            } else if (c == '"') {
                entrecomillas = false;
            } else {
                // Counted here as well, or the records after a multi-line field would be reported
                // too high up in the file.
                if (c == '\n') ++linea;
                if (c != '\r') actual.campos.back() += c;
            }
        } else if (c == '"') {
            entrecomillas = true;
        } else if (c == separador) {
            actual.campos.emplace_back();
        } else if (c == '\n') {
            salida.push_back(std::move(actual));
            actual = {++linea, {std::string()}};
        } else if (c != '\r') {
            actual.campos.back() += c;
        }
    }
    // The last record needs no newline to end it. After a final newline this adds a record with
    // one empty field, which the reader skips through vacio.
    if (entrecomillas)
        errores.push_back({actual.linea, "unas comillas se abren y no se cierran"});
    else
        salida.push_back(std::move(actual));
    return salida;
}

std::string recortar(std::string_view s) {
    const auto primero = s.find_first_not_of(" \t\r");
    if (primero == std::string_view::npos) return {};
    return std::string(s.substr(primero, s.find_last_not_of(" \t\r") - primero + 1));
}

// The five values above 0x7f are the positions Windows-1252 leaves unassigned.
bool control(unsigned char c) {
    return c < 0x20 || c == 0x7f || c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d;
}

// Only the heading is folded, so the names passed in must already be in lower case.
bool es(const std::string& columna, std::initializer_list<std::string_view> nombres) {
    const std::string plegada = minusculas1252(a1252(columna));
    for (auto nombre : nombres)
        if (plegada == a1252(nombre)) return true;
    return false;
}

bool vacio(const Registro& r) {
    for (const auto& campo : r.campos)
        if (!recortar(campo).empty()) return false;
    return true;
}

const char* const ajenos =
    "tiene caracteres que Teclario no puede guardar (letras de otros alfabetos, emojis o "
    "caracteres de control)";

}  // namespace

// A character with no Windows-1252 byte becomes NUL, so converting back gives a different text and
// the comparison rejects it. A NUL really present in the input survives the comparison and is
// caught by control.
std::optional<std::string> texto1252exacto(const std::string& utf8) {
    std::string bytes = a1252(utf8, '\0');
    if (utf8desde1252(bytes) != utf8) return std::nullopt;
    for (unsigned char c : bytes)
        if (control(c)) return std::nullopt;
    return bytes;
}

std::string textomostrable(const std::string& utf8) {
    std::string bytes = a1252(utf8, '?');
    for (char& c : bytes)
        if (control(static_cast<unsigned char>(c))) c = '?';
    return utf8desde1252(bytes);
}

ListaClase leerlistaclase(std::string_view texto) {
    ListaClase lista;
    if (texto.size() > maximolista) {
        lista.errores.push_back({0, "el fichero ocupa más de 1 MB: no parece una lista de clase"});
        return lista;
    }
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    // The header tells the separator: the first line with something on it.
    std::string_view primera = texto;
    while (!primera.empty() && recortar(primera.substr(0, primera.find('\n'))).empty() &&
           primera.find('\n') != std::string_view::npos)
        primera.remove_prefix(primera.find('\n') + 1);
    primera = primera.substr(0, primera.find('\n'));
    const char separador = primera.find(';') != std::string_view::npos ? ';' : ',';
    auto filas = registros(texto, separador, lista.errores);

    std::size_t i = 0;
    while (i < filas.size() && vacio(filas[i])) ++i;
    if (i == filas.size()) {
        lista.errores.push_back({0, "la lista está vacía"});
        return lista;
    }
    const Registro& cabecera = filas[i];
    std::optional<std::size_t> columnanombre, columnaclave;
    for (std::size_t c = 0; c < cabecera.campos.size(); ++c) {
        const std::string columna = recortar(cabecera.campos[c]);
        if (!columnanombre && es(columna, {"nombre", "name", "alumno"}))
            columnanombre = c;
        else if (!columnaclave && es(columna, {"contraseña", "clave", "password"}))
            columnaclave = c;
    }
    if (!columnanombre) {
        // Goes to the front because registros may already have reported an unclosed quote.
        lista.errores.insert(lista.errores.begin(),
                             {cabecera.linea,
                              "la primera línea debe nombrar las columnas, con una «nombre» "
                              "(y si se quiere otra «contraseña»)"});
        return lista;
    }

    std::map<std::string, int> vistos;  // role -> its line
    for (++i; i < filas.size(); ++i) {
        const Registro& fila = filas[i];
        if (vacio(fila)) continue;
        auto fallar = [&](const std::string& que) { lista.errores.push_back({fila.linea, que}); };
        // A row shorter than the heading, or a column the list lacks, reads as empty.
        auto campo = [&](std::optional<std::size_t> c) {
            return c && *c < fila.campos.size() ? recortar(fila.campos[*c]) : std::string();
        };
        const std::string nombreutf8 = campo(columnanombre), claveutf8 = campo(columnaclave);
        if (nombreutf8.empty()) {
            fallar("falta el nombre");
            continue;
        }
        const auto nombre = texto1252exacto(nombreutf8);
        if (!nombre) {
            fallar("el nombre «" + textomostrable(nombreutf8) + "» " + ajenos);
            continue;
        }
        if (!nombreusuariovalido(*nombre)) {
            fallar("el nombre «" + nombreutf8 +
                   "» lleva una barra inversa («\\»), que un nombre no puede llevar");
            continue;
        }
        const auto rol = rolalumno(*nombre);
        if (!rol) {
            fallar("el nombre «" + nombreutf8 + "» es demasiado largo");
            continue;
        }
        std::optional<std::string> clave;
        if (!claveutf8.empty()) {
            clave = texto1252exacto(claveutf8);
            if (!clave) {
                fallar("la contraseña de «" + nombreutf8 + "» " + ajenos);
                continue;
            }
        }
        const auto [visto, nuevo] = vistos.emplace(*rol, fila.linea);
        if (!nuevo) {
            fallar("el nombre «" + nombreutf8 + "» ya aparece en la línea " + std::to_string(visto->second));
            continue;
        }
        lista.alumnos.push_back({fila.linea, *nombre, *rol, clave});
    }
    return lista;
}
