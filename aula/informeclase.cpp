/*
 * Computes a class's progress from its learners and attempts, and writes it as a printable HTML
 * page or as a spreadsheet's CSV. calcularinforme makes one pass over the attempts, gathering sums
 * per learner and per week, then turns them into sorted rows; informehtml and informecsv only
 * format the finished InformeClase. Instants are seconds since 1970, and `desfase` is added to
 * them to get local days and weeks. Names are UTF-8 throughout, while key characters are single
 * Windows-1252 bytes until they are written out.
 */
#include "aula/informeclase.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

#include "lessons/cuentateclas.h"
#include "lessons/paquetecuenta.h"
#include "lessons/practicadebil.h"
#include "results/cifras.h"
#include "texto/texto1252.h"

namespace {

constexpr std::int64_t dia = 86400;

// Division rounded down, where C++ rounds towards zero. For a = -1 and b = 86400 the quotient is 0
// with remainder -1; the signs differ, so 1 is taken off and the result is day -1.
std::int64_t dividirabajo(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The newest attempt of each lesson is its result, as the learner's own store has it; a tie in
// start time goes to the one read later.
bool masnuevo(const Intento& a, const Intento& b) {
    return a.inicio >= b.inicio;
}

std::string debilesde(const CuentaTeclas& cuenta) {
    // Every character may be weak here, not only those the drill's words hold.
    static const std::vector<std::string> todos = [] {
        std::string s;
        for (int c = 1; c < 256; ++c) s += char(c);
        return std::vector<std::string>{s};
    }();
    const auto teclas = teclasdebiles(cuenta, todos, 3);
    return std::string(teclas.begin(), teclas.end());
}

// A name's place in a Spanish list: capitals and accents aside, ñ right after n.
std::string ordenalfabetico(const std::string& utf8) {
    // `con` and `sin` are read in parallel: the character at a place in one is replaced by the one
    // at the same place in the other, so both must keep the same length and order.
    static const std::string_view con =
        "\xe0\xe1\xe2\xe3\xe4\xe5\xe7\xe8\xe9\xea\xeb\xec\xed\xee\xef\xf2\xf3\xf4\xf5\xf6\xf9\xfa\xfb\xfc\xfd"
        "\xff";
    static const std::string_view sin = "aaaaaaceeeeiiiiooooouuuuyy";
    std::string clave;
    for (char c : minusculas1252(a1252(utf8))) {
        const auto i = con.find(c);
        // 0x7f sorts after the plain letters, so "n\x7f" falls after "nz" and before "o".
        if (c == '\xf1')
            clave += "n\x7f";
        else
            clave += i == std::string_view::npos ? c : sin[i];
    }
    // The zero byte ends the folded name below any other character. Without it "ana" would compare
    // as "anaana" and fall after "ana maria", whose space is lower than "a".
    return clave + '\0' + utf8;  // names alike but for accents: always the same order
}

}  // namespace

std::int64_t iniciosemana(std::int64_t instante, std::int64_t desfase) {
    // Day 0 is a Thursday, three days after its Monday: (0 + 3) % 7 = 3 gives day -3. Day 4 is a
    // Monday: (4 + 3) % 7 = 0 leaves it as it is. Taking `desfase` off again turns local midnight
    // back into an instant comparable with `inicio`.
    const std::int64_t dias = dividirabajo(instante + desfase, dia);
    const std::int64_t lunes = dias - (dias + 3) % 7;  // 1 January 1970 was a Thursday
    return lunes * dia - desfase;
}

InformeClase calcularinforme(std::string clase, const std::vector<AlumnoClase>& alumnos,
                             const std::vector<IntentoClase>& intentos, std::int64_t ahora,
                             std::int64_t desfase) {
    InformeClase informe{std::move(clase), ahora, desfase, {}, {}, {}};
    const std::int64_t semana = iniciosemana(ahora, desfase);
    struct Suma {
        FilaInforme fila;
        std::map<std::int32_t, const Intento*> actual;  // per lesson
        const Intento* ultimo = nullptr;
        double pulsacionesporsegundo = 0, pulsacionessinreloj = 0;
        std::int32_t vistos = 0;
        CuentaTeclas cuenta;
    };
    std::vector<Suma> sumas(alumnos.size());
    for (std::size_t i = 0; i < alumnos.size(); ++i) {
        sumas[i].fila.nombre = alumnos[i].nombre;
        sumas[i].fila.leccion = alumnos[i].leccion;
    }
    std::map<std::int64_t, std::pair<double, std::int32_t>> porsemana;
    // Bound by reference on purpose: ultimo and actual keep pointers to these elements until the
    // rows are finished, and a copy would leave them dangling.
    for (const auto& [alumno, intento, cifras] : intentos) {
        // An index beyond the learners throws std::out_of_range.
        Suma& s = sumas.at(alumno);
        FilaInforme& f = s.fila;
        if (!s.ultimo || masnuevo(intento, *s.ultimo)) s.ultimo = &intento;
        f.mejor = std::max(f.mejor.value_or(intento.puntuacion), intento.puntuacion);
        f.segundos += intento.segundos;
        if (intento.inicio >= semana) f.segundossemana += intento.segundos;
        // Weights each rate by its time. 2 per second for 60 s and 4 per second for 180 s add up
        // to 840, and over 240 s give 3.5, not the plain mean of 3.
        s.pulsacionesporsegundo += intento.pulsaciones * intento.segundos;
        s.pulsacionessinreloj += intento.pulsaciones;
        ++s.vistos;
        // The lesson later indexes informe.superada, so numbers outside the course stay out of the
        // per-lesson results; such attempts still count in the scores, times and weeks.
        if (intento.leccion >= 1 && intento.leccion <= numlecciones) {
            auto& actual = s.actual[intento.leccion];
            if (!actual || masnuevo(intento, *actual)) actual = &intento;
        }
        sumarpaquete(s.cuenta, cifras);
        // A new week starts at zero for both sum and count. The map keeps weeks in ascending
        // order, which grafico relies on when it takes the first and last as the ends of its axis.
        auto& [total, cuantos] = porsemana[iniciosemana(intento.inicio, desfase)];
        total += intento.puntuacion;
        ++cuantos;
    }
    for (auto& s : sumas) {
        FilaInforme& f = s.fila;
        if (s.ultimo) f.ultima = s.ultimo->puntuacion;
        // Over the time practised; exercises of no measured time only when there is nothing else.
        if (f.segundos > 0)
            f.pulsaciones = s.pulsacionesporsegundo / double(f.segundos);
        else if (s.vistos > 0)
            f.pulsaciones = s.pulsacionessinreloj / s.vistos;
        for (const auto& [leccion, intento] : s.actual) {
            // Only the newest attempt of a lesson decides: one passed with 7 and later repeated
            // with 4 no longer counts as passed.
            if (intento->puntuacion < 5.0) continue;
            ++f.superadas;
            ++informe.superada[std::size_t(leccion)];
        }
        f.debiles = debilesde(s.cuenta);
        informe.alumnos.push_back(std::move(f));
    }
    // Sorted only now, because the attempts refer to learners by their position in the input.
    std::stable_sort(informe.alumnos.begin(), informe.alumnos.end(),
                     [](const FilaInforme& a, const FilaInforme& b) {
                         return ordenalfabetico(a.nombre) < ordenalfabetico(b.nombre);
                     });
    // No division by zero: a week exists only if an attempt created it.
    for (const auto& [inicio, suma] : porsemana)
        informe.semanas.push_back({inicio, suma.first / suma.second, suma.second});
    return informe;
}

namespace {

std::string escapar(std::string_view texto) {
    std::string s;
    // One pass over the original characters, so the "&" of an entity just written is not escaped
    // again.
    for (char c : texto) {
        switch (c) {
            case '&':
                s += "&amp;";
                break;
            case '<':
                s += "&lt;";
                break;
            case '>':
                s += "&gt;";
                break;
            case '"':
                s += "&quot;";
                break;
            case '\'':
                s += "&#39;";
                break;
            default:
                s += c;
        }
    }
    return s;
}

std::string fecha(std::int64_t instante, std::int64_t desfase, const char* formato = "%d/%m/%Y") {
    // The offset is added first and the result read as UTC, so the time zone of the PC running
    // this does not alter the date.
    const std::time_t t = std::time_t(instante + desfase);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char texto[32];
    std::strftime(texto, sizeof texto, formato, &tm);
    return texto;
}

std::string tiempo(std::int64_t segundos) {
    // Leftover seconds are dropped: 59 s gives "0 min", and 3900 s is 65 minutes, written "1 h 05
    // min".
    const std::int64_t minutos = segundos / 60;
    if (minutos < 60) return std::to_string(minutos) + " min";
    const std::int64_t m = minutos % 60;
    return std::to_string(minutos / 60) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min";
}

std::string cifra(const std::optional<double>& v) {
    return v ? utf8desde1252(textocifra(*v)) : "—";
}

std::string teclas(const std::string& debiles, const char* separador) {
    std::string s;
    // The space key is spelled out because it would be invisible in a list. The text is not
    // escaped here; each caller does that for its own format.
    for (char c : debiles) {
        if (!s.empty()) s += separador;
        s += c == ' ' ? "espacio" : utf8desde1252(std::string(1, c));
    }
    return s;
}

// The class's mean score by week: a line over a 0 to 10 scale with the pass mark at 5.
std::string grafico(const InformeClase& informe) {
    constexpr int ancho = 640, alto = 240, izquierda = 36, derecha = 24, arriba = 12, abajo = 40;
    const int pw = ancho - izquierda - derecha, ph = alto - arriba - abajo;
    std::string s =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(ancho) + " " +
        std::to_string(alto) +
        "\" width=\"100%\" role=\"img\" aria-label=\"Puntuación media de la clase por semana\">\n";
    // SVG's y grows downwards, so the scale is turned over: with ph = 188, a score of 0 lies at
    // 200, 5 at 106 and 10 at 12.
    auto y = [&](double v) { return arriba + ph - v / 10.0 * ph; };
    auto num = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.1f", v);
        return std::string(t);
    };
    for (int v = 0; v <= 10; v += 2) {
        s += "<line x1=\"" + std::to_string(izquierda) + "\" x2=\"" + std::to_string(ancho - derecha) +
             "\" y1=\"" + num(y(v)) + "\" y2=\"" + num(y(v)) + "\" stroke=\"#ccc\"/>\n";
        s += "<text x=\"" + std::to_string(izquierda - 6) + "\" y=\"" + num(y(v) + 4) +
             "\" text-anchor=\"end\" font-size=\"11\">" + std::to_string(v) + "</text>\n";
    }
    s += "<line x1=\"" + std::to_string(izquierda) + "\" x2=\"" + std::to_string(ancho - derecha) +
         "\" y1=\"" + num(y(5)) + "\" y2=\"" + num(y(5)) + "\" stroke=\"#555\" stroke-dasharray=\"6 4\"/>\n";
    // Returns before front() and back() below, which need at least one week.
    if (informe.semanas.empty()) {
        s += "<text x=\"" + std::to_string(ancho / 2) + "\" y=\"" + num(y(5) - 10) +
             "\" text-anchor=\"middle\" font-size=\"13\">Todavía no hay ejercicios.</text>\n";
        return s + "</svg>\n";
    }
    const std::int64_t primera = informe.semanas.front().inicio;
    const std::int64_t ultima = informe.semanas.back().inicio;
    const double semanas = std::max<double>(1.0, double(ultima - primera) / (7 * dia));
    // Places weeks by date, not by rank, so a week without exercises leaves a gap. Weeks 0, 1 and
    // 4 make `semanas` 4 and fall at 36, 181 and 616. A single week goes in the middle.
    auto x = [&](std::int64_t inicio) {
        if (ultima == primera) return izquierda + pw / 2.0;
        return izquierda + double(inicio - primera) / (7 * dia) / semanas * pw;
    };
    std::string puntos;
    // At most eight dates result: 20 weeks give a step of 3 and label weeks 0, 3, 6 and so on to
    // 18, seven in all.
    const std::size_t cada = informe.semanas.size() / 8 + 1;  // about eight dates under the axis
    for (std::size_t i = 0; i < informe.semanas.size(); ++i) {
        const auto& semana = informe.semanas[i];
        puntos += (puntos.empty() ? "" : " ") + num(x(semana.inicio)) + "," + num(y(semana.media));
        s += "<circle cx=\"" + num(x(semana.inicio)) + "\" cy=\"" + num(y(semana.media)) +
             "\" r=\"3.5\" fill=\"#1f4e9c\"><title>Semana del " + fecha(semana.inicio, informe.desfase) +
             ": " + utf8desde1252(textocifra(semana.media)) + " (" + std::to_string(semana.intentos) +
             " ejercicios)</title></circle>\n";
        if (i % cada == 0)
            s += "<text x=\"" + num(x(semana.inicio)) + "\" y=\"" + std::to_string(alto - abajo + 16) +
                 "\" text-anchor=\"middle\" font-size=\"11\">" +
                 fecha(semana.inicio, informe.desfase, "%d/%m") + "</text>\n";
    }
    s += "<polyline points=\"" + puntos + "\" fill=\"none\" stroke=\"#1f4e9c\" stroke-width=\"2\"/>\n";
    s += "<text x=\"" + std::to_string(izquierda + pw / 2) + "\" y=\"" + std::to_string(alto - 6) +
         "\" text-anchor=\"middle\" font-size=\"11\">Semana (desde el lunes)</text>\n";
    return s + "</svg>\n";
}

}  // namespace

std::string informehtml(const InformeClase& informe) {
    // Escaped once, for both the title and the heading; names and weak keys are escaped where
    // their rows are written.
    const std::string clase = escapar(informe.clase);
    std::string h =
        "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>Teclario: progreso de "
        "la "
        "clase «" +
        clase +
        "»</title>\n<style>\n"
        "@page { size: A4; margin: 14mm; }\n"
        "body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; margin: 0 auto;"
        " max-width: 182mm; }\n"
        "h1 { font-size: 16pt; margin: 0 0 2mm; }\n"
        "h2 { font-size: 12pt; margin: 6mm 0 2mm; }\n"
        "table { border-collapse: collapse; width: 100%; }\n"
        "th, td { border: 1px solid #888; padding: 1mm 1.5mm; text-align: right; }\n"
        "th { background: #eee; }\n"
        "th:first-child, td:first-child { text-align: left; }\n"
        "td + td { white-space: nowrap; }\n"
        "thead { display: table-header-group; }\n"
        "tr, svg { page-break-inside: avoid; break-inside: avoid; }\n"
        "</style>\n</head>\n<body>\n"
        "<h1>Progreso de la clase «" +
        clase + "»</h1>\n<p>" + std::to_string(informe.alumnos.size()) + " alumnos. Hecho el " +
        fecha(informe.ahora, informe.desfase, "%d/%m/%Y a las %H:%M") + "; «esta semana» empieza el lunes " +
        fecha(iniciosemana(informe.ahora, informe.desfase), informe.desfase) +
        ". Una lección está superada si su último resultado es 5 o más.</p>\n"
        "<h2>Alumnos</h2>\n<table>\n<thead><tr><th>Alumno</th><th>Lección</th><th>Superadas</th>"
        "<th>Última</th><th>Mejor</th><th>Pulsaciones/s</th><th>Esta semana</th><th>En total</th>"
        "<th>Teclas más débiles</th></tr></thead>\n<tbody>\n";
    for (const auto& f : informe.alumnos)
        h += "<tr><td>" + escapar(f.nombre) + "</td><td>" + std::to_string(f.leccion) + "</td><td>" +
             std::to_string(f.superadas) + "</td><td>" + cifra(f.ultima) + "</td><td>" + cifra(f.mejor) +
             "</td><td>" + cifra(f.pulsaciones) + "</td><td>" + tiempo(f.segundossemana) + "</td><td>" +
             tiempo(f.segundos) + "</td><td>" + escapar(teclas(f.debiles, " ")) + "</td></tr>\n";
    h += "</tbody>\n</table>\n<h2>Alumnos que han superado cada "
         "lección</h2>\n<table>\n<thead><tr><th>Lección</th>";
    // This loop and the next run over the same lessons, so each count stands under its number;
    // place 0 of `superada` is not shown.
    for (int n = 1; n <= numlecciones; ++n) h += "<th>" + std::to_string(n) + "</th>";
    h += "</tr></thead>\n<tbody><tr><td>Alumnos</td>";
    for (int n = 1; n <= numlecciones; ++n)
        h += "<td>" + std::to_string(informe.superada[std::size_t(n)]) + "</td>";
    h += "</tr></tbody>\n</table>\n<h2>Puntuación media de la clase por semana</h2>\n" + grafico(informe) +
         "</body>\n</html>\n";
    return h;
}

namespace {

// A field for a spreadsheet: quoted when it holds a separator, a quote or a line end; a text that
// a spreadsheet would take for a formula starts with an apostrophe, so a name never runs one.
std::string campo(const std::string& texto) {
    std::string s = texto;
    // The apostrophe goes in before the quoting so that it ends up inside the quotes: =A;B becomes
    // "'=A;B". Weak keys pass through here too, since they may be signs such as "=" or ";".
    if (!s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos) s = "'" + s;
    if (s.find_first_of(";\"\n\r") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

}  // namespace

std::string informecsv(const InformeClase& informe) {
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding. Fields are separated by semicolons because the minutes are written with a decimal
    // comma.
    std::string s =
        "\xEF\xBB\xBF"
        "Alumno;Lección;Lecciones superadas;Última puntuación;Mejor puntuación;Pulsaciones por segundo;"
        "Minutos esta semana;Minutos en total;Teclas más débiles\r\n";
    // A missing figure gives an empty cell, not the dash of the HTML page.
    auto numero = [](const std::optional<double>& v) { return v ? utf8desde1252(textocifra(*v)) : ""; };
    auto minutos = [](std::int64_t segundos) {
        char t[32];
        // 90 s gives "1.5", written "1,5" after the replacement.
        std::snprintf(t, sizeof t, "%.1f", double(segundos) / 60.0);
        std::string s = t;
        std::replace(s.begin(), s.end(), '.', ',');
        return s;
    };
    // The fields must keep the order of the header line above.
    for (const auto& f : informe.alumnos)
        s += campo(f.nombre) + ";" + std::to_string(f.leccion) + ";" + std::to_string(f.superadas) + ";" +
             numero(f.ultima) + ";" + numero(f.mejor) + ";" + numero(f.pulsaciones) + ";" +
             minutos(f.segundossemana) + ";" + minutos(f.segundos) + ";" + campo(teclas(f.debiles, " ")) +
             "\r\n";
    return s;
}
