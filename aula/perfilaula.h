#pragma once

#include <memory>
#include <string>

#include "aula/bandejasalida.h"
#include "aula/conexionpg.h"
#include "aula/configuracionaula.h"
#include "profile/perfilservidor.h"

// The learner's profile on the lab's server: the same operations as the PC's own store, on the
// relational tables of aula/esquema. Signing in is the server's (entraralumno); the connection it
// opens is the only thing kept, and it goes with the next sign-in. Each save is one statement, so
// one round trip; an attempt carries an id made here, so sending it twice stores it once.
//
// A finished exercise goes to the outbox (`rutabandeja`) first and then to the server; what the
// server did not take waits there, and is sent with the next save or sign-in of the same learner.
//
// In a run for a teacher (Papel::profesor), the login window signs in teachers only. A teacher
// practises with a new profile's settings and nothing is stored for them; they read their classes'
// reports.
class PerfilAula : public PerfilServidor {
  public:
    PerfilAula(ConfiguracionAula config, std::string rutabandeja, SessionState& estado,
               CuentaTeclas* cuenta = nullptr, Papel papel = Papel::alumno);

    // Accounts are made by the teacher: this only says so.
    Resultado<Alta> crearperfil(std::string_view nombre, std::string_view clave) override;
    // A learner whose profile is open on another PC as well is signed in, and told so (`mensaje`).
    Resultado<Acceso> leerperfil(std::string_view nombre, std::string_view clave,
                                 MenuPreferencias& menu) override;
    Resultado<Escritura> guardarpreferencias() override;
    Resultado<Escritura> guardarprogreso() override;
    Resultado<Escritura> guardaropcion(Opcion o) override;
    Resultado<Escritura> guardarintento() override;
    Resultado<std::vector<Intento>> leerintentos() override;
    void usarreloj(const RelojPared& reloj) override { reloj_ = &reloj; }
    Resultado<Escritura> guardarresultado(std::int32_t n) override;
    Resultado<Escritura> guardarteclas() override;
    // The school's server keeps the profiles; its administrator backs them up.
    Resultado<Escritura> copiarseguridad(const std::string& destino) override;
    Resultado<Restauracion> restaurarcopia(const std::string& ruta, MenuPreferencias& menu) override;
    Resultado<CuentaTeclas> leerteclas() override;
    // ALTER ROLE CURRENT_USER with a verifier made here, once the current password signs in again.
    Resultado<CambioClave> cambiarclave(std::string_view actual, std::string_view nueva) override;
    // The teacher makes the accounts: "Nuevo usuario" would only say so.
    std::string textoprimeravez() const override;
    CifrasGuardadas cifrasleccion(const std::string& usuario, std::int32_t n) override;
    bool profesor() const override { return conexionprofesor_ != nullptr; }
    // Through the row-level policies: a teacher's own classes and nothing else.
    Resultado<EstadoAula> clasesprofesor(std::vector<std::string>& clases) override;
    Resultado<EstadoAula> informeclase(const std::string& clase, const std::string& carpeta,
                                       std::string& ruta) override;

    const ConfiguracionAula& configuracion() const { return config_; }

    // Sends what waits in the outbox for the signed-in learner; says whether nothing is left.
    bool enviarpendientes();

    static const std::string_view textopendiente;  // the quiet line of a result kept on this PC

  private:
    // The signed-in learner's connection, made again when it broke; throws ErrorServidor when there
    // is none or it cannot be had.
    ConexionPg& conexion();
    bool reconectar();
    Resultado<Acceso> entrarprofesor(std::string_view nombre, std::string_view clave, MenuPreferencias& menu);
    ConexionPg& conexionprofesor();
    template <class Hacer>
    Resultado<Escritura> escribir(Hacer&& hacer);
    Resultado<Escritura> guardarpendiente(Pendiente pendiente);
    void enviar(const Pendiente& pendiente);
    std::string fallo(const std::exception& error) const;

    ConfiguracionAula config_;
    SessionState& estado_;
    CuentaTeclas* cuenta_;
    const RelojPared* reloj_ = &relojsistema();
    BandejaSalida bandeja_;
    Papel papel_;
    std::unique_ptr<ConexionPg> conexion_;          // the signed-in learner's
    std::string rol_;                               // the signed-in learner's
    std::unique_ptr<ConexionPg> conexionprofesor_;  // the signed-in teacher's
};

// A fresh attempt id: 16 random bytes as a version 4 UUID. Throws std::runtime_error when no
// secure random bytes can be had.
std::string nuevoidintento();
