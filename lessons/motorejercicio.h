#pragma once

#include <cstdint>
#include <string>

#include "lessons/cuentateclas.h"
#include "lessons/puertosmotor.h"
#include "sesion/sessionstate.h"

// Everything the engine reaches outside itself, wired once by the session.
struct PuertosMotor {
    VistaEjercicio& vista;
    VentanaPrincipal& principal;
    RelojEstadisticas& reloj;
    GuiaTeclas& guia;
    JuegoTeclas& juego;
    Refresco& estadisticas;
    VentanaFinal& final;
    DestinoResultado& destino;
};

// The typing heart: judges every typed character against the exercise text at the cursor,
// has the view recolour it, counts it, and ends the exercise at the keystroke after the last
// character. Its entries are the handlers of the exercise view Memo1.
class MotorEjercicio {
  public:
    MotorEjercicio(SessionState& estado, const PuertosMotor& puertos);

    // Puts a new exercise text in place (Windows-1252, no line breaks); the cursor goes to its start.
    // Figures left by an unfinished exercise go to the profile first.
    void ponertexto(const std::string& texto);
    // Where every judged character is counted per key; nothing is counted without one.
    void contaren(CuentaTeclas& cuenta) { cuenta_ = &cuenta; }
    // Who follows the cursor; nothing does without one.
    void seguidopor(SeguidorCursor& seguidor) { seguidor_ = &seguidor; }
    // Who hears the text and each judged character; nobody does without one.
    void oidopor(OyenteTexto& oyente) { oyente_ = &oyente; }

    void Memo1KeyPress(char& key);
    void Memo1KeyDown(std::uint16_t& key, std::uint8_t shift);
    void Memo1KeyUp(std::uint16_t& key, std::uint8_t shift);
    void Memo1MouseDown();  // focus only: a click never moves the cursor

    void guardarresultado(std::int32_t leccion);

    bool haytexto() const { return haytexto_; }
    std::int32_t posicion() const { return posicion_; }  // 1-based, into the text followed by CR LF
    // The character judged at the last keystroke whose cursor stood inside the text past its
    // first character; 0 until then. The key guide reads it to choose the space-bar thumb.
    const char& anterior() const { return anterior_; }
    // The character at the cursor, the next to type; 0 with no text or past its end.
    char siguiente() const;

  private:
    SessionState& estado_;
    PuertosMotor puertos_;
    std::string juzgado_;  // the text followed by CR LF: the keystroke after the last character lands on CR
    bool haytexto_ = false;
    std::int32_t posicion_ = 1;
    char anterior_ = 0;
    CuentaTeclas* cuenta_ = nullptr;
    SeguidorCursor* seguidor_ = nullptr;
    OyenteTexto* oyente_ = nullptr;

    void seguircursor();
};
