#include "profile/escriturasegura.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>

#include "profile/carpetaperfiles.h"
#include "texto/texto1252.h"

namespace {

// The new file is ".<destination's name>.teclario-<six characters>", the note of the write in the
// profile folder "escribiendo-<the same six>": what a note names is removed only when it has this form.
constexpr std::string_view marcatemporal = ".teclario-";
constexpr std::string_view prefijonota = "escribiendo-";
constexpr std::size_t largonombre = 100;  // of the destination's name in the new file's, so it fits

std::string nombrede(const std::string& ruta) {
    return ruta.substr(ruta.rfind('/') + 1);
}

bool mismofichero(const struct stat& a, const std::string& ruta) {
    struct stat b {};
    return ::stat(ruta.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

constexpr const char* companeros[] = {"-wal", "-shm", "-journal"};

// Why a file of that name in that folder (as links lead) is no place for a backup or an export.
std::optional<std::string> prohibidoen(const std::string& carpeta, const std::string& nombre,
                                       const std::string& rutaperfiles) {
    struct stat elegido {};
    const std::string destino = carpeta + "/" + nombre;
    const bool existe = ::stat(destino.c_str(), &elegido) == 0;
    if (existe && S_ISDIR(elegido.st_mode)) return a1252("es una carpeta");
    if (existe && mismofichero(elegido, rutaperfiles)) return a1252("es el propio archivo de perfiles");
    for (const char* sufijo : companeros)
        if (existe && mismofichero(elegido, rutaperfiles + sufijo))
            return a1252("es uno de los archivos de trabajo del archivo de perfiles");
    const auto carpetaperfiles = rutareal(carpetade(rutaperfiles));
    if (!carpetaperfiles) return std::nullopt;
    if (carpeta == *carpetaperfiles) {
        const std::string propio = nombrede(rutaperfiles);
        if (nombre == propio) return a1252("es el propio archivo de perfiles");
        for (const char* sufijo : companeros)
            if (nombre == propio + sufijo)
                return a1252("es uno de los archivos de trabajo del archivo de perfiles");
    }
    if (carpeta == *carpetaperfiles || carpeta.starts_with(*carpetaperfiles + "/"))
        return a1252("está dentro de la carpeta de los perfiles");
    return std::nullopt;
}

// The destination is judged where its name lands (the new file is renamed into that folder under that
// name) and, when it is a link, where the link leads, even where nothing is there yet: the link itself
// would be replaced, not followed, but a learner who chose it meant that place.
std::optional<std::string> prohibido(std::string carpeta, std::string nombre,
                                     const std::string& rutaperfiles) {
    for (int saltos = 0; saltos < 8; ++saltos) {
        if (auto porque = prohibidoen(carpeta, nombre, rutaperfiles)) return porque;
        const std::string ruta = carpeta + "/" + nombre;
        struct stat st {};
        if (::lstat(ruta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string destino(std::size_t(PATH_MAX), '\0');
        const ssize_t largo = ::readlink(ruta.c_str(), destino.data(), destino.size());
        if (largo <= 0) break;
        destino.resize(std::size_t(largo));
        if (!destino.starts_with('/')) destino = carpeta + "/" + destino;
        const auto siguiente = rutareal(carpetade(destino));
        if (!siguiente) break;
        carpeta = *siguiente;
        nombre = nombrede(destino);
    }
    return std::nullopt;
}

// Six characters of a name of its own.
std::string sufijonuevo() {
    static constexpr char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 azar{std::random_device{}()};
    std::string sufijo(6, ' ');
    for (char& c : sufijo) c = letras[azar() % (sizeof letras - 1)];
    return sufijo;
}

// The note of a write in progress, in the profile folder, locked while the write lasts: a note that
// can be locked belongs to a copy of the program that has gone. It is made as a file without a
// name, locked and filled, and only then given its name, so that no note is ever seen unlocked or
// empty while its copy runs; a kill before that leaves nothing at all.
class Nota {
  public:
    // Nothing is noted without a profile folder: the store was never opened, so no start cleans up.
    explicit Nota(const std::string& rutaperfiles) {
        if (const auto carpeta = rutareal(carpetade(rutaperfiles))) carpeta_ = *carpeta;
        if (!carpeta_.empty()) fd_ = ::open(carpeta_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Nota() {
        if (!ruta_.empty()) ::unlink(ruta_.c_str());
        if (fd_ >= 0) ::close(fd_);
    }
    Nota(const Nota&) = delete;
    Nota& operator=(const Nota&) = delete;

    // Makes the new file at `temporal` followed by six characters of its own, noted first where a note
    // can be had (a file system without unnamed files has none).
    int crear(std::string& temporal) {
        for (int vez = 0; vez < 10; ++vez) {
            const std::string sufijo = sufijonuevo();
            const std::string nombre = carpeta_ + "/" + std::string(prefijonota) + sufijo;
            if (fd_ >= 0 && !anotar(temporal + sufijo, nombre)) {
                if (errno == EEXIST) continue;
                // No note can be had here (no /proc, say): the write goes on without one.
                ::close(fd_);
                fd_ = -1;
            }
            const int fd = ::open((temporal + sufijo).c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EEXIST) {
                quitar();
                continue;
            }
            temporal += sufijo;
            return fd;
        }
        errno = EEXIST;
        return -1;
    }

  private:
    bool anotar(const std::string& temporal, const std::string& nombre) {
        if (::ftruncate(fd_, 0) != 0 ||
            ::pwrite(fd_, temporal.data(), temporal.size(), 0) != ssize_t(temporal.size()))
            return false;
        const std::string propio = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, propio.c_str(), AT_FDCWD, nombre.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        ruta_ = nombre;
        return true;
    }
    void quitar() {
        if (!ruta_.empty()) ::unlink(ruta_.c_str());
        ruta_.clear();
    }

    std::string carpeta_, ruta_;
    int fd_ = -1;
};

void sincronizarcarpeta(const std::string& carpeta) {
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string motivoerror(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return a1252("no cabe en el disco");
        case EROFS:
            return a1252("el disco es de solo lectura");
        case ENOENT:
        case ENOTDIR:
        case EACCES:
        case EPERM:
        case ENAMETOOLONG:
        case ELOOP:
            return a1252("no se puede abrir (permiso denegado o ruta no válida)");
        default:
            return a1252("no se puede leer o escribir");
    }
}

std::optional<std::string> escribirtodo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t escrito = ::write(fd, bytes.data(), bytes.size());
        if (escrito < 0) {
            if (errno == EINTR) continue;
            return motivoerror(errno);
        }
        bytes.remove_prefix(std::size_t(escrito));
    }
    return std::nullopt;
}

std::optional<std::string> escribirseguro(const std::string& destino, const std::string& rutaperfiles,
                                          const Escribir& escribir) {
    const std::string nombre = nombrede(destino);
    if (nombre.empty()) return a1252("es una carpeta");
    const auto carpeta = rutareal(carpetade(destino));
    if (!carpeta) return motivoerror(errno);
    if (auto porque = prohibido(*carpeta, nombre, rutaperfiles)) return porque;

    Nota nota(rutaperfiles);
    std::string temporal = *carpeta + "/." + nombre.substr(0, largonombre) + std::string(marcatemporal);
    const int fd = nota.crear(temporal);
    if (fd < 0) return motivoerror(errno);
    // umask may have taken bits away, never added any; this makes sure of both.
    ::fchmod(fd, 0600);
    std::optional<std::string> porque = escribir(temporal, fd);
    if (!porque && ::fsync(fd) != 0) porque = motivoerror(errno);
    if (::close(fd) != 0 && !porque) porque = motivoerror(errno);
    if (!porque && ::rename(temporal.c_str(), (*carpeta + "/" + nombre).c_str()) != 0)
        porque = motivoerror(errno);
    if (porque) {
        ::unlink(temporal.c_str());
        return porque;
    }
    sincronizarcarpeta(*carpeta);
    return std::nullopt;
}

void quitarrestos(const std::string& rutaperfiles) {
    const std::string carpeta = carpetade(rutaperfiles);
    DIR* dir = ::opendir(carpeta.c_str());
    if (!dir) return;
    while (const dirent* entrada = ::readdir(dir)) {
        const std::string nombre = entrada->d_name;
        if (!nombre.starts_with(prefijonota)) continue;
        const std::string ruta = carpeta + "/" + nombre;
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        char texto[4096];
        const ssize_t leido = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? ::read(fd, texto, sizeof texto) : -1;
        if (leido >= 0) {
            const std::string temporal(texto, std::size_t(leido));
            const std::string propio = nombre.substr(prefijonota.size());
            struct stat st {};
            if (nombrede(temporal).starts_with('.') &&
                temporal.ends_with(std::string(marcatemporal) + propio) &&
                ::lstat(temporal.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
                ::unlink(temporal.c_str());
            ::unlink(ruta.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}
