// Class lists as teachers write them and spreadsheets export them, read into learners and errors
// by line; and the generated passwords.
#include "aula/listaclase.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "aula/clavegenerada.h"
#include "texto/texto1252.h"

namespace {

// "line:name=password" for each learner (no "=" when the password is to be generated), then
// "line!" and the message for each error. Names in UTF-8.
std::vector<std::string> resumen(const ListaClase& lista) {
    std::vector<std::string> s;
    for (const auto& a : lista.alumnos)
        s.push_back(std::to_string(a.linea) + ":" + utf8desde1252(a.nombre) +
                    (a.clave ? "=" + utf8desde1252(*a.clave) : ""));
    // Messages are taken as they come, in UTF-8 like the expected text, while names and passwords
    // are converted from Windows-1252. Errors follow all the learners whatever their line, so a
    // case may expect "3:Ana | 2!...".
    for (const auto& e : lista.errores) s.push_back(std::to_string(e.linea) + "!" + e.mensaje);
    return s;
}

// The expected parts, joined by " | ": a learner whole, an error by the start of its message.
void comparar(const std::vector<std::string>& hecho, const std::string& esperado) {
    std::vector<std::string> partes;
    // For "4:Ana | 7:Bea" the first separator is at 5, which gives "4:Ana", and the next part
    // starts at 8. After the last separator fin is npos, and substr cuts the oversized count at
    // the end of the text. An empty expectation still makes one empty part, so it cannot stand for
    // an empty summary.
    for (std::size_t i = 0;;) {
        const auto fin = esperado.find(" | ", i);
        partes.push_back(esperado.substr(i, fin - i));
        if (fin == std::string::npos) break;
        i = fin + 3;
    }
    // A different count ends this function here, which keeps the loop below from indexing past the
    // end of hecho; the caller goes on with its next case.
    ASSERT_EQ(hecho.size(), partes.size()) << ::testing::PrintToString(hecho);
    for (std::size_t i = 0; i < partes.size(); ++i) {
        // The '!' is what marks an error, so a learner whose expected name or password held one
        // would be compared only by its start.
        if (partes[i].find('!') != std::string::npos)
            EXPECT_EQ(hecho[i].rfind(partes[i], 0), 0u) << hecho[i];
        else
            EXPECT_EQ(hecho[i], partes[i]);
    }
}

TEST(ListaClase, CasosDeLista) {
    const std::string grande = "nombre\n" + std::string(maximolista, 'a');
    struct Caso {
        const char* que;
        std::string texto;
        std::string esperado;
    };
    const Caso casos[] = {
        {"good, with and without a password", "nombre,contraseña\nAna,Abc\nBea,\n  Íñigo  , x y \n",
         "2:Ana=Abc | 3:Bea | 4:Íñigo=x y"},
        {"a spreadsheet's export: BOM, semicolons, CRLF, other columns",
         "\xEF\xBB\xBF"
         "Apellidos;Nombre;Clave\r\nGil;Ana;uno\r\nRuiz;Ñandú;\r\n",
         "2:Ana=uno | 3:Ñandú"},
        {"quoted fields", "nombre,clave\n\"García, Ana\",\"a\"\"b\"\n\"Bea\nLuz\",\n",
         "2:García, Ana=a\"b"
         " | 3!el nombre «Bea?Luz» tiene caracteres que T"},
        {"empty lines and empty rows", "\nnombre;clave\n\nAna;\n;\n  \nBea", "4:Ana | 7:Bea"},
        {"duplicates, folded as sign-in folds", "nombre\nAna\nANA\nÁlvaro\nÁLVARO \nana\n",
         "2:Ana | 4:Álvaro | 3!el nombre «ANA» ya aparece en la línea 2 | 5!el nombre «ÁLVARO» ya aparece en "
         "la "
         "línea 4 | 6!el nombre «ana» ya aparece en la línea 2"},
        {"Cyrillic and emoji", "nombre\nИван\nAna\nLeo 😀\n",
         "3:Ana | 2!el nombre «????» tiene caracteres que Teclario | 4!el nombre «Leo ?» tiene caracteres "
         "que Te"},
        {"a password outside Windows-1252", "nombre,clave\nAna,ключ\n",
         "2!la contraseña de «Ana» tiene caracteres q"},
        {"an escape sequence is not shown", "nombre\nA\x1b[2Jna\n",
         "2!el nombre «A?[2Jna» tiene caracteres que T"},
        {"malformed UTF-8",
         "nombre\nAn\xff"
         "a\n",
         "2!el nombre «An?a» tiene caracteres que Tecl"},
        {"a backslash", "nombre\nana\\leccion3\n", "2!el nombre «ana\\leccion3» lleva una barra i"},
        {"longest and too long", "nombre\n" + std::string(47, 'a') + "\n" + std::string(48, 'b') + "\n",
         "2:" + std::string(47, 'a') + " | 3!el nombre «" + std::string(28, 'b')},
        {"a password without a name", "nombre,clave\n,x\n", "2!falta el nombre"},
        {"no header", "Ana\nBea\n", "1!la primera línea debe nombrar las columnas, "},
        {"empty", "\xEF\xBB\xBF\r\n\r\n", "0!la lista está vacía"},
        {"a quote left open", "nombre\nAna\n\"Bea\n", "2:Ana | 3!unas comillas se abren y no se cierran"},
        {"a 2 MB file", grande + grande, "0!el fichero ocupa más de 1 MB: no parece una "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        comparar(resumen(leerlistaclase(caso.texto)), caso.esperado);
    }
}

TEST(ListaClase, ElRolEsElDeLaEntrada) {
    const auto lista = leerlistaclase("nombre\nÁngela\n");
    ASSERT_EQ(lista.alumnos.size(), 1u);
    // The role is in UTF-8 and in lower case, accented letters included, unlike the name, which
    // stays in Windows-1252.
    EXPECT_EQ(lista.alumnos[0].rol, "teclario_alumno_ángela");
}

TEST(ClaveGenerada, PalabrasYCifrasConAlMenos40Bits) {
    const auto palabras = palabrasclave();
    EXPECT_EQ(std::set<std::string_view>(palabras.begin(), palabras.end()).size(), palabras.size());
    for (auto p : palabras) EXPECT_TRUE(std::regex_match(std::string(p), std::regex("[a-z]{3,9}"))) << p;
    // Four digits give about 13.3 bits. Three words drawn evenly and independently must bring the
    // other 26.7, which takes a list of at least 480 different words; shortening the list or
    // repeating words in it eats into this.
    EXPECT_GE(bitsclavegenerada(), 40.0);
    AzarSemilla azar(25);
    std::set<std::string> vistas;
    for (int i = 0; i < 200; ++i) {
        const std::string clave = clavegenerada(azar);
        EXPECT_TRUE(std::regex_match(clave, std::regex("[a-z]+-[a-z]+-[a-z]+-[0-9]{4}"))) << clave;
        vistas.insert(clave);
    }
    EXPECT_EQ(vistas.size(), 200u);
}

TEST(ClaveGenerada, ElAzarSeguroCubreTodoElIntervalo) {
    AzarSeguro azar;
    std::set<std::int32_t> vistos;
    for (int i = 0; i < 400; ++i) {
        const auto v = azar.random(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        vistos.insert(v);
    }
    // With every draw already checked to be from 0 to 6, seven different values mean that none is
    // left out. An even source misses one in 400 draws with a chance below 1 in 10^25, so a
    // failure here is not bad luck.
    EXPECT_EQ(vistos.size(), 7u);
    EXPECT_EQ(azar.random(1), 0);
}

}  // namespace
