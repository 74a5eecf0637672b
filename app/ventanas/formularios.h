#pragma once

class QKeyEvent;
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

// The program's windows, each created once and reached through its global reference.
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

// Creates the windows in start-up order and shows those that stand on screen from the start.
// Throws what a window's creation throws.
void crearformularios();
// Destroys them in the reverse order.
void destruirformularios();

// A key typed in a window that does not judge keys itself: the main window takes the focus and
// the key's characters go to its key-press handler, or the menu of its accelerator opens.
void entregaralprincipal(const QKeyEvent& evento);
