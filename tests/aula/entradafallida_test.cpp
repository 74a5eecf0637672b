// A sign-in the server did not finish is no wrong password: a server that asked for the password and
// then fell silent or closed the connection leaves the learner and the teacher with the message that
// names the server, never "Usuario Incorrecto".
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "aula/accesoaula.h"
#include "aula/rechazopg.h"
#include "texto/texto1252.h"

namespace {

using namespace std::chrono_literals;

// A server on localhost that takes one client's startup packet and asks for the password by
// SCRAM-SHA-256, as an overloaded classroom server does before it drops the client; then, once the
// client's first SASL message is in, it says nothing more (until the client goes) or closes.
class ServidorFalso {
  public:
    enum class Tras { callar, cerrar };

    explicit ServidorFalso(Tras tras) : tras_(tras) {
        escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in direccion{};
        direccion.sin_family = AF_INET;
        direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof direccion;
        if (::bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), largo) != 0 ||
            ::listen(escucha_, 1) != 0 ||
            ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0)
            throw std::runtime_error(std::strerror(errno));
        puerto_ = ntohs(direccion.sin_port);
        hilo_ = std::thread([this] { atender(); });
    }
    ~ServidorFalso() {
        ::shutdown(escucha_, SHUT_RDWR);  // wakes the wait for a client that never came
        if (hilo_.joinable()) hilo_.join();
        ::close(escucha_);
    }

    std::uint16_t puerto() const { return puerto_; }
    // Once its client is gone: whether the client's first SASL message came in.
    bool leyosasl() {
        hilo_.join();
        return sasl_;
    }

  private:
    static bool leer(int fd, void* destino, std::size_t n) {
        auto* p = static_cast<char*>(destino);
        while (n > 0) {
            const ssize_t leido = ::recv(fd, p, n, 0);
            if (leido <= 0) return false;
            p += leido;
            n -= std::size_t(leido);
        }
        return true;
    }
    static bool escribir(int fd, const std::string& bytes) {
        return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    static std::string entero(std::uint32_t v) {
        v = htonl(v);
        return std::string(reinterpret_cast<const char*>(&v), 4);
    }
    // A length-prefixed message body (the length counts itself), nothing when the client went.
    static bool cuerpo(int fd, std::string& bytes) {
        std::uint32_t largo;
        if (!leer(fd, &largo, 4)) return false;
        largo = ntohl(largo);
        if (largo < 4 || largo > 10000) return false;
        bytes.assign(largo - 4, '\0');
        return leer(fd, bytes.data(), bytes.size());
    }

    void atender() {
        const int cliente = ::accept(escucha_, nullptr, nullptr);
        if (cliente < 0) return;
        std::string paquete;
        // TLS and GSS encryption requests are turned down with 'N'; the startup packet follows.
        constexpr std::uint32_t pidetls = 80877103, pidegss = 80877104;
        while (cuerpo(cliente, paquete) && paquete.size() >= 4 &&
               (paquete.substr(0, 4) == entero(pidetls) || paquete.substr(0, 4) == entero(pidegss)))
            if (!escribir(cliente, "N")) break;
        // AuthenticationSASL: code 10, the one mechanism offered, and the list's end.
        const std::string mecanismos = std::string("SCRAM-SHA-256") + '\0' + '\0';
        char tipo = 0;
        if (escribir(cliente,
                     "R" + entero(4 + 4 + std::uint32_t(mecanismos.size())) + entero(10) + mecanismos) &&
            leer(cliente, &tipo, 1) && tipo == 'p' && cuerpo(cliente, paquete))
            sasl_ = true;
        if (tras_ == Tras::callar) {
            char c;
            while (::recv(cliente, &c, 1, 0) > 0) {
            }
        }
        ::close(cliente);
    }

    Tras tras_;
    int escucha_ = -1;
    std::uint16_t puerto_ = 0;
    std::atomic<bool> sasl_{false};
    std::thread hilo_;
};

TEST(EntradaFallida, UnServidorQueCallaOCierraTrasPedirLaClaveNoEsUnaClaveMala) {
    struct Caso {
        const char* nombre;
        ServidorFalso::Tras tras;
        EntradaAula (*entrar)(const ConfiguracionAula&, std::string_view, std::string_view, const AccesoPg&);
        std::chrono::milliseconds plazo;
        const char* detalle;  // null: libpq's own words for the closed connection
    };
    const Caso casos[] = {
        {"learner, silent", ServidorFalso::Tras::callar, entraralumno, 300ms,
         "el servidor no respondió a tiempo"},
        {"learner, closed", ServidorFalso::Tras::cerrar, entraralumno, 10s, nullptr},
        {"teacher, silent", ServidorFalso::Tras::callar, entrarprofesor, 300ms,
         "el servidor no respondió a tiempo"},
        {"teacher, closed", ServidorFalso::Tras::cerrar, entrarprofesor, 10s, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ServidorFalso servidor(caso.tras);
        const ConfiguracionAula config{
            .servidor = "127.0.0.1", .puerto = servidor.puerto(), .base = "teclario", .ca = ""};
        const auto entrada =
            caso.entrar(config, "Ana", "clave-ana", AccesoPg{.seguro = false, .plazo = caso.plazo});
        EXPECT_EQ(entrada.estado, EstadoEntrada::fallido) << entrada.mensaje;
        EXPECT_EQ(entrada.conexion, nullptr);
        const std::string inicio =
            a1252("No se puede conectar con el servidor del aula «127.0.0.1» (puerto " +
                  std::to_string(servidor.puerto()) + "): ");
        if (caso.detalle) {
            EXPECT_EQ(entrada.mensaje, inicio + a1252(caso.detalle));
        } else {
            EXPECT_EQ(entrada.mensaje.rfind(inicio, 0), 0u) << entrada.mensaje;
            EXPECT_TRUE(servidor.leyosasl()) << "closed before the password was sent";
        }
    }
}

TEST(EntradaFallida, ElCodigoDelServidorSeLeeDeSuMensaje) {
    struct Caso {
        const char* nombre;
        const char* verboso;
        const char* sqlstate;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"wrong password",
         "connection to server at \"localhost\" (::1), port 5432 failed: FATAL:  28P01: password "
         "authentication "
         "failed for user \"teclario_alumno_ana\"\nLOCATION:  auth_failed, auth.c:335",
         "28P01",
         "connection to server at \"localhost\" (::1), port 5432 failed: FATAL:  password authentication "
         "failed "
         "for user \"teclario_alumno_ana\""},
        {"closed by the server",
         "server closed the connection unexpectedly\n\tThis probably means the server", "",
         "server closed the connection unexpectedly\n\tThis probably means the server"},
        {"a name that looks like a code comes after the server's",
         "failed: FATAL:  53300: too many connections for role \"teclario_alumno_a:  28P01: b\"\nLOCATION:  "
         "x",
         "53300", "failed: FATAL:  too many connections for role \"teclario_alumno_a:  28P01: b\""},
        {"an earlier address's failure is kept",
         "at (::1) failed: Connection refused\nat (127.0.0.1) failed: FATAL:  28000: no pg_hba.conf entry\n",
         "28000", "at (::1) failed: Connection refused\nat (127.0.0.1) failed: FATAL:  no pg_hba.conf entry"},
        {"no code", "failed: FATAL:  28p01: x", "", "failed: FATAL:  28p01: x"},
    };
    for (const auto& caso : casos) {
        const auto rechazo = leerrechazo(caso.verboso);
        EXPECT_EQ(rechazo.sqlstate, caso.sqlstate) << caso.nombre;
        EXPECT_EQ(rechazo.mensaje, caso.mensaje) << caso.nombre;
    }
}

}  // namespace
