#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <optional>

#include "profile/profilestore.h"
#include "profile/rutaperfiles.h"
#include "profile/rutas.h"
#include "profile/ventanas/inicio.h"
#include "texto/texto1252.h"
#include "ventanas/entornoventanas.h"

// The windows with a learner signed in through the login window, and the profile file read back.
class SesionVentanas : public EntornoVentanas {
  protected:
    // Types both boxes and presses "&Nuevo usuario" (or "&Aceptar").
    static void entrar(const QString& nombre, const QString& clave, bool nuevo = true) {
        Form6->Edit1->setText(nombre);
        Form6->Edit2->setText(clave);
        (nuevo ? Form6->Button2 : Form6->Button1)->click();
    }

    // Runs `accion` and gives the text of the message box it showed, which is closed, or nothing.
    // The timer that looks for the box ends with this call.
    static std::optional<QString> cuadrode(const std::function<void()>& accion) {
        std::optional<QString> visto;
        QTimer buscar;
        buscar.setSingleShot(true);
        QObject::connect(&buscar, &QTimer::timeout, [&] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                visto = caja->text();
                caja->close();
            }
        });
        buscar.start(0);
        accion();
        QApplication::processEvents();
        return visto;
    }

    // A value of the profile file, read through a store of its own; nothing when the key is missing.
    static std::optional<double> leido(const std::string& ruta, const char* valor, bool real = false) {
        ProfileStore almacen(rutaperfiles());
        ProfileStore::Transaccion t(almacen, ProfileStore::Transaccion::lectura);
        if (!almacen.OpenKey(ruta, false)) return std::nullopt;
        return real ? almacen.ReadFloat(valor) : almacen.ReadInteger(valor);
    }
};
