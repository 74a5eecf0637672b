// One keystroke through the real windows, offscreen: from a QKeyEvent sent to the main window to
// the end of the repaints it causes (exercise text, guide marks, statistics), with the statistics
// and guide windows shown, at lesson 1 (538 characters) and at a 10,500-character loaded text.
// Beside it, the same recolour done the naive way: a QTextEdit holding the text as one paragraph.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/ventanas/formularios.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "app/ventanas/textoqt.h"
#include "bench/comun/aplicacionqt.h"
#include "lessons/catalogo.h"
#include "profile/ventanas/inicio.h"
#include "sesion/sesion.h"

namespace {

// Lesson 19's prose in 21 lines of 499 characters, the longest a line is read: loaded, each line
// ends in a space, 10,500 characters in all.
std::string textolargo() {
    std::string prosa;
    while (prosa.size() < 21 * 499) prosa += textoleccion(19) + ' ';
    std::string texto;
    for (std::size_t linea = 0; linea < 21; ++linea) texto += prosa.substr(linea * 499, 499) + '\n';
    return texto;
}

// What the exercise holds once the file is loaded: every line break became a space.
std::string cargado(std::string texto) {
    std::replace(texto.begin(), texto.end(), '\n', ' ');
    return texto;
}

// The key that types a character, for the keys the key guide marks when they go down; a synthetic
// event has no scan code, so this is what tells the windows which key it was.
int teclaqt(QChar caracter) {
    const QChar base = caracter.toUpper();
    if ((base >= u'A' && base <= u'Z') || (base >= u'0' && base <= u'9')) return base.unicode();
    switch (base.unicode()) {
        case u' ':
            return Qt::Key_Space;
        case u'Ñ':
            return Qt::Key_Ntilde;
        case u',':
            return Qt::Key_Comma;
        case u'.':
            return Qt::Key_Period;
        case u'-':
            return Qt::Key_Minus;
        default:
            return Qt::Key_unknown;
    }
}

// The windows with their own profile folder, and a text put in place as a loaded file.
class Ventanas {
  public:
    Ventanas() {
        aplicacionqt();
        carpeta_ = std::filesystem::temp_directory_path() / "teclario-bench-ventanas";
        std::filesystem::create_directories(carpeta_);
        setenv("XDG_DATA_HOME", carpeta_.c_str(), 1);
        crearformularios();
        Form6->hide();  // as after a sign-in
        sesion().estado.tamano = 10;
        sesion().estado.colorbien = rgb(0, 128, 0);
        sesion().estado.colormal = rgb(255, 0, 0);
    }
    ~Ventanas() {
        destruirformularios();
        std::filesystem::remove_all(carpeta_);
    }
    // Lesson n as a learner starts it ("Iniciar" on its explanation), or a loaded file for n = 0.
    void poner(std::int32_t n, const std::string& fichero) {
        if (n > 0) {
            sesion().estado.leccion = n;
            sesion().explicacion.mostrarexplicacion(n);
            sesion().explicacion.Button3Click();
        } else {
            const auto ruta = carpeta_ / "texto.txt";
            std::ofstream(ruta, std::ios::binary) << fichero;
            sesion().cargarfichero(ruta.string());
        }
        Form1->darfoco();
        QApplication::processEvents();
    }

  private:
    std::filesystem::path carpeta_;
};

// The next-key guide: off, on, or on with the text's box taken away, which weighs the box alone.
enum class Guia { apagada, encendida, sincaja };

void tecleo(benchmark::State& estado, std::int32_t leccion, const std::string& fichero,
            Guia guia = Guia::apagada) {
    Ventanas ventanas;
    if (guia != Guia::apagada) Form1->siguientetecla->trigger();
    const auto empezar = [&] {
        ventanas.poner(leccion, fichero);
        // The guide tells the text only of a change, so the box stays away until the next text.
        if (guia == Guia::sincaja) Form2->Memo1->marcarcaracter(false);
    };
    empezar();
    const std::string texto = leccion > 0 ? textoleccion(leccion) : cargado(fichero);
    if (Form2->Memo1->longitud() != static_cast<std::int32_t>(texto.size())) {
        estado.SkipWithError("the text did not load whole");
        return;
    }
    std::size_t i = 0;
    for (auto _ : estado) {
        if (i + 1 >= texto.size()) {
            estado.PauseTiming();
            empezar();
            i = 0;
            estado.ResumeTiming();
        }
        // Every seventh key is wrong: the key of "w" typed instead.
        const QChar caracter = i % 7 == 6 ? QChar(u'w') : aqt(texto.substr(i, 1)).at(0);
        QKeyEvent pulsacion(QEvent::KeyPress, teclaqt(caracter), Qt::NoModifier, QString(caracter));
        QKeyEvent liberacion(QEvent::KeyRelease, teclaqt(caracter), Qt::NoModifier, QString(caracter));
        QApplication::sendEvent(Form1, &pulsacion);
        QApplication::sendEvent(Form1, &liberacion);
        QApplication::processEvents();
        ++i;
    }
}

void BM_tecleoleccion1(benchmark::State& estado) {
    tecleo(estado, 1, "");
}

void BM_tecleotexto10500(benchmark::State& estado) {
    tecleo(estado, 0, textolargo());
}

// The same with the next-key guide on: its marks move after every key.
void BM_tecleoleccion1siguientetecla(benchmark::State& estado) {
    tecleo(estado, 1, "", Guia::encendida);
}

void BM_tecleotexto10500siguientetecla(benchmark::State& estado) {
    tecleo(estado, 0, textolargo(), Guia::encendida);
}

void BM_tecleoleccion1siguienteteclasincaja(benchmark::State& estado) {
    tecleo(estado, 1, "", Guia::sincaja);
}

void BM_tecleotexto10500siguienteteclasincaja(benchmark::State& estado) {
    tecleo(estado, 0, textolargo(), Guia::sincaja);
}

// Our exercise text doing the same: one character recoloured and repainted.
void BM_recoloreomemo1(benchmark::State& estado) {
    Ventanas ventanas;
    ventanas.poner(0, textolargo());
    std::int32_t i = 0;
    for (auto _ : estado) {
        Form2->Memo1->recolorear(i % 10500, rgb(0, 128, 0), Juzgado::acierto);
        QApplication::processEvents();
        ++i;
    }
}

void BM_recoloreoqtexteditunparrafo(benchmark::State& estado) {
    aplicacionqt();
    QTextEdit edicion;
    edicion.resize(1000, 300);
    edicion.setReadOnly(true);
    edicion.setPlainText(aqt(cargado(textolargo())));
    edicion.show();
    QApplication::processEvents();
    QTextCharFormat formato;
    formato.setForeground(QColor(0, 128, 0));
    formato.setFontUnderline(true);
    int i = 0;
    for (auto _ : estado) {
        QTextCursor cursor(edicion.document());
        cursor.setPosition(i % 10500);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formato);
        QApplication::processEvents();
        ++i;
    }
}

}  // namespace

BENCHMARK(BM_tecleoleccion1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tecleotexto10500)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tecleoleccion1siguientetecla)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tecleotexto10500siguientetecla)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tecleoleccion1siguienteteclasincaja)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tecleotexto10500siguienteteclasincaja)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recoloreomemo1)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recoloreoqtexteditunparrafo)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
