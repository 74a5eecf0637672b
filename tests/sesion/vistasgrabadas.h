/*
 * Lets a Sesion run without real windows, sound or dialogs. SesionGrabada builds the session on a
 * profile file in a temporary folder and hands it the views declared here; a test then calls the
 * session and reads the views' fields, or the order of calls in the shared Registro. A few fields
 * work the other way: the test sets them beforehand and the view returns them as its answer.
 * Methods with empty bodies drop the call, so tests can check nothing through them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sesion/sesion.h"
#include "tests/comun/carpetatemporal.h"

// Every view of a session held by hand. Each view keeps what it shows, and the calls that move the
// keyboard or a window go, in order, to one log shared by all of them.
struct Registro {
    // Tests compare the whole list with ==, so a new call to anotar in any view changes what they
    // must expect.
    std::vector<std::string> llamadas;
    void anotar(const std::string& llamada) { llamadas.push_back(llamada); }
};

struct PrincipalGrabada : VistaPrincipal {
    explicit PrincipalGrabada(Registro& r) : registro(r) {}
    // A reference to the log SesionGrabada owns, so entries from several windows keep their order
    // relative to each other.
    Registro& registro;
    std::int32_t dificultad = 0;
    // Empty until the session sets a mark. An empty optional is not equal to false, so a test can
    // tell an item marked off from one never touched.
    std::optional<bool> siguientetecla, formaerrores, dictado;  // the items' marks, once set
    std::map<MandoSonido, bool> mandos;
    std::map<BotonSonido, bool> botones;
    std::vector<std::string> errores, ofrecidos;
    // The answer ofrecerlecciones gives; the message offered is kept either way.
    bool tomalecciones = false;
    bool ayudaborrable = true;  // false: the help is still open
    void darfoco() override { registro.anotar("principal.darfoco"); }
    void marcardificultad(std::int32_t d) override { dificultad = d; }
    // The conditional picks which optional to assign. Any option other than the first two lands in
    // dictado, so a new Opcion needs its own branch here.
    void marcaropcion(Opcion o, bool marcada) override {
        (o == Opcion::siguientetecla ? siguientetecla
         : o == Opcion::formaerrores ? formaerrores
                                     : dictado) = marcada;
    }
    void marcar(MandoSonido mando, bool marcado) override { mandos[mando] = marcado; }
    void verboton(BotonSonido boton, bool visible) override { botones[boton] = visible; }
    void mostrarerror(const std::string& mensaje) override { errores.push_back(mensaje); }
    bool ofrecerlecciones(const std::string& mensaje) override {
        ofrecidos.push_back(mensaje);
        return tomalecciones;
    }
    bool borrarayuda() override {
        // Logged before the answer, so a refused attempt shows too: with the help open, the log
        // holds this entry and no principal.salir.
        registro.anotar("principal.borrarayuda");
        return ayudaborrable;
    }
    void salir() override { registro.anotar("principal.salir"); }
    void mostraraula(bool visible) override {
        registro.anotar(visible ? "principal.aula" : "principal.sinaula");
    }
};

struct ConmutablesGrabadas : VistasConmutables {
    std::map<VistaConmutable, bool> marcas{{VistaConmutable::teclado, true},
                                           {VistaConmutable::estadisticas, true},
                                           {VistaConmutable::dedos, true}};
    // Copied from marcas, which must stay declared above it, as members are initialised in
    // declaration order. From then on the two change separately: a mark does not show or hide its
    // window.
    std::map<VistaConmutable, bool> visibles = marcas;
    // A const method cannot use [], which may insert; at throws for a view that has no mark.
    bool marcada(VistaConmutable v) const override { return marcas.at(v); }
    void marcar(VistaConmutable v, bool marca) override { marcas[v] = marca; }
    void mostrarventana(VistaConmutable v, bool visible) override { visibles[v] = visible; }
};

struct ReproductorGrabado : ReproductorClips {
    std::vector<std::string> oidos;
    int preparados = 0;
    // Builds a string of its own from the view, so the record stays valid after the caller's text
    // is gone.
    void reproducir(std::string_view clip) override { oidos.emplace_back(clip); }
    void preparar() override { ++preparados; }
};

struct LocutorGrabado : Locutor {
    std::vector<std::string> dichos;  // UTF-8
    // A count, not a flag, so that a test can tell one preparation from two; turning dictation on
    // must make exactly one.
    int preparados = 0;
    void decir(const std::string& texto) override { dichos.push_back(texto); }
    void preparar() override { ++preparados; }
};

struct FuenteGrabada : DialogoFuente {
    // Answers with the size and colour it was given, like a dialog accepted without a change to
    // either.
    Fuente mostrar(std::int32_t tamano, Color color) override { return {tamano, color, {}, 0}; }
};

struct ColorGrabado : SelectorColor {
    Color elegir(Color inicial) override { return inicial; }
};

struct VentanaEjercicioGrabada : VistaVentanaEjercicio {
    explicit VentanaEjercicioGrabada(Registro& r) : registro(r) {}
    Registro& registro;
    // False at first; the tests of the next-key guide and of dictation set it before they load
    // their text.
    bool textovisible = false;
    void darfoco() override { registro.anotar("ejercicio.darfoco"); }
    bool textoavista() const override { return textovisible; }
};

// The exercise text: each character's colour, and its background.
struct TextoGrabado : VistaEjercicio, VistaFormato, VistaCajaSiguiente {
    std::string texto;
    bool caja = false;  // the box behind the next character
    std::vector<Color> colores;
    Color fondo = 0;
    bool foco = false;
    bool formaerrores = false;  // wrong characters underlined with a wave
    bool tienefoco() const override { return foco; }
    void darfoco() override { foco = true; }
    void recolorear(std::int32_t i, Color c, Juzgado) override {
        // at throws for an index outside the text, so a wrong position fails the test instead of
        // writing elsewhere. A negative one fails as well: -1 becomes a huge size_t.
        colores.at(static_cast<std::size_t>(i)) = c;
    }
    void marcarformaerrores(bool marcada) override { formaerrores = marcada; }
    void borrar() override {
        texto.clear();
        colores.clear();
    }
    void formatosiguiente(std::int32_t, Color) override {}
    void anadirparrafo(const std::string& t) override {
        texto += t;
        // Keeps one colour per byte of texto, which longitud and the index checks rely on. Earlier
        // colours stay and new bytes start at 0: adding two bytes to three leaves five colours,
        // the last two 0.
        colores.resize(texto.size(), 0);
    }
    void cursoralprincipio() override {}
    void marcarcaracter(bool marcado) override { caja = marcado; }
    std::int32_t longitud() const override { return static_cast<std::int32_t>(colores.size()); }
    Color colorcaracter(std::int32_t i) const override { return colores.at(static_cast<std::size_t>(i)); }
    void ponertamano(std::int32_t, std::int32_t) override {}
    void ponerestilo(std::int32_t, EstiloLetra) override {}
    void ponerjuego(std::int32_t, std::uint8_t) override {}
    void ponercolor(std::int32_t i, Color c) override { colores.at(static_cast<std::size_t>(i)) = c; }
    std::int32_t puntoinsercion() const override { return 0; }
    void ponerpuntoinsercion(std::int32_t) override {}
    void ponerfondo(Color c) override { fondo = c; }
};

struct PanelGrabado : PanelExplicacion {
    // Holds the last visibility set for each control; one the session never set has no entry.
    std::map<ControlExplicacion, bool> visibles;
    void mostrar(ControlExplicacion c, bool visible) override { visibles[c] = visible; }
    void mover(ControlExplicacion, Punto) override {}
    void ponertexto(const std::string&) override {}
    void darfoco(ControlExplicacion) override {}
};

struct JuegoGrabado : VistaJuego {
    void mostrar(ControlJuego, bool) override {}
    void pintarcolumna(std::int32_t, const Columna&) override {}
    void ponerpuntuacion(const std::string&) override {}
    void encenderreloj(bool) override {}
    std::int32_t velocidad() const override { return 0; }
    void ajustarpanel() override {}
    void darfocoprincipal() override {}
};

struct TecladoGrabado : VistaTeclado {
    void colocarmarca(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void mostrarmarca() override {}
    void ocultarmarca() override {}
    void rellenarmarca(Color) override {}
    void ponerrotulo(std::int32_t, const std::string&) override {}
};

struct DedosGrabados : VistaDedos {
    void colocarmarca(Punto) override {}
    void mostrarmarca() override {}
    void ocultarmarca() override {}
    void rellenarmarca(Color) override {}
};

// The next-key guide's outlines in one window: where they stand now.
struct SiguienteGrabado : VistaSiguiente {
    MarcasSiguiente marcas;
    // The whole set is replaced, so an outline missing from the new marks is gone, as teclamarcada
    // in the session tests expects when it returns 0.
    void marcarsiguiente(const MarcasSiguiente& m) override { marcas = m; }
};

// Both the figures' view and their clock. Starting the clock does nothing, so no tick ever comes
// from here.
struct EstadisticasGrabadas : VistaEstadisticas, RelojEstadisticas {
    std::map<Figura, std::string> textos;
    void ponertexto(Figura f, const std::string& t) override { textos[f] = t; }
    void ponercolor(Figura, Color) override {}
    void arrancar() override {}
    void parar() override {}
};

struct FinalGrabado : VistaFinal {
    // Counts showings only; hiding the window does not lower it.
    int mostrada = 0;
    void mostrarventana() override { ++mostrada; }
    void ocultarventana() override {}
    void ponertexto(EtiquetaFinal, const std::string&) override {}
    void ponerveredicto(const std::string&) override {}
    void habilitarsiguiente(bool) override {}
};

struct EstadLeccionGrabada : VistaEstadLeccion {
    void mostrarventana() override {}
    void ocultarventana() override {}
    void ponertexto(EtiquetaLeccion, const std::string&) override {}
};

struct InicioGrabado : VistaInicio {
    explicit InicioGrabado(Registro& r) : registro(r) {}
    Registro& registro;
    void mostrar() override { registro.anotar("inicio.mostrar"); }
    void vaciarcajas() override { registro.anotar("inicio.vaciarcajas"); }
    void ocultar() override { registro.anotar("inicio.ocultar"); }
};

// A session on a profile file of its own, with every view held by hand.
struct SesionGrabada {
    // Declared first and so destroyed last: the folder must exist before sesion opens its file
    // there and outlast the session that uses it.
    CarpetaTemporal carpeta;
    Registro registro;
    PrincipalGrabada principal{registro};
    ConmutablesGrabadas conmutables;
    ReproductorGrabado reproductor;
    LocutorGrabado locutor;
    FuenteGrabada fuente;
    ColorGrabado colorpanel, colorcorrecta, colorincorrecta;
    VentanaEjercicioGrabada ventanaejercicio{registro};
    TextoGrabado texto;
    PanelGrabado explicacion;
    JuegoGrabado juego;
    TecladoGrabado teclado;
    DedosGrabados dedos;
    SiguienteGrabado siguienteteclado, siguientededos;
    EstadisticasGrabadas estadisticas;
    FinalGrabado final;
    EstadLeccionGrabada estadleccion;
    InicioGrabado inicio{registro};
    // Last of the members, because it needs the folder and every view already built, and is
    // destroyed before them. The order of the list must match the fields of VistasSesion; texto
    // and estadisticas repeat because each fills several roles.
    Sesion sesion{carpeta.fichero("perfiles.sqlite3"), VistasSesion{principal,
                                                                    conmutables,
                                                                    reproductor,
                                                                    locutor,
                                                                    fuente,
                                                                    colorpanel,
                                                                    colorcorrecta,
                                                                    colorincorrecta,
                                                                    ventanaejercicio,
                                                                    texto,
                                                                    texto,
                                                                    explicacion,
                                                                    juego,
                                                                    teclado,
                                                                    dedos,
                                                                    siguienteteclado,
                                                                    siguientededos,
                                                                    texto,
                                                                    estadisticas,
                                                                    estadisticas,
                                                                    final,
                                                                    estadleccion,
                                                                    inicio}};

    // A new learner signed in through the session's login rules.
    void entrar(const std::u16string& nombre = u"ana", const std::u16string& clave = u"clave") {
        // The new-user button, so the learner is created in the profile file; a test can then sign
        // in again as ana with Button1Click.
        sesion.acceso.Button2Click(nombre, clave);
        // Drops the entries the sign-in itself made, so a test's log starts with its own first
        // action.
        registro.llamadas.clear();
    }
};
