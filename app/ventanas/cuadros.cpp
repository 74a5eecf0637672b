/*
 * Shows the program's message boxes and gives dialog-like windows their closing button. Each box
 * has no parent and runs its own event loop, so the caller waits and gets the answer as a return
 * value.
 */
#include "app/ventanas/cuadros.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/ventanas/recorridoteclado.h"
#include "app/ventanas/textoqt.h"

void avisar(const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QApplication::applicationName(), texto, QMessageBox::Ok);
    caja.exec();
}

void avisar1252(const std::string& texto) {
    avisar(aqt(texto));
}

bool confirmarcierre() {
    QMessageBox caja(QMessageBox::Question, QStringLiteral("Confirmación de cierre"),
                     QStringLiteral("¿Seguro que deseas cerrar el programa?"),
                     QMessageBox::Yes | QMessageBox::No);
    // Escape or closing the box counts as No, which QMessageBox takes as its way out.
    return caja.exec() == QMessageBox::Yes;
}

bool ofrecerlecciones(const std::string& texto) {
    QMessageBox caja(QMessageBox::Information, QApplication::applicationName(), aqt(texto));
    QPushButton* lecciones = caja.addButton(QStringLiteral("Practicar la lección"), QMessageBox::AcceptRole);
    caja.addButton(QStringLiteral("Cerrar"), QMessageBox::RejectRole);
    caja.exec();
    // The buttons are compared because exec returns no standard code for buttons added by hand.
    // Escape picks "Cerrar", the one with the reject role, and gives false.
    return caja.clickedButton() == lecciones;
}

QPushButton* botoncerrar(QWidget& ventana) {
    auto* boton = new QPushButton(QStringLiteral("Cerrar"), &ventana);
    QObject::connect(boton, &QPushButton::clicked, &ventana, &QWidget::close);
    escapecierra(ventana);
    return boton;
}
