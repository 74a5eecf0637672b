/*
 * Decides what the class report command does next from the result of reading the classroom state,
 * and finds a folder for private files that other users cannot enter.
 */
#include "app/aulaprofesor.h"

#include <sys/stat.h>
#include <unistd.h>

#include "texto/texto1252.h"

PlanInforme planinforme(const Resultado<EstadoAula>& leidas, std::vector<std::string> clases) {
    // Tested before the empty list, so a failed read shows its own message instead of telling the
    // teacher that no class is assigned.
    if (leidas.estado == EstadoAula::fallido) return {PasoInforme::aviso, {}, leidas.mensaje};
    if (clases.empty())
        return {PasoInforme::aviso,
                {},
                a1252("No tienes ninguna clase a tu cargo. El administrador del aula te la asigna con "
                      "teclario-aula profesor.")};
    const PasoInforme paso = clases.size() == 1 ? PasoInforme::una : PasoInforme::elegir;
    return {paso, std::move(clases), {}};
}

namespace {

// A folder (not a link to one) owned by this user, which nobody else may enter.
bool propia(const std::string& ruta) {
    struct stat datos {};
    // lstat looks at the link itself, so a link to a private folder fails S_ISDIR. Mode 0750 is
    // refused too, since 0750 & 077 leaves 050.
    return ::lstat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode) && datos.st_uid == ::geteuid() &&
           (datos.st_mode & 077) == 0;
}

}  // namespace

std::optional<std::string> carpetaprivada(const char* runtime, const std::string& tmp) {
    if (runtime && runtime[0] == '/' && propia(runtime)) return std::string(runtime);
    const std::string carpeta = tmp + "/teclario-" + std::to_string(::geteuid());
    ::mkdir(carpeta.c_str(), 0700);
    // The result of mkdir is not needed: whether it made the folder, found one or failed, this
    // check decides on what now stands at that path.
    if (!propia(carpeta)) return std::nullopt;
    return carpeta;
}
