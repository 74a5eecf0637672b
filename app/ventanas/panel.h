#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/ventanas/memoejercicio.h"
#include "app/ventanas/teclasqt.h"
#include "explain/explicacion.h"
#include "explain/ventanas/panelexplicacion.h"
#include "game/juego.h"
#include "game/ventanas/paneljuego.h"
#include "lessons/inicioejercicio.h"
#include "lessons/motorejercicio.h"
#include "sesion/azar.h"

class PaginaEstatica;

// The exercise window: the banner above one place that shows the title picture, a lesson's
// explanation pages, the exercise text Memo1 or the game. The typing engine lives here; its ports
// to the windows created after this one reach them through their global references when called.
class TForm2 : public QWidget, public ReceptorTeclas {
    Q_OBJECT

    struct Puertos;
    std::unique_ptr<Puertos> puertos_;  // before the engine, which is wired with them
    AzarProceso azar_;
    void mostrartexto();  // the exercise text in view, the rest hidden, the keyboard to it

  public:
    TForm2();
    ~TForm2() override;

    static constexpr int anchodiseno = 544;
    static constexpr int altodiseno = 377;

    PaginaEstatica* web;
    MemoEjercicio* Memo1;
    PanelExplicacionQt* explicacionqt;  // pexplicacion and lexplicacion
    PanelJuegoQt* juegoqt;              // pjuego and its Timer1

    bool ejercicioactivo = false;
    MotorEjercicio motor;
    InicioEjercicio inicio;
    Explicacion explicacion;
    Juego juego;

    void darfoco();
    void mostrarexplicacion(std::int32_t leccion) { explicacion.mostrarexplicacion(leccion); }
    void entrarjuego() { juego.entrarjuego(); }
    void cargarfichero(const std::optional<std::string>& elegido);  // after the open-file dialog
    void repetirtexto(const std::string& ruta);  // "Repetir" of an exercise that is not a lesson
    void iniciarpractica(std::string texto);     // the weak-key drill
    // Tells the next-key guide whether the exercise text is in view.
    void seguirsiguiente();

    // The key handlers of Memo1.
    void Memo1KeyPress(char& key);
    void Memo1KeyDown(std::uint16_t& key, std::uint8_t shift);
    void Memo1KeyUp(std::uint16_t& key, std::uint8_t shift);
    void KeyPress(char& key) override { Memo1KeyPress(key); }
    void KeyDown(std::uint16_t& key, std::uint8_t shift) override { Memo1KeyDown(key, shift); }
    void KeyUp(std::uint16_t& key, std::uint8_t shift) override { Memo1KeyUp(key, shift); }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // A key that reaches the window while the main window is taking the keyboard over.
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
