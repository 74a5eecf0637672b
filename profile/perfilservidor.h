#pragma once

#include <functional>
#include <memory>
#include <string>

#include "profile/cifrasleccion.h"
#include "profile/puertoperfil.h"

class CuentaTeclas;
class SessionState;

// A learner's profile kept on a server instead of this PC: the profile's operations and the
// lesson figures read back, both from the one object. The session reaches the lab's server
// (aula/perfilaula.h) through this alone, so that the program need not link the server's client.
class PerfilServidor : public PuertoPerfil, public LecturaCifras {};

// Opens the server's profile for one run: what is not yet sent waits in the outbox file
// `rutabandeja`; the per-key figures are counted into `cuenta`.
using AbrirPerfilServidor = std::function<std::unique_ptr<PerfilServidor>(
    const std::string& rutabandeja, SessionState& estado, CuentaTeclas* cuenta)>;
