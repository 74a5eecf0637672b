#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

// Runs `accion`, which opens a modal dialog of type D, and answers it with `respuesta` as soon as
// it is up; `respuesta` accepts or rejects it. The timer that looks for the dialog ends with this
// call, so a dialog that never came leaves nothing behind that points into it.
template <typename D>
void contestardialogo(const std::function<void(D&)>& respuesta, const std::function<void()>& accion) {
    bool contestado = false;
    QTimer buscar;
    buscar.setInterval(10);
    QObject::connect(&buscar, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        buscar.stop();
        contestado = true;
        respuesta(*dialogo);
    });
    buscar.start();
    accion();
    EXPECT_TRUE(contestado) << "no dialog came up";
}

// What a message box showed: its title, its text and the texts of its buttons, in that order.
struct Cuadro {
    QString titulo, texto;
    QStringList botones;
};

// Runs `accion` and answers the message box it opens with the button whose text is `boton`
// (accelerator marks left out). A box without that button fails the test at once, naming the
// buttons it has, and is closed.
inline Cuadro responder(const QString& boton, const std::function<void()>& accion) {
    Cuadro visto;
    contestardialogo<QMessageBox>(
        [&](QMessageBox& caja) {
            visto.titulo = caja.windowTitle();
            visto.texto = caja.text();
            QAbstractButton* elegido = nullptr;
            for (QAbstractButton* b : caja.buttons()) {
                visto.botones << b->text().remove(QLatin1Char('&'));
                if (visto.botones.last() == boton) elegido = b;
            }
            if (elegido) {
                elegido->click();
                return;
            }
            ADD_FAILURE() << "no button \"" << boton.toStdString() << "\" on the box \""
                          << visto.texto.toStdString()
                          << "\"; its buttons: " << visto.botones.join(QStringLiteral(", ")).toStdString();
            caja.done(QDialog::Rejected);
        },
        accion);
    return visto;
}

// Runs the event loop as the program does and gives its exit status. A loop still running after
// 20 s is ended with 7, by a timer that ends with this call and so cannot end a later test's loop.
inline int ejecutarbucle() {
    QTimer tope;
    tope.setSingleShot(true);
    QObject::connect(&tope, &QTimer::timeout, [] { QApplication::exit(7); });
    tope.start(20000);
    return QApplication::exec();
}
