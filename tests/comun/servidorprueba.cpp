#include "comun/servidorprueba.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// The server's programs: PostgreSQL 15 as Debian installs it, or where TECLARIO_PGBIN says.
std::string programa(const std::string& nombre) {
    const char* bin = std::getenv("TECLARIO_PGBIN");
    return std::string(bin && *bin ? bin : "/usr/lib/postgresql/15/bin") + "/" + nombre;
}

bool soyroot() {
    return ::geteuid() == 0;
}

// A port that nobody listens on right now: the kernel's choice for a socket bound to port 0.
int puertolibre() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof direccion;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0)
        throw std::runtime_error("no free port on localhost");
    ::close(s);
    return ntohs(direccion.sin_port);
}

void escribir(const std::string& ruta, const std::string& texto, bool anadir = false) {
    std::ofstream(ruta, anadir ? std::ios::app : std::ios::trunc) << texto;
}

void darapostgres(const std::string& ruta) {
    if (!soyroot()) return;
    const passwd* pw = ::getpwnam("postgres");
    if (!pw) throw std::runtime_error("the tests run as root and there is no user postgres");
    for (const auto& e : std::filesystem::recursive_directory_iterator(ruta))
        if (::lchown(e.path().c_str(), pw->pw_uid, pw->pw_gid) != 0) throw std::runtime_error("chown failed");
    if (::chown(ruta.c_str(), pw->pw_uid, pw->pw_gid) != 0) throw std::runtime_error("chown failed");
}

// A process's state letter from /proc, or 0 when there is no such process.
char estadode(pid_t p) {
    std::ifstream fichero("/proc/" + std::to_string(p) + "/stat");
    std::string linea;
    if (!std::getline(fichero, linea)) return 0;
    const auto cierre = linea.rfind(')');
    return cierre == std::string::npos || cierre + 2 >= linea.size() ? 0 : linea[cierre + 2];
}

pid_t padrede(pid_t p) {
    std::ifstream fichero("/proc/" + std::to_string(p) + "/stat");
    std::string linea;
    if (!std::getline(fichero, linea)) return 0;
    const auto cierre = linea.rfind(')');
    if (cierre == std::string::npos) return 0;
    std::istringstream resto(linea.substr(cierre + 2));
    char estado;
    pid_t padre = 0;
    resto >> estado >> padre;
    return padre;
}

std::vector<pid_t> hijosde(pid_t p) {
    std::vector<pid_t> hijos;
    if (DIR* d = ::opendir("/proc")) {
        while (const dirent* e = ::readdir(d)) {
            const pid_t h = std::atoi(e->d_name);
            if (h > 0 && padrede(h) == p) hijos.push_back(h);
        }
        ::closedir(d);
    }
    return hijos;
}

// The server's processes come to this process once pg_ctl has gone (see the constructor), and
// are reaped here: a server cannot start while an old one's process is still there, even ended.
void esperarfin(pid_t p) {
    while (estadode(p) != 0) {
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        ::usleep(1000);
    }
}

}  // namespace

void ServidorPrueba::ejecutar(const std::vector<std::string>& orden, bool comoservidor) const {
    std::vector<std::string> completa;
    if (comoservidor && soyroot()) completa = {"/usr/sbin/runuser", "-u", "postgres", "--"};
    completa.insert(completa.end(), orden.begin(), orden.end());
    std::vector<char*> argv;
    for (auto& a : completa) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string salida = carpeta_ + "/ordenes.log";
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const int fd = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int estado = 0;
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        std::ifstream registro(salida);
        std::stringstream texto;
        texto << registro.rdbuf();
        throw std::runtime_error("failed: " + completa[soyroot() && comoservidor ? 4 : 0] + "\n" +
                                 texto.str() + this->registro());
    }
}

void ServidorPrueba::hacercertificados() const {
    const std::string c = carpeta_ + "/";
    const std::string openssl = "/usr/bin/openssl";
    const std::vector<std::string> clave = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                            "-nodes"};
    auto con = [&](std::vector<std::string> orden) {
        orden.insert(orden.begin() + 2, clave.begin(), clave.end());
        return orden;
    };
    ejecutar(con({openssl, "req", "-x509", "-days", "2", "-subj", "/CN=Teclario test CA", "-keyout",
                  c + "ca.key", "-out", c + "ca.crt"}),
             false);
    ejecutar(con({openssl, "req", "-subj", "/CN=localhost", "-keyout", c + "server.key", "-out",
                  c + "server.csr"}),
             false);
    escribir(c + "ext.cnf", "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n");
    ejecutar({openssl, "x509", "-req", "-days", "2", "-in", c + "server.csr", "-CA", c + "ca.crt", "-CAkey",
              c + "ca.key", "-CAcreateserial", "-extfile", c + "ext.cnf", "-out", c + "server.crt"},
             false);
    std::filesystem::permissions(c + "server.key",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

void ServidorPrueba::configurar(int maximoconexiones, const std::string& ajustes) const {
    // Only the fixture uses the socket, in a folder nobody else may enter; learners come over TLS
    // with SCRAM, and a plain connection over TCP finds no line that lets it in.
    escribir(datos_ + "/pg_hba.conf",
             "local all all trust\n"
             "hostssl all all 127.0.0.1/32 scram-sha-256\n"
             "hostssl all all ::1/128 scram-sha-256\n");
    std::ostringstream c;
    c << "listen_addresses = 'localhost'\n"
      << "port = " << puerto_ << "\n"
      << "unix_socket_directories = '" << carpeta_ << "'\n"
      << "ssl = on\n"
      << "ssl_cert_file = '" << carpeta_ << "/server.crt'\n"
      << "ssl_key_file = '" << carpeta_ << "/server.key'\n"
      << "password_encryption = 'scram-sha-256'\n"
      << "max_connections = " << maximoconexiones
      << "\n"
      // A test server: the data need not outlive the machine, only the server's own death.
      << "fsync = off\n"
      << "shared_buffers = 32MB\n"
      << "logging_collector = off\n"
      << ajustes;
    escribir(datos_ + "/postgresql.conf", c.str(), true);
}

ServidorPrueba::ServidorPrueba(int maximoconexiones, const std::string& ajustes) {
    // pg_ctl leaves the server behind as an orphan: it becomes this process's child, not that of
    // whichever first process the machine has (which need not reap anybody).
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::string plantilla = (std::filesystem::temp_directory_path() / "teclario-pg-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) throw std::runtime_error("no temporary folder");
    carpeta_ = plantilla;
    datos_ = carpeta_ + "/datos";
    try {
        hacercertificados();
        darapostgres(carpeta_);
        ejecutar({programa("initdb"), "-D", datos_, "-U", "postgres", "-A", "trust", "-E", "UTF8",
                  "--locale=C", "--no-sync", "--no-instructions"},
                 true);
        for (int intento = 0;; ++intento) {
            puerto_ = puertolibre();
            configurar(maximoconexiones, ajustes);
            darapostgres(carpeta_);
            try {
                arrancar();
                break;
            } catch (const std::runtime_error&) {
                // Somebody took the port between our look and the server's bind: another one.
                if (intento == 4) throw;
            }
        }
    } catch (...) {
        std::filesystem::remove_all(carpeta_);
        throw;
    }
}

ServidorPrueba::~ServidorPrueba() {
    try {
        ejecutar({programa("pg_ctl"), "-D", datos_, "-m", "immediate", "-w", "stop"}, true);
    } catch (const std::runtime_error&) {
        // Already stopped (a test killed it): nothing to stop.
    }
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
}

void ServidorPrueba::arrancar() {
    // -w: pg_ctl returns once the server takes connections.
    ejecutar({programa("pg_ctl"), "-D", datos_, "-l", carpeta_ + "/servidor.log", "-w", "-t", "60", "start"},
             true);
}

pid_t ServidorPrueba::pid() const {
    std::ifstream fichero(datos_ + "/postmaster.pid");
    pid_t p = 0;
    fichero >> p;
    return p;
}

std::vector<pid_t> ServidorPrueba::procesos() const {
    std::vector<pid_t> todos{pid()};
    const auto hijos = hijosde(todos.front());
    todos.insert(todos.end(), hijos.begin(), hijos.end());
    return todos;
}

void ServidorPrueba::matar() {
    const pid_t p = pid();
    const std::vector<pid_t> hijos = hijosde(p);
    if (p <= 0 || ::kill(p, SIGKILL) != 0) throw std::runtime_error("no server process to kill");
    // Its children notice their parent's death and end on their own; a new server cannot start
    // while they still hold the old one's shared memory, so this waits for every one of them.
    esperarfin(p);
    for (pid_t h : hijos) esperarfin(h);
}

ConfiguracionAula ServidorPrueba::configuracion(const std::string& servidor) const {
    return {servidor, std::uint16_t(puerto_), "postgres", carpeta_ + "/ca.crt"};
}

ConexionPg ServidorPrueba::administrador() const {
    return ConexionPg(configuracion(),
                      AccesoPg{.usuario = "postgres", .seguro = false, .servidorsocket = carpeta_});
}

std::string ServidorPrueba::registro() const {
    std::ifstream fichero(carpeta_ + "/servidor.log");
    std::stringstream texto;
    texto << fichero.rdbuf();
    return texto.str();
}
