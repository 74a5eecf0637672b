/*
 * Stands in for the exercise's text control, with one array entry per character for colour, size,
 * style and character set. Changes write straight into public fields, which a test or benchmark
 * can read back.
 */
#pragma once

#include <vector>

#include "app/formato.h"

// An exercise text held in plain arrays, for the display settings' tests and benchmark. Like a
// rich-text control that formats through its selection, every change moves the insertion point.
struct VistaFormatoMemoria : VistaFormato {
    // The number of colours fixes the length of the text.
    explicit VistaFormatoMemoria(std::vector<Color> coloresiniciales)
        : colores(std::move(coloresiniciales)),
          tamanos(colores.size(), 10),
          estilos(colores.size()),
          juegos(colores.size(), 0) {}

    std::int32_t longitud() const override { return static_cast<std::int32_t>(colores.size()); }
    Color colorcaracter(std::int32_t i) const override { return colores[i]; }
    // Changing character 4 leaves the insertion point at 5, so a caller that wants it kept must
    // read it first and put it back. Indexes are not checked.
    void ponertamano(std::int32_t i, std::int32_t tamano) override { tamanos[i] = tamano, punto = i + 1; }
    void ponerestilo(std::int32_t i, EstiloLetra estilo) override { estilos[i] = estilo, punto = i + 1; }
    void ponerjuego(std::int32_t i, std::uint8_t juego) override { juegos[i] = juego, punto = i + 1; }
    void ponercolor(std::int32_t i, Color color) override { colores[i] = color, punto = i + 1; }
    std::int32_t puntoinsercion() const override { return punto; }
    void ponerpuntoinsercion(std::int32_t p) override { punto = p; }
    void ponerfondo(Color color) override { fondo = color; }
    void darfoco() override { ++focos; }
    void marcarformaerrores(bool marcada) override { formaerrores = marcada; }

    // Must stay the first of the arrays: members are built in declaration order, and the others
    // take their size from it.
    std::vector<Color> colores;
    std::vector<std::int32_t> tamanos;
    std::vector<EstiloLetra> estilos;
    std::vector<std::uint8_t> juegos;
    std::int32_t punto = 0;
    Color fondo = 0;
    int focos = 0;
    bool formaerrores = false;
};
