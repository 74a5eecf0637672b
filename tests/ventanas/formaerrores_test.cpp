#include <QAction>
#include <QMenu>
#include <vector>

#include "app/ventanas/colorqt.h"
#include "app/ventanas/principal.h"
#include "ventanas/entornoventanas.h"

namespace {

// "Marcar los errores también con forma", seen as a learner who tells no colours apart sees it: the
// text grabbed and turned grey, with hits and errors in one colour, so only their shape can differ.
class FormaErrores : public EntornoVentanas {
  protected:
    void SetUp() override {
        EntornoVentanas::SetUp();
        sesion().estado.colorbien = sesion().estado.colormal = sesion().estado.colorfuente = rgb(0, 0, 0);
        sesion().estado.tamano = 24;
        sesion().cargarfichero(carpeta.escribir("aaa.txt", "aaa"));
        QApplication::processEvents();
        teclear('a');  // a hit
        teclear('x');  // an error; the third waits
    }
    void teclear(char c) {
        QTest::keyClick(Form1, static_cast<Qt::Key>(Qt::Key_A + (c - 'a')), Qt::NoModifier);
        QApplication::processEvents();
    }

    // Below the baseline of character i, where the letter "a" draws nothing and only its underline
    // shows: for each row, the share of the character's columns that are dark in grey.
    std::vector<double> perfil(int i) {
        MemoEjercicio& memo = *Form2->Memo1;
        const QImage gris = memo.viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        QFont fuente(QStringLiteral("MS Sans Serif"));
        fuente.setPointSize(24);
        const QRect celda = memo.rectangulocaracter(i).adjusted(3, 0, -3, 0);  // within its own glyph
        const int base = celda.top() + QFontMetrics(fuente).ascent();
        std::vector<double> filas;
        for (int y = base + 1; y <= celda.bottom(); ++y) {
            int oscuros = 0;
            for (int x = celda.left(); x <= celda.right(); ++x) oscuros += qGray(gris.pixel(x, y)) < 128;
            filas.push_back(double(oscuros) / celda.width());
        }
        return filas;
    }
    static double diferencia(const std::vector<double>& a, const std::vector<double>& b) {
        double mayor = 0;
        for (std::size_t y = 0; y < std::min(a.size(), b.size()); ++y)
            mayor = std::max(mayor, std::abs(a[y] - b[y]));
        return mayor;
    }
};

TEST_F(FormaErrores, conlaopcionacierto_errorypendientedifierenengris) {
    // Off, as by default: a hit and an error look alike once the colour is gone.
    EXPECT_FALSE(Form1->formaerrores->isChecked());
    EXPECT_LT(diferencia(perfil(0), perfil(1)), 0.2);
    EXPECT_GT(diferencia(perfil(0), perfil(2)), 0.8);  // the underline of a judged character

    Form1->formaerrores->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Form1->formaerrores->isChecked());
    EXPECT_TRUE(sesion().estado.formaerrores);
    const auto acierto = perfil(0), error = perfil(1), pendiente = perfil(2);
    EXPECT_GT(diferencia(acierto, error), 0.3);
    EXPECT_GT(diferencia(acierto, pendiente), 0.8);
    EXPECT_GT(diferencia(error, pendiente), 0.3);
    // The wave spreads over more rows than the straight line.
    const auto filasoscuras = [](const std::vector<double>& p) {
        return std::count_if(p.begin(), p.end(), [](double f) { return f > 0.1; });
    };
    EXPECT_GT(filasoscuras(error), filasoscuras(acierto));

    Form1->formaerrores->trigger();
    QApplication::processEvents();
    EXPECT_LT(diferencia(perfil(0), perfil(1)), 0.2);
}

TEST_F(FormaErrores, elmandoestaenformato) {
    EXPECT_EQ(Form1->formaerrores->text(), QStringLiteral("Marcar los errores también con forma"));
    EXPECT_TRUE(Form1->formatomenu->actions().contains(Form1->formaerrores));
    EXPECT_TRUE(Form1->formaerrores->isCheckable());
}

}  // namespace
