#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/puertoperfil.h"

// A teacher's "Aula" menu: its item "Informe de la clase…" writes a class's report page where only
// the teacher can read it and opens it in the desktop's browser.

// What the item does with the classes the teacher is in charge of: with none, or when they cannot
// be read, it only says so (mensaje, Windows-1252); with one, that class's report at once; with
// several, the teacher chooses one of `clases`.
enum class PasoInforme { aviso, una, elegir };
struct PlanInforme {
    PasoInforme paso;
    std::vector<std::string> clases;  // UTF-8, in the order the store gives them
    std::string mensaje;
};
PlanInforme planinforme(const Resultado<EstadoAula>& leidas, std::vector<std::string> clases);

// The folder for files of this user's alone that need not outlive the session: `runtime`
// ($XDG_RUNTIME_DIR) when it is an absolute path to a folder of this user's closed to others;
// otherwise `<tmp>/teclario-<uid>`, made 0700 when missing. Nothing when that one is a link,
// somebody else's, or open to others: a file written there could be read or replaced.
std::optional<std::string> carpetaprivada(const char* runtime, const std::string& tmp = "/tmp");
