#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "aula/conexionpg.h"
#include "aula/configuracionaula.h"

// A throw-away PostgreSQL server of its own in a temporary folder, for one test process: made with
// initdb, its own CA and a server certificate for "localhost" made with openssl, reached by TLS on
// a free port of localhost (SCRAM only) and, by the fixture alone, on a socket in its folder. Run as
// user postgres when the tests run as root (the server refuses root). Removed with everything it
// held. Never the system's own cluster.
class ServidorPrueba {
  public:
    // `ajustes`: more lines for the server's configuration (a bench's statistics, say).
    explicit ServidorPrueba(int maximoconexiones = 100, const std::string& ajustes = {});
    ~ServidorPrueba();
    ServidorPrueba(const ServidorPrueba&) = delete;
    ServidorPrueba& operator=(const ServidorPrueba&) = delete;

    // What a client's configuration file would say; `servidor` as the client names the host.
    ConfiguracionAula configuracion(const std::string& servidor = "localhost") const;
    // A superuser connection through the socket, for setting up what a test needs.
    ConexionPg administrador() const;
    const std::string& carpeta() const { return carpeta_; }
    int puerto() const { return puerto_; }

    // The server process gone at once, as a power cut would leave it, and started again.
    void matar();
    void arrancar();
    pid_t pid() const;
    // The server's processes: the first one and every process it started (backends, writers).
    std::vector<pid_t> procesos() const;

    // The server's log, for a failing test's message.
    std::string registro() const;

  private:
    void ejecutar(const std::vector<std::string>& orden, bool comoservidor) const;
    void hacercertificados() const;
    void configurar(int maximoconexiones, const std::string& ajustes) const;

    std::string carpeta_;
    std::string datos_;
    int puerto_ = 0;
};
