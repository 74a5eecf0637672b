#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <random>

#include "app/formato.h"
#include "app/mandosprincipal.h"
#include "app/sonidos.h"
#include "app/ventanas/dialogosformato.h"
#include "app/ventanas/reproductorqt.h"
#include "app/ventanas/teclasqt.h"
#include "lessons/practicadebil.h"
#include "lessons/puertosmotor.h"
#include "profile/destinoperfil.h"
#include "profile/perfil.h"
#include "profile/profilestore.h"
#include "sesion/sessionstate.h"

class QAction;
class QMenu;
class QToolButton;

// The main window: a strip across the top of the screen with the menu bar and the tool bar. It
// holds the session state for the whole run and receives every typed key, which it sounds and
// hands to the exercise window. Commands hand over to the window or core part that owns the work.
class VentanaTeclasDebiles;

class TForm1 : public QMainWindow,
               public VentanaPrincipal,
               public ReceptorTeclas,
               public MenuPreferencias,
               public VistaSonido,
               public AvisoPerfil,
               public CursoPrincipal,
               public Conmutador {
    Q_OBJECT

  public:
    TForm1();
    ~TForm1() override;

    static constexpr int altocreacion = 150;
    static constexpr int alto = 80;

    SessionState estado;
    ProfileStore almacen;
    DestinoPerfil destino;
    ReproductorQt reproductor;
    ModosSonido sonidos;

    // The font and colour commands; the exercise text they work on exists once Form2 does.
    Formato& formato();
    std::string ficheroelegido() const;  // the file last chosen in dialogoabrir

    // VentanaPrincipal and the keyboard handlers.
    void darfoco() override;
    void FormKeyPress(char& key) override;
    void FormKeyDown(std::uint16_t& key, std::uint8_t shift);
    void FormKeyUp(std::uint16_t& key, std::uint8_t shift);
    // Alt and a menu's underlined letter, struck while another window has the keyboard: the main
    // window takes it and opens that menu, as the letter does here. False for any other key.
    bool abrirmenu(const QKeyEvent& evento);
    void KeyPress(char& key) override { FormKeyPress(key); }
    void KeyDown(std::uint16_t& key, std::uint8_t shift) override { FormKeyDown(key, shift); }
    void KeyUp(std::uint16_t& key, std::uint8_t shift) override { FormKeyUp(key, shift); }

    // MenuPreferencias: what a sign-in sets in the menus.
    void marcardificultad(std::int32_t dificultad) override;
    void Activar1Click() override;
    void Desactivar1Click() override;
    void Desactivar2Click() override;
    void marcarsiguientetecla(bool marcada) override;

    // VistaSonido.
    void marcar(MandoSonido mando, bool marcado) override;
    void verboton(BotonSonido boton, bool visible) override;

    // AvisoPerfil: a store failure, in the error box.
    void mostrarerror(const std::string& mensaje) override;

    // CursoPrincipal.
    void mostrarexplicacion(std::int32_t leccion) override;
    void darfocoejercicio() override;
    void dejarejercicio() override;
    void iniciarpractica(std::string texto) override;
    bool ofrecerlecciones(const std::string& mensaje) override;

    // Conmutador: the "&Ver" items and their windows.
    bool marcada(VistaConmutable vista) const override;
    void marcar(VistaConmutable vista, bool marca) override;
    void mostrarventana(VistaConmutable vista, bool visible) override;

    void terminarprograma();
    void salirconconfirmacion();  // "Salir", SpeedButton4 and the close box

    // The menu tree, by the names of its items.
    QMenu *A1, *Ver1, *formatomenu, *Difcultad1, *Estadsticas1, *Sonido1, *Lecciones1, *Juegos1, *Ayuda1;
    QAction *cambiar, *nuevousuario, *CargarFichero1, *Salir1;
    QAction *verteclado, *verestadisticas, *verdedos;
    QAction* siguientetecla;                           // the next-key guide, beyond the original three views
    QAction* verteclasdebiles;                         // the learner's weak keys on the keyboard
    QAction* practicateclasdebiles;                    // the drill made of them, at the end of "Lecciones"
    AzarSemilla azarpractica{std::random_device{}()};  // the drills' chance; a test sets its seed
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
    void mostrarleccion(std::int32_t n);  // the lesson statistics window; a store failure in the error box
    void CargarFichero1Click();
    void nuevousuarioClick();
    void cambiarClick();
    void siguienteteclaClick();
    void verteclasdebilesClick();
    void practicateclasdebilesClick();

    std::unique_ptr<VentanaTeclasDebiles> teclasdebiles_;  // made when first shown
    DialogoFuenteQt dialogofuente;
    SelectorColorQt dialogocolor, dialogocolorcorrecta, dialogocolorincorrecta;
    std::optional<Formato> formato_;
    QString ficheroelegido_;
};
