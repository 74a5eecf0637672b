// One keystroke through the real windows, offscreen: from a QKeyEvent sent to the main window to
// the end of the repaints it causes (exercise text, guide marks, statistics), with the statistics
// and guide windows shown, at lesson 1 (538 characters) and at a 10,500-character loaded text.
// Beside it, the same recolour done the naive way: a QTextEdit holding the text as one paragraph.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "app/textoqt.h"
#include "app/ventanas/formularios.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "lessons/catalogo.h"

namespace {

QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "bench_tecleoventanas";
    static char* argv[] = {nombre, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

std::string textolargo() {
    std::string texto;
    const std::string leccion = textoleccion(19);
    while (texto.size() < 10500) texto += leccion + ' ';
    texto.resize(10500);
    return texto;
}

// The windows with their own profile folder, and a text put in place as a loaded file.
class Ventanas {
  public:
    Ventanas() {
        aplicacion();
        carpeta_ = std::filesystem::temp_directory_path() / "teclario-bench-ventanas";
        std::filesystem::create_directories(carpeta_);
        setenv("XDG_DATA_HOME", carpeta_.c_str(), 1);
        crearformularios();
        Form1->estado.tamano = 10;
        Form1->estado.colorbien = rgb(0, 128, 0);
        Form1->estado.colormal = rgb(255, 0, 0);
    }
    ~Ventanas() {
        destruirformularios();
        std::filesystem::remove_all(carpeta_);
    }
    void poner(const std::string& texto) {
        const auto fichero = carpeta_ / "texto.txt";
        std::ofstream(fichero, std::ios::binary) << texto;
        Form2->cargarfichero(fichero.string());
        Form1->darfoco();
        QApplication::processEvents();
    }

  private:
    std::filesystem::path carpeta_;
};

void tecleo(benchmark::State& estado, const std::string& texto) {
    Ventanas ventanas;
    ventanas.poner(texto);
    std::size_t i = 0;
    for (auto _ : estado) {
        if (i + 1 >= texto.size()) {
            estado.PauseTiming();
            ventanas.poner(texto);
            i = 0;
            estado.ResumeTiming();
        }
        // Every seventh key is wrong.
        const QChar caracter = i % 7 == 6 ? QChar(u'#') : aqt(texto.substr(i, 1)).at(0);
        QKeyEvent pulsacion(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(caracter));
        QKeyEvent liberacion(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(caracter));
        QApplication::sendEvent(Form1, &pulsacion);
        QApplication::sendEvent(Form1, &liberacion);
        QApplication::processEvents();
        ++i;
    }
}

void BM_tecleoleccion1(benchmark::State& estado) {
    tecleo(estado, textoleccion(1));
}

void BM_tecleotexto10500(benchmark::State& estado) {
    tecleo(estado, textolargo());
}

void BM_recoloreoqtexteditunparrafo(benchmark::State& estado) {
    aplicacion();
    QTextEdit edicion;
    edicion.resize(1000, 300);
    edicion.setReadOnly(true);
    edicion.setPlainText(aqt(textolargo()));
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
BENCHMARK(BM_recoloreoqtexteditunparrafo)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
