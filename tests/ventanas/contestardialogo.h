#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Runs `accion`, which opens a modal dialog of type D, and answers it with `respuesta` as soon as
// it is up; `respuesta` accepts or rejects it.
template <typename D>
void contestardialogo(const std::function<void(D&)>& respuesta, const std::function<void()>& accion) {
    bool contestado = false;
    std::function<void()> buscar;
    buscar = [&] {
        auto* dialogo = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialogo) {
            QTimer::singleShot(10, buscar);
            return;
        }
        contestado = true;
        respuesta(*dialogo);
    };
    QTimer::singleShot(0, buscar);
    accion();
    EXPECT_TRUE(contestado) << "no dialog came up";
}
