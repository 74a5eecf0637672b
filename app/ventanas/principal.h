#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "app/ventanas/dialogosformato.h"
#include "app/ventanas/locutormodulo.h"
#include "app/ventanas/reproductorqt.h"
#include "app/ventanas/teclassesion.h"
#include "sesion/vistassesion.h"

class QAction;
class QMenu;
class QToolButton;
class Sesion;

// The main window: a strip across the top of the screen with the menu bar and the tool bar. It
// receives every typed key and hands it to the session, which sounds and judges it; its commands
// are the session's. It shows the menus' marks, the tool bar, and the three guide windows that the
// "&Ver" items show and hide.
class TForm1 : public QMainWindow, public VistaPrincipal, public VistasConmutables, public MenusPrincipal {
    Q_OBJECT

  public:
    TForm1();
    ~TForm1() override;

    static constexpr int altocreacion = 150;
    static constexpr int alto = 80;

    ReproductorQt reproductor;
    LocutorModulo locutor;
    DialogoFuenteQt dialogofuente;
    SelectorColorQt dialogocolor{"Color del Panel"}, dialogocolorcorrecta{"Color letra correcta"},
        dialogocolorincorrecta{"Color letra incorrecta"};

    // The guide windows that the "&Ver" items show and hide.
    void ponerventanas(QWidget* teclado, QWidget* estadisticas, QWidget* dedos);
    // The session whose commands the menus and keys are; the window works only once it is set.
    void conectar(Sesion& sesion);

    // VistaPrincipal.
    void darfoco() override;
    void marcardificultad(std::int32_t dificultad) override;
    void marcaropcion(Opcion o, bool marcada) override;
    void marcar(MandoSonido mando, bool marcado) override;
    void verboton(BotonSonido boton, bool visible) override;
    void mostrarerror(const std::string& mensaje) override;
    void mostrarnota(const std::string& mensaje) override;  // a tip under the tool bar, for a while
    bool ofrecerlecciones(const std::string& mensaje) override;
    bool borrarayuda() override;
    void salir() override;
    void mostraraula(bool visible) override;

    // VistasConmutables.
    bool marcada(VistaConmutable vista) const override;
    void marcar(VistaConmutable vista, bool marca) override;
    void mostrarventana(VistaConmutable vista, bool visible) override;

    // MenusPrincipal.
    bool atajo(const QKeyEvent& evento) override;

    void salirconconfirmacion();  // "Salir", SpeedButton4 and the close box

    // The menu tree, by the names of its items.
    QMenu *A1, *Ver1, *formatomenu, *Difcultad1, *Estadsticas1, *Sonido1, *Lecciones1, *Juegos1, *Ayuda1;
    QMenu* aulamenu;        // a teacher's, shown only while one is signed in
    QAction* informeclase;  // "Informe de la clase…"
    QAction *cambiar, *nuevousuario, *CargarFichero1, *Salir1;
    QAction* cambiarclave;  // the signed-in learner's password, in either store
    QAction *verteclado, *verestadisticas, *verdedos;
    QAction* siguientetecla;         // the next-key guide, beyond the original three views
    QAction* formaerrores;           // errors marked by shape too, beyond the original four commands
    QAction* dictado;                // the speech service says the text, beyond the original sound modes
    QAction* verteclasdebiles;       // the learner's weak keys on the keyboard
    QAction* practicateclasdebiles;  // the drill made of them, at the end of "Lecciones"
    QAction *fpanel, *calorpanel, *colorcorrecta, *colorincorrecta;
    QAction *Fcil1, *Normal1, *Difcil1;
    QAction *Relativaacadaleccin1, *Globales1, *Progreso1;
    QAction *Activar1, *Desactivar1, *Desactivar2;
    std::array<QAction*, 20> Leccin{};  // Leccin11 ... Leccin201
    QAction* Misiles1;
    QAction *ayudaonline, *acercade;

    // SpeedButton1 ... SpeedButton17 by number; 14 does not exist.
    std::array<QToolButton*, 18> SpeedButton{};

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void crearmenus();
    void crearbotones();
    QAction* accion(QMenu* menu, const char* texto, bool marcable = false, bool marcado = false);
    QToolButton* boton(int numero, int x, int ancho, const char* dibujo, const char* pista);
    QAction* accionde(VistaConmutable vista) const;
    QWidget* ventanade(VistaConmutable vista) const;
    QToolButton* botonde(VistaConmutable vista) const;
    void nombrarbotonvista(VistaConmutable vista, bool visible);  // what a screen reader calls its button
    void mostrarleccion(std::int32_t n);  // the lesson statistics window; a store failure in the error box
    void CargarFichero1Click();
    void informeclaseClick();

    Sesion* sesion_ = nullptr;
    std::unique_ptr<TeclasSesion> teclas_;
    std::array<QWidget*, 3> ventanas_{};  // by VistaConmutable
};
