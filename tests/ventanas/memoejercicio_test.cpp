#include <QPaintEvent>
#include <QScrollBar>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "ventanas/entornoventanas.h"

namespace {

// Records the rectangles the exercise text repaints.
class Repintados : public QObject {
  public:
    explicit Repintados(QWidget* vista) { vista->installEventFilter(this); }
    QRegion region;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }
};

class Memo : public EntornoVentanas {
  protected:
    void SetUp() override {
        EntornoVentanas::SetUp();
        sesion().estado.colorbien = rgb(0, 128, 0);
        sesion().estado.colormal = rgb(200, 0, 0);
        sesion().estado.colorfuente = rgb(0, 0, 0);
        sesion().estado.tamano = 12;
    }
    // A loaded text of 21 lines of 499 characters, each followed by its space: 10,500 characters,
    // where reading stops.
    void textolargo() {
        std::string texto;
        for (int linea = 0; linea < 21; ++linea) texto += std::string(498, "abcdefgh"[linea % 8]) + "z\n";
        sesion().cargarfichero(carpeta.escribir("largo.txt", texto + "fin"));
        ASSERT_EQ(Form2->Memo1->longitud(), 21 * 500);
    }
    void pulsar(char c) {
        QTest::keyClick(Form1, static_cast<Qt::Key>(Qt::Key_A + (c - 'a')), Qt::NoModifier);
        QApplication::processEvents();
    }
    QImage pixeles() { return Form2->Memo1->viewport()->grab().toImage(); }
    MemoEjercicio* memo() { return Form2->Memo1; }
};

TEST_F(Memo, unateclajuzgadarepintasolosucaracter) {
    sesion().cargarfichero(carpeta.escribir("corto.txt", "casa grande casa grande"));
    QApplication::processEvents();
    for (std::int32_t i = 0; i < 4; ++i) {
        const QRect esperado = memo()->rectangulocaracter(i);
        Repintados repintados(memo()->viewport());
        pulsar(i == 2 ? 'x' : "casa"[i]);  // the third is an error
        EXPECT_EQ(repintados.region.boundingRect(), esperado.intersected(memo()->viewport()->rect())) << i;
        EXPECT_LT(esperado.width(), 30) << i;
        EXPECT_TRUE(memo()->subrayado(i)) << i;
        // The character shows its new colour: some pixel inside it wears it.
        const QImage imagen = pixeles();
        const QColor buscado = colorqt(i == 2 ? sesion().estado.colormal : sesion().estado.colorbien);
        bool encontrado = false;
        for (int x = esperado.left(); x <= esperado.right() && !encontrado; ++x)
            for (int y = esperado.top(); y <= esperado.bottom() && !encontrado; ++y)
                encontrado = imagen.pixelColor(x, y) == buscado;
        EXPECT_TRUE(encontrado) << i;
    }
    EXPECT_EQ(memo()->colorcaracter(4), sesion().estado.colorfuente);
    EXPECT_FALSE(memo()->subrayado(4));
}

TEST_F(Memo, elcaracterdelcursorquedaalavistaenuntextolargo) {
    textolargo();
    QApplication::processEvents();
    const QRect vista = memo()->viewport()->rect();
    for (int i = 0; i < 21 * 500; ++i) {
        char c = "abcdefgh"[(i / 500) % 8];
        if (i % 500 == 498) c = 'z';
        if (i % 500 == 499) c = ' ';
        char tecla = c;
        sesion().FormKeyPress(tecla);
        if (i % 250 == 0 && i + 1 < 21 * 500) {
            const QRect siguiente = memo()->rectangulocaracter(i + 1);
            EXPECT_TRUE(vista.contains(siguiente.center())) << i;
        }
    }
    EXPECT_EQ(sesion().estado.aciertos, 21 * 500);
    EXPECT_GT(memo()->verticalScrollBar()->value(), 0);
}

// When the cursor's line leaves the view, the text scrolls and the whole view is drawn again: the
// lines that moved in are shown, not the pixels of the lines that were there.
TEST_F(Memo, aldesplazarseserepintatodalavista) {
    textolargo();
    QApplication::processEvents();
    const int inicial = memo()->verticalScrollBar()->value();
    int tecleadas = 0;
    while (memo()->verticalScrollBar()->value() == inicial && tecleadas < 21 * 500) {
        Repintados repintados(memo()->viewport());
        pulsar('a');
        ++tecleadas;
        if (memo()->verticalScrollBar()->value() != inicial) {
            EXPECT_EQ(repintados.region.boundingRect(), memo()->viewport()->rect()) << tecleadas;
        }
    }
    EXPECT_NE(memo()->verticalScrollBar()->value(), inicial);
}

TEST_F(Memo, unclicdaelfocoynomueveelcursor) {
    sesion().cargarfichero(carpeta.escribir("corto.txt", "hola"));
    pulsar('h');
    QTest::mouseClick(memo()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    EXPECT_TRUE(memo()->hasFocus());
    EXPECT_EQ(memo()->puntoinsercion(), 1);
    pulsar('o');
    EXPECT_EQ(sesion().estado.aciertos, 2);
}

// The first key of an exercise finds the keyboard on the text (after "Iniciar" or a click) and
// hands it to the main window: the box looks the same either way, so only the key's character
// is repainted.
TEST_F(Memo, elfocoquesevanorepintaeltexto) {
    sesion().cargarfichero(carpeta.escribir("corto.txt", "hola"));
    QApplication::processEvents();
    const QImage sinfoco = memo()->grab().toImage();
    QTest::mouseClick(memo()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    ASSERT_TRUE(memo()->hasFocus());
    EXPECT_EQ(memo()->grab().toImage(), sinfoco);
    Repintados repintados(memo()->viewport());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QApplication::processEvents();
    EXPECT_FALSE(memo()->hasFocus());
    EXPECT_EQ(sesion().estado.aciertos, 1);
    EXPECT_EQ(repintados.region.boundingRect(),
              memo()->rectangulocaracter(0).intersected(memo()->viewport()->rect()));
}

// A text laid out and shown, then changed in width, size or style and judged on, looks exactly as
// the same text laid out from the start in its final form: nothing measured before the change is
// used after it.
TEST(MemoCambios, uncambiodeformatoseveigualqueeltextohechoasi) {
    struct Caso {
        const char* nombre;
        std::function<void(MemoEjercicio&)> cambio;
    };
    const Caso casos[] = {
        {"narrower", [](MemoEjercicio& m) { m.resize(160, 120); }},
        {"a larger word",
         [](MemoEjercicio& m) {
             for (int i = 5; i < 11; ++i) m.ponertamano(i, 16);
         }},
        {"a bold word",
         [](MemoEjercicio& m) {
             for (int i = 5; i < 11; ++i) m.ponerestilo(i, {true});
         }},
    };
    const auto escribir = [](MemoEjercicio& m) {
        m.resize(300, 120);
        m.formatosiguiente(10, rgb(0, 0, 0));
        m.anadirparrafo("casa grande casa grande casa grande casa grande casa grande");
    };
    for (const Caso& c : casos) {
        MemoEjercicio cambiado(nullptr), hecho(nullptr);
        escribir(cambiado);
        cambiado.show();
        cambiado.viewport()->grab();
        c.cambio(cambiado);
        escribir(hecho);
        c.cambio(hecho);  // before it is shown: laid out once, in its final form
        hecho.show();
        for (MemoEjercicio* m : {&cambiado, &hecho}) {
            m->recolorear(0, rgb(0, 128, 0), Juzgado::acierto);
            m->recolorear(7, rgb(200, 0, 0), Juzgado::error);
        }
        EXPECT_EQ(cambiado.viewport()->grab().toImage(), hecho.viewport()->grab().toImage()) << c.nombre;
    }
}

}  // namespace
