/*
 * Writes the help text to a file in a folder closed to other users, and later removes both.
 * preparar first has prepararcarpeta settle carpeta_, a fixed folder under privada_ or a new one
 * under temporal_, and then creates the file there. borrar works on the same carpeta_, and can
 * find the fixed folder again without a preparar before it.
 */
#include "app/ficheroayuda.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {
const char* const nombre = "resayuda.chm";

std::string explicar(const std::string& ruta, int numero) {
    return ruta + ": " + std::strerror(numero);
}

// A folder of ours that nobody else may enter or change.
bool esprivada(const std::string& ruta) {
    struct stat datos {};
    return lstat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode) && datos.st_uid == geteuid() &&
           (datos.st_mode & 0077) == 0;
}
}  // namespace

FicheroAyuda::FicheroAyuda(std::string privada, std::string temporal)
    : privada_(std::move(privada)), temporal_(std::move(temporal)) {}

bool FicheroAyuda::prepararcarpeta(std::string& error) {
    // Checked again at each call, because the folder may have been deleted or opened to others
    // since; in that case a folder is settled anew.
    if (!carpeta_.empty() && esprivada(carpeta_)) return true;
    if (!privada_.empty()) {
        const std::string ruta = privada_ + "/teclario";
        // The name is fixed, so a folder from an earlier run is accepted here and judged by
        // esprivada below.
        if (mkdir(ruta.c_str(), 0700) != 0 && errno != EEXIST) {
            error = explicar(ruta, errno);
            return false;
        }
        if (!esprivada(ruta)) {
            error = ruta + ": la carpeta no es privada";
            return false;
        }
        carpeta_ = ruta;
        return true;
    }
    std::string plantilla = temporal_ + "/teclario-ayuda-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable copy ending in a null;
    // plantilla stays intact for the error message.
    std::vector<char> buffer(plantilla.begin(), plantilla.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        error = explicar(plantilla, errno);
        return false;
    }
    carpeta_ = buffer.data();
    return true;
}

FicheroAyuda::Preparado FicheroAyuda::preparar(std::string_view contenido) {
    std::string error;
    if (!prepararcarpeta(error)) return {false, {}, error};
    const std::string ruta = carpeta_ + "/" + nombre;
    // O_EXCL makes open fail with EEXIST when the name is taken, so a file already there is
    // neither truncated nor written again.
    const int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return {true, ruta, {}};
        return {false, {}, explicar(ruta, errno)};
    }
    std::size_t escritos = 0;
    // write may take less than it was given: if 6 of 10 bytes go out, the next turn starts at
    // offset 6 and asks for 4. An interrupted call is simply repeated.
    while (escritos < contenido.size()) {
        const ssize_t n = write(fd, contenido.data() + escritos, contenido.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // errno is saved before close and unlink can change it. A write of zero bytes sets
            // none, so it is reported as a full disk.
            const int numero = n < 0 ? errno : ENOSPC;
            close(fd);
            // A half-written file must not stay, or the next preparar would meet EEXIST and answer
            // that it is ready.
            unlink(ruta.c_str());
            return {false, {}, explicar(ruta, numero)};
        }
        escritos += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so this counts as a write error as
    // well.
    if (close(fd) != 0) {
        const int numero = errno;
        unlink(ruta.c_str());
        return {false, {}, explicar(ruta, numero)};
    }
    return {true, ruta, {}};
}

bool FicheroAyuda::borrar() {
    // A file left by an earlier run that ended without its exit goes too.
    if (carpeta_.empty() && !privada_.empty() && esprivada(privada_ + "/teclario"))
        carpeta_ = privada_ + "/teclario";
    if (carpeta_.empty()) return true;
    const std::string ruta = carpeta_ + "/" + nombre;
    if (unlink(ruta.c_str()) != 0 && errno != ENOENT) return false;
    // rmdir removes only an empty folder, so anything else stored in it stays; that does not count
    // as a failure.
    rmdir(carpeta_.c_str());
    return true;
}
