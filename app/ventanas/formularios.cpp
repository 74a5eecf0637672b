#include "app/ventanas/formularios.h"

#include <QKeyEvent>

#include "app/ventanas/acerca.h"
#include "app/ventanas/panel.h"
#include "app/ventanas/principal.h"
#include "lessons/ventanas/dedos.h"
#include "lessons/ventanas/teclado.h"
#include "profile/ventanas/inicio.h"
#include "results/ventanas/estadisticas.h"
#include "results/ventanas/estadleccion.h"
#include "results/ventanas/final.h"
#include "results/ventanas/progreso.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm10* Form10 = nullptr;
TForm8* Form8 = nullptr;
TForm11* Form11 = nullptr;

void crearformularios() {
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form10 = new TForm10;
    Form8 = new TForm8;
    for (QWidget* ventana : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5})
        ventana->show();
    Form6->mostrar();
}

void destruirformularios() {
    delete Form11;
    delete Form8;
    delete Form10;
    delete Form7;
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form10 = nullptr;
    Form8 = nullptr;
    Form11 = nullptr;
}

void entregaralprincipal(const QKeyEvent& evento) {
    Form1->darfoco();
    if (Form1->abrirmenu(evento)) return;
    for (char c : caracterestecleados(evento)) Form1->FormKeyPress(c);
}
