#pragma once

#include "profile/puertoperfil.h"

class Sesion;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm10;
class TForm11;

// The wiring of the program: its windows, each created once and reached through its global
// reference, and the session made from their views. Only this file joins one window to another;
// each window knows its own widgets and the session.
extern TForm1* Form1;    // main window: menu bar and tool bar
extern TForm2* Form2;    // exercise window
extern TForm3* Form3;    // virtual keyboard
extern TForm4* Form4;    // finger position
extern TForm5* Form5;    // live statistics
extern TForm6* Form6;    // login
extern TForm7* Form7;    // lesson finished
extern TForm10* Form10;  // lesson statistics
extern TForm8* Form8;    // about
extern TForm11* Form11;  // progress over time: made when first opened, since few open it

// Creates the windows in start-up order, places them, makes the session from their views and shows
// those that stand on screen from the start. Throws what making the session throws (the profile
// file cannot be opened), and std::runtime_error for a teacher's run with no classroom configured.
void crearformularios(Papel papel = Papel::alumno);
// Destroys the session, then the windows in the reverse order.
void destruirformularios();

// The session of the run, between crearformularios and destruirformularios.
Sesion& sesion();
