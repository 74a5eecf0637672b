#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lessons/inicioejercicio.h"
#include "lessons/motorejercicio.h"
#include "profile/destinoperfil.h"
#include "profile/profilestore.h"
#include "profile/rutas.h"
#include "results/estadisticas.h"
#include "tests/comun/carpetatemporal.h"

// Everything around the engine, held by hand: a view that keeps each character's colour,
// a main window that gives the key back like the real one, a clock, a guide, a game, the real
// live statistics over a view that keeps the figures, the lesson-finished window, and the real
// profile store in a temporary folder.

struct VistaGrabada : VistaEjercicio {
    bool foco = false;
    std::string texto;
    std::vector<Color> colores;  // colour of each character, 0 when untouched
    std::vector<std::pair<std::int32_t, Color>> recoloreos;
    std::vector<std::pair<std::int32_t, Juzgado>> juzgados;
    std::int32_t tamano = 0;
    Color colorsiguiente = 0;
    int cursoresalprincipio = 0;

    bool tienefoco() const override { return foco; }
    void darfoco() override { foco = true; }
    void recolorear(std::int32_t i, Color c, Juzgado j) override {
        recoloreos.emplace_back(i, c);
        juzgados.emplace_back(i, j);
        colores.at(static_cast<std::size_t>(i)) = c;
    }
    void borrar() override {
        texto.clear();
        colores.clear();
        recoloreos.clear();
        juzgados.clear();
    }
    void formatosiguiente(std::int32_t t, Color c) override {
        tamano = t;
        colorsiguiente = c;
    }
    void anadirparrafo(const std::string& t) override {
        texto += t;
        colores.resize(texto.size(), 0);
    }
    void cursoralprincipio() override { ++cursoresalprincipio; }
};

struct RelojGrabado : RelojEstadisticas {
    bool enmarcha = false;
    int arranques = 0;
    int paradas = 0;
    void arrancar() override {
        enmarcha = true;
        ++arranques;
    }
    void parar() override {
        enmarcha = false;
        ++paradas;
    }
};

struct GuiaGrabada : GuiaTeclas {
    std::vector<Color> colores;
    std::vector<std::pair<std::uint16_t, std::uint8_t>> bajadas;
    std::vector<std::uint16_t> subidas;
    void mostrarguia(std::uint16_t vk, std::uint8_t shift) override { bajadas.emplace_back(vk, shift); }
    void ocultarguia(std::uint16_t vk) override { subidas.push_back(vk); }
    void colorearguia(Color c) override { colores.push_back(c); }
};

struct JuegoGrabado : JuegoTeclas {
    std::string teclas;
    int fines = 0;
    void teclajuego(char ch) override { teclas += ch; }
    void finjuego() override { ++fines; }
};

struct VistaEstadisticasGrabada : VistaEstadisticas {
    std::map<Figura, std::string> textos;
    std::map<Figura, Color> colores;
    void ponertexto(Figura f, const std::string& t) override { textos[f] = t; }
    void ponercolor(Figura f, Color c) override { colores[f] = c; }
};

struct FinalGrabado : VentanaFinal {
    int veces = 0;
    void mostrar() override { ++veces; }
};

struct AvisoGrabado : AvisoPerfil {
    std::vector<std::string> mensajes;
    void mostrarerror(const std::string& m) override { mensajes.push_back(m); }
};

// The five values of a lesson's stored result, as read back from the profile file.
struct ResultadoLeccion {
    double puntuacion;
    double pulsaciones;
    std::int32_t aciertos;
    std::int32_t errores;
    std::int32_t leccion;
};

struct Banco;

// Sounds nothing; hands the key back to the engine, as the main window does after the sound.
struct PrincipalGrabada : VentanaPrincipal {
    explicit PrincipalGrabada(Banco& b) : banco(b) {}
    Banco& banco;
    std::string recibidas;
    void darfoco() override;
    void FormKeyPress(char& key) override;
};

struct Banco {
    SessionState estado;
    VistaGrabada vista;
    PrincipalGrabada principal{*this};
    RelojGrabado reloj;
    GuiaGrabada guia;
    JuegoGrabado juego;
    VistaEstadisticasGrabada vistaestadisticas;
    Estadisticas estadisticas{estado, vistaestadisticas};
    FinalGrabado final;
    CarpetaTemporal carpeta;
    ProfileStore almacen{carpeta.fichero("perfiles.sqlite3")};
    AvisoGrabado aviso;
    CuentaTeclas cuenta;
    Perfil perfil{almacen, estado, &cuenta};
    DestinoPerfil destino{perfil, aviso};
    MotorEjercicio motor{estado, {vista, principal, reloj, guia, juego, estadisticas, final, destino}};
    bool ejercicioactivo = false;
    InicioEjercicio inicio{estado, motor, vista, juego, ejercicioactivo};

    Banco() {
        // Signed in as "ana", whose profile key exists; results go under it.
        estado.usuario = "ana";
        almacen.OpenKey(rutausuario(estado.usuario), true);
        almacen.CloseKey();
        estado.leccion = 1;
        estado.dificultad = 2;
        estado.tamano = 12;
        estado.colorfuente = rgb(0, 0, 0);
        estado.colorbien = rgb(0, 0, 255);
        estado.colormal = rgb(255, 0, 0);
    }

    // The result stored under lesson n, if there is one.
    std::optional<ResultadoLeccion> resultado(std::int32_t n) {
        if (!almacen.OpenKey(rutaleccion(estado.usuario, n), false)) return std::nullopt;
        ResultadoLeccion r{almacen.ReadFloat("puntuacion"), almacen.ReadFloat("pulsaciones"),
                           almacen.ReadInteger("aciertos"), almacen.ReadInteger("errores"),
                           almacen.ReadInteger("leccion")};
        almacen.CloseKey();
        return r;
    }

    void teclear(char c) { motor.Memo1KeyPress(c); }
    void teclear(const std::string& texto) {
        for (char c : texto) teclear(c);
    }
};

inline void PrincipalGrabada::darfoco() {
    banco.vista.foco = false;
}
inline void PrincipalGrabada::FormKeyPress(char& key) {
    recibidas += key;
    banco.motor.Memo1KeyPress(key);
}
