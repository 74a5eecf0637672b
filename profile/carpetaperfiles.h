#pragma once

#include <optional>
#include <string>

// The profile file's place on disk: its folder and the file as the store finds them, the lock that
// copies of the program take on the folder while they open the file, and the kind of file system
// under it. Reasons are Windows-1252 texts for the store's message.

// What the store asks of the file system under the profile folder; tests stand in for it.
class SistemaFicheros {
  public:
    virtual ~SistemaFicheros() = default;
    // Whether the folder lies on a network file system (NFS, SMB/CIFS), as statfs tells.
    virtual bool enred(const std::string& carpeta) const;
    // flock(fd, LOCK_EX | LOCK_NB): 0, or the error number.
    virtual int bloquear(int fd) const;
};

// The real file system.
const SistemaFicheros& sistemaficheros();

std::string carpetade(const std::string& fichero);

// The path with every link followed (realpath); nothing when some part of it is missing.
std::optional<std::string> rutareal(const std::string& ruta);

// Makes the file's missing folders (0700) and the file itself (0600), and checks what was already
// there: every folder above the file's, up to the root, as named and as links lead, must be the
// user's or root's and writable by nobody else unless it has the sticky bit; the file's folder must
// be the user's and writable by nobody else, and is brought to 0700; the file must be the user's
// and no symbolic link. Gives the reason when the file is not to be used.
std::optional<std::string> prepararfichero(const std::string& ruta);

// The profile folder, opened once its checks are passed: the store reaches the file and its
// companions relative to it, so a folder put in its place afterwards is never used.
class CarpetaAbierta {
  public:
    CarpetaAbierta() = default;
    ~CarpetaAbierta();
    CarpetaAbierta(const CarpetaAbierta&) = delete;
    CarpetaAbierta& operator=(const CarpetaAbierta&) = delete;

    // Opens the folder of `fichero` (closing the one open before) and checks what it opened as
    // prepararfichero checked the path; gives the reason when it is not to be used.
    std::optional<std::string> abrir(const std::string& fichero);
    int fd() const { return fd_; }
    // The path by which SQLite reaches `nombre` in the folder held open (through /proc/self/fd,
    // with vfsliteral), or nothing where the system offers no such path.
    std::optional<std::string> rutasqlite(const std::string& nombre) const;

  private:
    int fd_ = -1;
};

// For a profile file in the open folder: no access for other users to the file, and 0600 for its
// -wal and -shm, so that none of them keeps a mode that an earlier session left behind.
void privatizarfichero(const CarpetaAbierta& carpeta, const std::string& nombre);

// Held while a connection is opened and set up. Copies open the file one at a time, under a lock on
// its folder (not on the file: closing a second descriptor of it would drop SQLite's own locks).
class CerrojoCarpeta {
  public:
    CerrojoCarpeta() = default;
    ~CerrojoCarpeta();
    CerrojoCarpeta(const CerrojoCarpeta&) = delete;
    CerrojoCarpeta& operator=(const CerrojoCarpeta&) = delete;

    // Waits while another copy holds the lock; after `espera_ms` it goes ahead without it, since
    // SQLite's own locks still keep the file whole. Any other failure gives its reason at once.
    std::optional<std::string> tomar(const CarpetaAbierta& carpeta, const SistemaFicheros& sistema,
                                     int espera_ms);

  private:
    int fd_ = -1;
};
