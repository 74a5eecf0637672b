#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "sesion/azar.h"

// Chance by script: each draw takes the next value, 0 once the script has run out.
struct AzarGuionado : Azar {
    std::deque<std::int32_t> guion;
    std::vector<std::int32_t> pedidos;  // the n of every draw

    std::int32_t random(std::int32_t n) override {
        pedidos.push_back(n);
        if (guion.empty()) return 0;
        const std::int32_t valor = guion.front();
        guion.pop_front();
        EXPECT_LT(valor, n) << "scripted value out of range";
        return valor;
    }

    // The draws of a step that places caracter in column columna (0-based, hidden).
    void letraen(std::int32_t columna, char caracter) {
        guion.push_back(1);
        guion.push_back(columna);
        if (caracter >= '0' && caracter <= '9') {
            guion.insert(guion.end(), {0, caracter - '0'});
        } else if (caracter >= 'A' && caracter <= 'Z') {
            guion.insert(guion.end(), {1, caracter - 'A'});
        } else {
            guion.insert(guion.end(), {2, caracter - 'a'});
        }
    }
};
