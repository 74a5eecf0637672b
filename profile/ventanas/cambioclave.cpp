/*
 * Builds a form with three masked boxes and hands their text as typed to the session, which
 * answers with a message and a state. That answer, not the press of the button, decides whether
 * the dialog closes.
 */
#include "profile/ventanas/cambioclave.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/ventanas/cuadros.h"
#include "sesion/sesion.h"

DialogoCambioClave::DialogoCambioClave(Sesion& sesion, QWidget* padre) : QDialog(padre), sesion_(sesion) {
    setWindowTitle(QStringLiteral("Cambiar contraseña"));
    auto* forma = new QFormLayout(this);
    // Going through the members' addresses sets each pointer before the rows below use it.
    for (QLineEdit** caja : {&actual, &nueva, &repetida}) {
        *caja = new QLineEdit(this);
        (*caja)->setEchoMode(QLineEdit::Password);
    }
    forma->addRow(QStringLiteral("Contraseña actual:"), actual);
    forma->addRow(QStringLiteral("Contraseña nueva:"), nueva);
    forma->addRow(QStringLiteral("Repite la nueva:"), repetida);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    forma->addRow(botones);
    // Leads to aceptar instead of accept, so a refused change leaves the dialog open with its
    // boxes still filled.
    connect(botones, &QDialogButtonBox::accepted, this, &DialogoCambioClave::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DialogoCambioClave::aceptar() {
    const auto r = sesion_.cambiarclave(actual->text().toStdU16String(), nueva->text().toStdU16String(),
                                        repetida->text().toStdU16String());
    avisar1252(r.mensaje);
    if (r.estado == CambioClave::cambiada) accept();
}
