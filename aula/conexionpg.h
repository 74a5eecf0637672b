#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "aula/configuracionaula.h"

struct pg_conn;
struct pg_result;

// A failure the server or the network reported. `sqlstate` is the server's five-character code
// when it gave one ("42501": not allowed; "28P01": a connection refused for its password), empty for
// a connection that broke, timed out or never was.
// `clavepedida`: the failed connection had got as far as the server asking for the password.
class ErrorServidor : public std::runtime_error {
  public:
    ErrorServidor(const std::string& mensaje, std::string sqlstate, bool clavepedida = false)
        : std::runtime_error(mensaje), sqlstate_(std::move(sqlstate)), clavepedida_(clavepedida) {}
    const std::string& sqlstate() const { return sqlstate_; }
    bool clavepedida() const { return clavepedida_; }

  private:
    std::string sqlstate_;
    bool clavepedida_;
};

// One parameter of a statement, in PostgreSQL's binary form: no text escaping anywhere, and an
// integer crosses as its four or eight bytes, big-endian.
struct ParametroPg {
    std::string bytes;
    unsigned tipo;  // the parameter's type oid
    bool nulo = false;

    static ParametroPg entero(std::int32_t v);
    static ParametroPg entero64(std::int64_t v);
    static ParametroPg real(double v);
    static ParametroPg binario(std::string_view datos);
    static ParametroPg texto(std::string_view utf8);
    static ParametroPg logico(bool v);
    static ParametroPg uuid(std::string_view dieciseis);  // the 16 bytes
};

// The rows a statement gave back, every column in binary form.
class FilasPg {
  public:
    explicit FilasPg(pg_result* resultado);
    int filas() const;
    int afectadas() const;  // rows an INSERT, UPDATE or DELETE reached
    bool nulo(int fila, int columna) const;
    std::int32_t entero(int fila, int columna) const;
    std::int64_t entero64(int fila, int columna) const;
    double real(int fila, int columna) const;
    bool logico(int fila, int columna) const;
    std::string bytes(int fila, int columna) const;  // bytea, text (UTF-8), uuid (16 bytes)

  private:
    std::string_view campo(int fila, int columna, int tamano) const;
    std::shared_ptr<pg_result> resultado_;
};

// How a client reaches the server: who signs in, and with what. The password goes to the
// server's SCRAM exchange and nowhere else.
struct AccesoPg {
    std::string usuario{};  // the server's role name, UTF-8
    std::string clave{};    // UTF-8; empty: none sent
    // A server whose certificate names another host, or that is not signed by the configured CA,
    // is refused; so is a server that does not prove itself through SCRAM bound to the TLS channel.
    // Off: plain text, only for the local socket (or to show that the server refuses it).
    bool seguro = true;
    std::string servidorsocket{};  // a local socket folder instead of the configured host (tests, setup)
    // How long connecting (or connecting again) may take in all, from the first packet to the
    // session being ready: past it, the server did not answer in time.
    std::chrono::milliseconds plazo = std::chrono::seconds(10);
};

// One connection to the classroom server. Not shared between threads.
class ConexionPg {
  public:
    ConexionPg(const ConfiguracionAula& config, const AccesoPg& acceso);
    ~ConexionPg();
    ConexionPg(const ConexionPg&) = delete;
    ConexionPg& operator=(const ConexionPg&) = delete;

    // A statement with parameters, prepared once per connection under `nombre` when one is given.
    FilasPg ejecutar(const std::string& sql, std::initializer_list<ParametroPg> parametros = {},
                     const char* nombre = nullptr);
    FilasPg ejecutar(const std::string& sql, const std::vector<ParametroPg>& parametros,
                     const char* nombre = nullptr);
    // Several statements without parameters, as one script (the schema).
    void ejecutarguion(const std::string& sql);

    // A password's SCRAM-SHA-256 verifier, made here: what the server keeps, so the password itself
    // never travels in a statement (nor reaches the server's log).
    std::string verificador(const std::string& clave, const std::string& usuario);

    // A statement's literal for a value that cannot be a parameter (ALTER ROLE's password).
    std::string literal(const std::string& valor);

    bool viva() const;
    // The same connection made again after the server or the network went away: libpq keeps what
    // it was made with, so nothing here holds the password. Says whether it is back.
    bool reconectar();
    pg_conn* pg() { return pg_; }

  private:
    pg_conn* pg_ = nullptr;
    std::chrono::milliseconds plazo_;
    std::vector<std::string> preparadas_;
};
