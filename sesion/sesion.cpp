#include "sesion/sesion.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "texto/texto1252.h"

namespace {

// The classroom's outbox lives beside the profile file, in the same private folder.
std::string rutabandeja(const std::string& rutaperfiles) {
    return (std::filesystem::path(rutaperfiles).parent_path() / "bandeja-aula.sqlite3").string();
}

}  // namespace

// The order is the order of need. The state and the store come first: every part reads the one
// and most write to the other. The profile is the only one, counting per key into `cuenta`; the
// destination, the sound and format commands store through it. The statistics and the game exist
// before the engine that refreshes the one and hands keys to the other; the key guide reads the
// engine's last judged character, so the engine comes before it. The exercise start, the
// explanation pages, the lesson end, the lesson statistics and the sign-in come last, on top of
// the engine and the profile. Parts that only hold a reference to a later one (the engine's guide,
// game and lesson end) do not use it before the constructor ends.
Sesion::Sesion(const std::string& rutaperfiles, const VistasSesion& vistas, const AbrirPerfilServidor& aula)
    : vistas_(vistas),
      almacen(rutaperfiles),
      perfillocal(almacen, estado, &cuenta),
      perfilaula(aula ? aula(rutabandeja(rutaperfiles), estado, &cuenta) : nullptr),
      perfil(perfilaula ? static_cast<PuertoPerfil&>(*perfilaula) : perfillocal),
      destino(perfil, vistas.principal),
      sonidos(estado, vistas.principal, destino, vistas.reproductor),
      formato(estado, vistas.formato, vistas.dialogofuente, vistas.colorpanel, vistas.colorcorrecta,
              vistas.colorincorrecta, destino),
      estadisticas(estado, vistas.estadisticas),
      juego(estado, vistas.juego, estadisticas, azarjuego, ejercicioactivo),
      motor(estado,
            PuertosMotor{vistas.ejercicio, *this, vistas.reloj, guia, juego, estadisticas, fin, destino}),
      guia(vistas.teclado, vistas.dedos, motor.anterior()),
      siguiente(vistas.siguienteteclado, vistas.siguientededos, vistas.siguientetexto),
      dictado(vistas.locutor),
      inicio(estado, motor, vistas.ejercicio, juego, ejercicioactivo),
      explicacion(estado, vistas.explicacion, inicio, juego, ejercicioactivo),
      fin(estado, perfil, vistas.final, *this),
      estadleccion(perfilaula ? static_cast<LecturaCifras&>(*perfilaula) : almacen, estado,
                   vistas.estadleccion),
      acceso(perfil, estado, *this, *this),
      azarpractica(std::random_device{}()) {
    motor.contaren(cuenta);
    motor.seguidopor(siguiente);
    motor.oidopor(dictado);
    estadisticas.actualizarestadisticas();
    explicacion.mostrarexplicacion(0);  // the title picture until somebody signs in
}

void Sesion::FormKeyPress(char& key) {
    sonidos.sonartecla(key);
    Memo1KeyPress(key);
}

void Sesion::FormKeyDown(std::uint16_t& key, std::uint8_t shift) {
    Memo1KeyDown(key, shift);
}

void Sesion::FormKeyUp(std::uint16_t& key, std::uint8_t shift) {
    Memo1KeyUp(key, shift);
}

void Sesion::Memo1KeyPress(char& key) {
    if (explicacion.teclapulsada(key)) return;
    motor.Memo1KeyPress(key);
}

void Sesion::Memo1KeyDown(std::uint16_t& key, std::uint8_t shift) {
    if (explicacion.teclaabajo(key, shift)) return;
    motor.Memo1KeyDown(key, shift);
}

void Sesion::Memo1KeyUp(std::uint16_t& key, std::uint8_t shift) {
    motor.Memo1KeyUp(key, shift);
}

void Sesion::seguirsiguiente() {
    siguiente.avista(vistas_.ventanaejercicio.textoavista());
}

void Sesion::darfocoprincipal() {
    vistas_.principal.darfoco();
}

void Sesion::darfoco() {
    darfocoprincipal();
}

void Sesion::cambiarusuario() {
    destino.guardarteclas();
    vistas_.inicio.mostrar();
}

void Sesion::nuevousuario() {
    cambiarusuario();
    vistas_.inicio.vaciarcajas();
}

void Sesion::cargarfichero(const std::optional<std::string>& elegido) {
    if (elegido) ficheroelegido_ = *elegido;
    inicio.cargarfichero(elegido);
    mostrartexto();
}

void Sesion::terminarprograma() {
    if (!vistas_.principal.borrarayuda()) return;
    destino.guardarteclas();
    vistas_.principal.salir();
}

void Sesion::conmutarvista(VistaConmutable vista) {
    ::conmutarvista(*this, vista);
}

void Sesion::cerrarvista(VistaConmutable vista) {
    ::cerrarvista(vistas_.conmutables, vista);
}

void Sesion::opcionClick(Opcion o) {
    bool& marcada = opcion(estado, o);
    marcada = !marcada;
    marcaropcion(o, marcada);
    destino.guardaropcion(o);
}

std::optional<CuentaTeclas> Sesion::cifrasteclas() {
    auto cifras = destino.cifrasteclas();
    if (!cifras.mensaje.empty()) {
        vistas_.principal.mostrarerror(cifras.mensaje);
        return std::nullopt;
    }
    return std::move(cifras.estado);
}

void Sesion::elegirleccion(std::int32_t n) {
    ::elegirleccion(estado, *this, n);
}

void Sesion::leccionsiguiente() {
    ::leccionsiguiente(estado, *this);
}

void Sesion::leccionanterior() {
    ::leccionanterior(estado, *this);
}

void Sesion::practicarteclasdebiles() {
    if (const auto cifras = cifrasteclas()) ::practicarteclasdebiles(estado, *this, *cifras, azarpractica);
}

void Sesion::elegirdificultad(std::int32_t dificultad) {
    ::elegirdificultad(estado, *this, destino, dificultad);
}

Resultado<Restauracion> Sesion::restaurarcopia(const std::string& ruta) {
    auto r = perfil.restaurarcopia(ruta, *this);
    if (r.estado == Restauracion::restaurada) colorfondoejercicio(estado.colorpanel);
    return r;
}

Resultado<CambioClave> Sesion::cambiarclave(std::u16string_view actual, std::u16string_view nueva,
                                            std::u16string_view repetida) {
    const auto no = [](std::string_view utf8) {
        return Resultado<CambioClave>{CambioClave::rechazada, a1252(utf8)};
    };
    if (estado.usuario.empty()) return no("Primero entra con tu nombre de usuario y tu contraseña.");
    if (actual.empty() || nueva.empty() || repetida.empty())
        return no("Escribe la contraseña actual y dos veces la nueva.");
    const auto a = exacto1252(actual), n = exacto1252(nueva), r = exacto1252(repetida);
    if (!a || !n || !r) return no(AccesoUsuario::textoajeno);
    // Passwords do not tell capitals from small letters, so neither does this check.
    if (minusculas1252(*n) != minusculas1252(*r)) return no("Las dos contraseñas nuevas no coinciden.");
    auto cambio = perfil.cambiarclave(*a, *n);
    if (cambio.estado == CambioClave::rechazada) return no("La contraseña actual no es correcta.");
    if (cambio.estado == CambioClave::cambiada) cambio.mensaje = a1252("Contraseña cambiada.");
    return cambio;
}

void Sesion::marcardificultad(std::int32_t dificultad) {
    vistas_.principal.marcardificultad(dificultad);
}

void Sesion::Activar1Click() {
    sonidos.Activar1Click();
}

void Sesion::Desactivar1Click() {
    sonidos.Desactivar1Click();
}

void Sesion::Desactivar2Click() {
    sonidos.Desactivar2Click();
}

void Sesion::marcaropcion(Opcion o, bool marcada) {
    vistas_.principal.marcaropcion(o, marcada);
    switch (o) {
        case Opcion::siguientetecla:
            siguiente.activar(marcada);
            break;
        case Opcion::formaerrores:
            vistas_.formato.marcarformaerrores(marcada);
            break;
        case Opcion::dictado:
            dictado.activar(marcada);
            break;
    }
}

void Sesion::mostrarexplicacion(std::int32_t leccion) {
    explicacion.mostrarexplicacion(leccion);
}

void Sesion::darfocoejercicio() {
    vistas_.ventanaejercicio.darfoco();
}

void Sesion::dejarejercicio() {
    destino.guardarteclas();
}

void Sesion::iniciarpractica(std::string texto) {
    inicio.iniciarpractica(std::move(texto));
    mostrartexto();
}

bool Sesion::ofrecerlecciones(const std::string& mensaje) {
    return vistas_.principal.ofrecerlecciones(mensaje);
}

void Sesion::repetirtexto(const std::string& ruta) {
    inicio.repetirtexto(ruta);
}

void Sesion::cargartexto(const std::string& ruta) {
    repetirtexto(ruta);
}

// Hiding the active window hands the keyboard to the exercise window; a sign-in then gives it to
// the main window.
void Sesion::ocultar() {
    vistas_.inicio.ocultar();
    vistas_.ventanaejercicio.darfoco();
}

void Sesion::colorfondoejercicio(Color color) {
    vistas_.formato.ponerfondo(color);
}

bool Sesion::marcada(VistaConmutable vista) const {
    return vistas_.conmutables.marcada(vista);
}

void Sesion::marcar(VistaConmutable vista, bool marca) {
    vistas_.conmutables.marcar(vista, marca);
}

void Sesion::mostrarventana(VistaConmutable vista, bool visible) {
    vistas_.conmutables.mostrarventana(vista, visible);
}

void Sesion::mostrartexto() {
    for (const auto& [control, visible] :
         {std::pair{ControlExplicacion::Memo1, true}, std::pair{ControlExplicacion::pjuego, false},
          std::pair{ControlExplicacion::lexplicacion, false},
          std::pair{ControlExplicacion::pexplicacion, false}})
        vistas_.explicacion.mostrar(control, visible);
    seguirsiguiente();
    vistas_.ventanaejercicio.darfoco();
}

void Sesion::mostraraula(bool visible) {
    vistas_.principal.mostraraula(visible);
}

PlanInforme Sesion::clasesinforme() {
    std::vector<std::string> clases;
    const auto leidas = perfil.clasesprofesor(clases);
    return planinforme(leidas, std::move(clases));
}

Resultado<EstadoAula> Sesion::informeclase(const std::string& clase, std::string& ruta) {
    const auto carpeta = carpetaprivada(std::getenv("XDG_RUNTIME_DIR"));
    if (!carpeta)
        return {EstadoAula::fallido,
                a1252("No hay ninguna carpeta solo tuya donde escribir el informe (XDG_RUNTIME_DIR).")};
    return perfil.informeclase(clase, *carpeta, ruta);
}
