#include "profile/carpetaperfiles.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "texto/texto1252.h"

namespace {

// Makes every missing folder of the file's path, private to the user as the data folder should be.
bool crearcarpetas(const std::string& ruta) {
    for (auto barra = ruta.find('/', 1); barra != std::string::npos; barra = ruta.find('/', barra + 1)) {
        const std::string carpeta = ruta.substr(0, barra);
        struct stat existente {};
        if (::mkdir(carpeta.c_str(), 0700) != 0 &&
            (errno != EEXIST || ::stat(carpeta.c_str(), &existente) != 0 || !S_ISDIR(existente.st_mode)))
            return false;
    }
    return true;
}

// Whoever else could write into the folder could put a link where the file should be, or read
// what lands in a folder of their own; a folder reached through a link is judged by where it leads.
std::optional<std::string> comprobarcarpeta(const std::string& carpeta) {
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) != 0) return a1252("no se puede crear su carpeta");
    if (st.st_uid != ::geteuid()) return a1252("su carpeta es de otro usuario");
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return a1252("otros usuarios pueden escribir en su carpeta");
    if ((st.st_mode & 07777) != 0700) ::chmod(carpeta.c_str(), 0700);
    return std::nullopt;
}

// A folder above the profile folder may be the user's or root's, and writable by others only with
// the sticky bit (as /tmp is), which keeps them from renaming or removing what is not theirs. Any
// other user who could change it could swap the folders below between our checks and SQLite's
// opens, and have the profiles and password hashes written into a file of theirs.
std::optional<std::string> carpetasuperior(const std::string& carpeta) {
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) != 0) return std::nullopt;
    const std::string nombre = "\"" + a1252(carpeta) + "\"";
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return a1252("la carpeta ") + nombre + a1252(" es de otro usuario");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return a1252("otros usuarios pueden escribir en la carpeta ") + nombre;
    return std::nullopt;
}

// The folder and each one above it, up to the root.
std::vector<std::string> hastalaraiz(std::string carpeta) {
    std::vector<std::string> carpetas;
    for (;;) {
        carpetas.push_back(carpeta);
        if (carpeta == "/") return carpetas;
        carpeta = carpetade(carpeta);
    }
}

// Every folder above this one up to the root, as the path names them and as its links lead: the
// deepest folder of the path that exists yet, resolved, stands for the path down to it.
std::optional<std::string> comprobarsuperiores(const std::string& carpeta) {
    std::vector<std::string> carpetas = hastalaraiz(carpetade(carpeta));
    std::string existente = carpeta;
    while (!rutareal(existente) && existente != "/") existente = carpetade(existente);
    if (const auto resuelta = rutareal(existente)) {
        const auto encima = hastalaraiz(existente == carpeta ? carpetade(*resuelta) : *resuelta);
        carpetas.insert(carpetas.end(), encima.begin(), encima.end());
    }
    for (const std::string& c : carpetas)
        if (auto problema = carpetasuperior(c)) return problema;
    return std::nullopt;
}

// SQLite gives the -wal and -shm files the mode of the file when it makes them. Left 0400 by a
// session on a read-only file, they would keep the file read-only once it is writable again.
void privatizarcompanero(int carpeta, const std::string& nombre) {
    struct stat st {};
    if (::fstatat(carpeta, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0600)
        ::fchmodat(carpeta, nombre.c_str(), 0600, 0);
}

}  // namespace

bool SistemaFicheros::enred(const std::string& carpeta) const {
    struct statfs sistema {};
    if (::statfs(carpeta.c_str(), &sistema) != 0) return false;
    switch (static_cast<unsigned long>(sistema.f_type)) {
        case NFS_SUPER_MAGIC:
        case SMB_SUPER_MAGIC:
        case CIFS_SUPER_MAGIC:
        case SMB2_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

int SistemaFicheros::bloquear(int fd) const {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

const SistemaFicheros& sistemaficheros() {
    static const SistemaFicheros real;
    return real;
}

std::optional<std::string> rutareal(const std::string& ruta) {
    char* resuelta = ::realpath(ruta.c_str(), nullptr);
    if (!resuelta) return std::nullopt;
    std::string texto(resuelta);
    std::free(resuelta);
    return texto;
}

std::string carpetade(const std::string& fichero) {
    const auto barra = fichero.rfind('/');
    return barra == std::string::npos ? "." : fichero.substr(0, std::max<std::size_t>(barra, 1));
}

std::optional<std::string> prepararfichero(const std::string& ruta) {
    // A path relative to the working folder would put the profiles wherever the program was started.
    if (!ruta.starts_with('/'))
        return a1252("su ruta no es absoluta (la variable HOME ha de ser una ruta absoluta)");
    // Above the profile folder first: its missing folders are made only under trusted ones.
    if (auto problema = comprobarsuperiores(carpetade(ruta))) return problema;
    if (!crearcarpetas(ruta)) return a1252("no se puede crear su carpeta");
    if (auto problema = comprobarcarpeta(carpetade(ruta))) return problema;
    if (auto problema = comprobarsuperiores(carpetade(ruta))) return problema;

    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) {
        // Made here rather than by SQLite, which would give it (and its -wal and -shm, which copy its
        // mode) the world-readable 0644.
        const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    } else if (S_ISLNK(st.st_mode)) {
        return a1252("es un enlace simbólico");
    } else if (st.st_uid != ::geteuid()) {
        return a1252("es de otro usuario");
    }
    return std::nullopt;
}

CarpetaAbierta::~CarpetaAbierta() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> CarpetaAbierta::abrir(const std::string& fichero) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(carpetade(fichero).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return a1252("no se puede crear su carpeta");
    if (st.st_uid != ::geteuid()) return a1252("su carpeta es de otro usuario");
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return a1252("otros usuarios pueden escribir en su carpeta");
    return std::nullopt;
}

std::optional<std::string> CarpetaAbierta::rutasqlite(const std::string& nombre) const {
    const std::string propia = "/proc/self/fd/" + std::to_string(fd_);
    struct stat porlaruta {
    }, porelfd{};
    if (::stat(propia.c_str(), &porlaruta) != 0 || ::fstat(fd_, &porelfd) != 0 ||
        porlaruta.st_dev != porelfd.st_dev || porlaruta.st_ino != porelfd.st_ino)
        return std::nullopt;
    return propia + "/" + nombre;
}

void privatizarfichero(const CarpetaAbierta& carpeta, const std::string& nombre) {
    struct stat st {};
    if (::fstatat(carpeta.fd(), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        (st.st_mode & 0177))
        ::fchmodat(carpeta.fd(), nombre.c_str(), st.st_mode & 0600, 0);
    privatizarcompanero(carpeta.fd(), nombre + "-wal");
    privatizarcompanero(carpeta.fd(), nombre + "-shm");
}

CerrojoCarpeta::~CerrojoCarpeta() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> CerrojoCarpeta::tomar(const CarpetaAbierta& carpeta,
                                                 const SistemaFicheros& sistema, int espera_ms) {
    // A lock of its own on the same folder: the store's descriptor stays open, and with it any lock.
    fd_ = ::openat(carpeta.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int ms = 0; fd_ >= 0; ms += 10) {
        const int error = sistema.bloquear(fd_);
        if (error == 0) return std::nullopt;
        if (error != EWOULDBLOCK && error != EINTR) break;  // no other copy holds it: waiting would not help
        if (ms >= espera_ms) return std::nullopt;
        ::usleep(10000);
    }
    return a1252("no se puede bloquear su carpeta");
}
