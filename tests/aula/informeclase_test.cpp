// The class report's weeks, and what a name can do to the page and the spreadsheet: nothing.
#include "aula/informeclase.h"

#include <gtest/gtest.h>

namespace {

// iniciosemana gets an instant and the place's offset from UTC in seconds, and must return the
// instant of the latest local Monday midnight, that instant itself included. 1797422400 is 12:00
// UTC, 13:00 in Madrid, 219600 seconds after lunesmadrid. With offset 0, lunesmadrid is still
// Sunday 23:00 and belongs to the week before.
TEST(InformeClase, LaSemanaEmpiezaElLunesDondeEstaElProfesor) {
    constexpr std::int64_t lunesmadrid = 1797202800;  // Monday 14 December 2026, 00:00 in Madrid (UTC+1)
    struct Caso {
        const char* que;
        std::int64_t instante, desfase, inicio;
    };
    const Caso casos[] = {
        {"Wednesday noon", 1797422400, 3600, lunesmadrid},
        {"Monday at midnight", lunesmadrid, 3600, lunesmadrid},
        {"Sunday a minute before", lunesmadrid - 60, 3600, lunesmadrid - 7 * 86400},
        {"the same instant in London", lunesmadrid, 0, lunesmadrid + 3600 - 7 * 86400},
        {"Monday at midnight in London", lunesmadrid + 3600, 0, lunesmadrid + 3600},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(iniciosemana(caso.instante, caso.desfase), caso.inicio) << caso.que;
}

TEST(InformeClase, UnNombreNoEsMarcadoNiFormula) {
    const auto informe = calcularinforme(
        "1A <i>", {{"<b>Ana & \"Bea\"</b>", 1}, {"=HIPERVINCULO(\"x\";\"y\")", 1}}, {}, 1797422400, 3600);
    const std::string html = informehtml(informe);
    EXPECT_NE(html.find("<td>&lt;b&gt;Ana &amp; &quot;Bea&quot;&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("clase «1A &lt;i&gt;»"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    const std::string csv = informecsv(informe);
    // The search starts at the line break, so the apostrophe must be the field's first character,
    // which keeps a spreadsheet from reading the name as a formula. Inside the quoted field the
    // name's semicolon does not split it.
    EXPECT_NE(csv.find("\r\n\"'=HIPERVINCULO(\"\"x\"\";\"\"y\"\")\";1;0;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n\"<b>Ana & \"\"Bea\"\"</b>\";1;0;;;;0,0;0,0;\r\n"), std::string::npos) << csv;
}

}  // namespace
