/*
 * Connects to PostgreSQL through libpq within a deadline and runs statements whose parameters and
 * rows travel in binary. Parameters are encoded in network byte order with their type's oid;
 * ejecutar sends them, and comprobar either wraps the result in a FilasPg, which decodes fields
 * after checking their length, or throws ErrorServidor. Named statements are prepared on first use
 * and remembered in preparadas_, which must match what the server's current session holds, so
 * reconectar empties it.
 */
#include "aula/conexionpg.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "aula/rechazopg.h"

namespace {

// Type oids of the built-in types, fixed in PostgreSQL's catalogue.
constexpr unsigned oidbool = 16, oidbytea = 17, oidint8 = 20, oidint4 = 23, oidtext = 25, oidfloat8 = 701,
                   oiduuid = 2950;

std::uint32_t invertir(std::uint32_t v) {
    return __builtin_bswap32(v);
}
std::uint64_t invertir(std::uint64_t v) {
    return __builtin_bswap64(v);
}

// Network byte order, as the binary format wants: 1 as a 32-bit value becomes the bytes 00 00 00
// 01. T must be one of the two unsigned widths that invertir takes.
template <class T>
std::string grande(T v) {
    if constexpr (std::endian::native == std::endian::little) v = invertir(v);
    std::string s(sizeof v, '\0');
    std::memcpy(s.data(), &v, sizeof v);
    return s;
}

// Reads sizeof(T) bytes without checking, so the caller must have checked the length, as campo
// does. The copy avoids reading a result's bytes through a misaligned pointer.
template <class T>
T degrande(std::string_view s) {
    T v;
    std::memcpy(&v, s.data(), sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = invertir(v);
    return v;
}

// With no result, the reason is taken from the connection. The line end that libpq adds is cut
// off.
std::string mensajede(const PGresult* r, PGconn* c) {
    std::string m = r ? PQresultErrorMessage(r) : PQerrorMessage(c);
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
}

// Takes ownership of r, which may be null. The error is built before PQclear because estado points
// into the result.
[[noreturn]] void fallar(PGresult* r, PGconn* c) {
    const char* estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    ErrorServidor error(mensajede(r, c), estado ? estado : "");
    PQclear(r);
    throw error;
}

// Drives a connection being made (or made again, with PQresetPoll) until it is up or failed, waiting
// on its socket: libpq's own connect_timeout holds only for a blocking connect. Says false when the
// deadline passed first, the connection left half made. The host name is looked up before the
// first step, outside the deadline.
bool llegaratiempo(PGconn* pg, PostgresPollingStatusType (*paso)(PGconn*), std::chrono::milliseconds plazo) {
    using reloj = std::chrono::steady_clock;
    // One deadline for all the steps together: with 5000 ms given and 1200 used, the next wait is
    // at most 3800.
    const auto limite = reloj::now() + plazo;
    PostgresPollingStatusType estado = PGRES_POLLING_WRITING;  // what libpq asks before the first step
    while (estado != PGRES_POLLING_OK && estado != PGRES_POLLING_FAILED) {
        // True means only that the time did not run out, so the caller must still look at the
        // status. A connection that is bad from the start may have no socket, and poll ignores a
        // negative one: it would wait out the deadline and look like a timeout.
        if (PQstatus(pg) == CONNECTION_BAD) return true;
        // Rounded up, so 0.3 ms left still waits 1 ms instead of counting as no time at all.
        const auto queda = std::chrono::ceil<std::chrono::milliseconds>(limite - reloj::now());
        if (queda.count() <= 0) return false;
        // The socket is asked for on each turn, since libpq may change it between steps, for
        // instance when it tries another address.
        pollfd espera{PQsocket(pg), short(estado == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int listo = ::poll(&espera, 1, int(queda.count()));
        if (listo < 0 && errno == EINTR) continue;
        if (listo != 0) estado = paso(pg);  // on a failed wait too: libpq's step finds what is wrong
    }
    return true;
}

// Takes ownership of r in both outcomes. A null result counts as a fatal error, and so does any
// status but these two, such as that of an empty query.
FilasPg comprobar(PGresult* r, PGconn* c) {
    const auto estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) fallar(r, c);
    return FilasPg(r);
}

}  // namespace

ParametroPg ParametroPg::entero(std::int32_t v) {
    // The cast keeps the bit pattern, so -1 travels as FF FF FF FF.
    return {grande(std::uint32_t(v)), oidint4};
}
ParametroPg ParametroPg::entero64(std::int64_t v) {
    return {grande(std::uint64_t(v)), oidint8};
}
ParametroPg ParametroPg::real(double v) {
    // The double's bits go as a 64-bit integer, so they get the same byte order as one.
    return {grande(std::bit_cast<std::uint64_t>(v)), oidfloat8};
}
ParametroPg ParametroPg::binario(std::string_view datos) {
    return {std::string(datos), oidbytea};
}
ParametroPg ParametroPg::texto(std::string_view utf8) {
    return {std::string(utf8), oidtext};
}
ParametroPg ParametroPg::logico(bool v) {
    return {std::string(1, v ? '\1' : '\0'), oidbool};
}
ParametroPg ParametroPg::uuid(std::string_view dieciseis) {
    // Expects the sixteen raw bytes, not the hyphenated text.
    return {std::string(dieciseis), oiduuid};
}

// Takes over the result and frees it with PQclear.
FilasPg::FilasPg(pg_result* resultado) : resultado_(resultado, PQclear) {}

int FilasPg::filas() const {
    return PQntuples(resultado_.get());
}

int FilasPg::afectadas() const {
    // libpq gives the count as text, empty for a command that has none, which atoi turns into 0.
    return std::atoi(PQcmdTuples(resultado_.get()));
}

bool FilasPg::nulo(int fila, int columna) const {
    return PQgetisnull(resultado_.get(), fila, columna);
}

// The view points into the result and must not outlive it. A negative tamano accepts any length;
// otherwise the length must match, so reading a count(*), which is an 8-byte int8, with entero
// throws instead of giving half the number.
std::string_view FilasPg::campo(int fila, int columna, int tamano) const {
    if (fila >= filas() || columna >= PQnfields(resultado_.get()) || nulo(fila, columna))
        throw ErrorServidor("el servidor no devolvió el dato esperado", "");
    const int largo = PQgetlength(resultado_.get(), fila, columna);
    if (tamano >= 0 && largo != tamano) throw ErrorServidor("el servidor devolvió un dato de otro tipo", "");
    return {PQgetvalue(resultado_.get(), fila, columna), std::size_t(largo)};
}

std::int32_t FilasPg::entero(int fila, int columna) const {
    return std::int32_t(degrande<std::uint32_t>(campo(fila, columna, 4)));
}
std::int64_t FilasPg::entero64(int fila, int columna) const {
    return std::int64_t(degrande<std::uint64_t>(campo(fila, columna, 8)));
}
double FilasPg::real(int fila, int columna) const {
    return std::bit_cast<double>(degrande<std::uint64_t>(campo(fila, columna, 8)));
}
bool FilasPg::logico(int fila, int columna) const {
    return campo(fila, columna, 1)[0] != 0;
}
std::string FilasPg::bytes(int fila, int columna) const {
    return std::string(campo(fila, columna, -1));
}

ConexionPg::ConexionPg(const ConfiguracionAula& config, const AccesoPg& acceso) : plazo_(acceso.plazo) {
    const std::string puerto = std::to_string(config.puerto);
    // Every parameter by keyword, none from a connection string: nothing typed can add one. The
    // keepalives let the server notice within a minute that a PC went away, and free its locks.
    std::vector<const char*> claves, valores;
    auto poner = [&](const char* clave, const std::string& valor) {
        claves.push_back(clave);
        valores.push_back(valor.c_str());
    };
    // A servidorsocket, when given, replaces the configured host.
    const std::string servidor = acceso.servidorsocket.empty() ? config.servidor : acceso.servidorsocket;
    poner("host", servidor);
    poner("port", puerto);
    poner("dbname", config.base);
    poner("user", acceso.usuario);
    if (!acceso.clave.empty()) poner("password", acceso.clave);
    static const std::string verificar = "verify-full", exigir = "require", sinssl = "disable", diez = "10",
                             cinco = "5", tres = "3", nombre = "teclario";
    // verify-full checks the server's certificate against config.ca and its name against the host;
    // required channel binding ties the password exchange to that TLS connection.
    if (acceso.seguro) {
        poner("sslmode", verificar);
        poner("sslrootcert", config.ca);
        poner("channel_binding", exigir);
    } else {
        poner("sslmode", sinssl);
    }
    poner("keepalives", std::string("1"));
    poner("keepalives_idle", diez);
    poner("keepalives_interval", cinco);
    poner("keepalives_count", tres);
    poner("application_name", nombre);
    // libpq reads both arrays up to the null keyword.
    claves.push_back(nullptr);
    valores.push_back(nullptr);
    // The final 0 keeps dbname a plain name; otherwise a connection string in it would be expanded
    // into further parameters.
    pg_ = PQconnectStartParams(claves.data(), valores.data(), 0);
    if (!pg_) throw ErrorServidor("no queda memoria para conectar", "");
    // Verbose while connecting: only then does the message of a refusal carry the server's
    // SQLSTATE, the one way libpq tells what refused the connection.
    PQsetErrorVerbosity(pg_, PQERRORS_VERBOSE);
    const bool atiempo = llegaratiempo(pg_, PQconnectPoll, plazo_);
    if (!atiempo || PQstatus(pg_) != CONNECTION_OK) {
        const RechazoPg rechazo = atiempo ? leerrechazo(mensajede(nullptr, pg_))
                                          : RechazoPg{{}, "el servidor no respondió a tiempo"};
        // Built before PQfinish, because whether a password was used is read from the connection.
        // The destructor does not run when a constructor throws, so the connection has to be freed
        // here.
        ErrorServidor error(rechazo.mensaje, rechazo.sqlstate, PQconnectionUsedPassword(pg_));
        PQfinish(pg_);
        pg_ = nullptr;
        throw error;
    }
    // From here on the SQLSTATE comes from each result's own field, so messages can be short
    // again.
    PQsetErrorVerbosity(pg_, PQERRORS_DEFAULT);
}

ConexionPg::~ConexionPg() {
    PQfinish(pg_);
}

std::string ConexionPg::verificador(const std::string& clave, const std::string& usuario) {
    // Computed on this side, so a statement that sets the password can carry the verifier instead
    // of the password.
    char* hecho = PQencryptPasswordConn(pg_, clave.c_str(), usuario.c_str(), "scram-sha-256");
    if (!hecho) throw ErrorServidor(mensajede(nullptr, pg_), "");
    std::string texto(hecho);
    PQfreemem(hecho);
    return texto;
}

std::string ConexionPg::literal(const std::string& valor) {
    // The text comes back with its quotes, O'Neil as 'O''Neil', so the caller adds none.
    char* hecho = PQescapeLiteral(pg_, valor.c_str(), valor.size());
    if (!hecho) throw ErrorServidor(mensajede(nullptr, pg_), "");
    std::string texto(hecho);
    PQfreemem(hecho);
    return texto;
}

bool ConexionPg::reconectar() {
    // The answer is not needed: a connection left half made is not CONNECTION_OK, so viva says
    // false for it too.
    if (PQresetStart(pg_)) llegaratiempo(pg_, PQresetPoll, plazo_);
    preparadas_.clear();  // they went with the old session
    return viva();
}

bool ConexionPg::viva() const {
    // Only the state libpq last noted; nothing is sent, so a server lost since then shows up at
    // the next exchange.
    return PQstatus(pg_) == CONNECTION_OK;
}

FilasPg ConexionPg::ejecutar(const std::string& sql, std::initializer_list<ParametroPg> parametros,
                             const char* nombre) {
    return ejecutar(sql, std::vector<ParametroPg>(parametros), nombre);
}

// Without a name the statement is parsed on each call. With one, later calls send only the name
// and ignore sql, so a name must always go with the same text.
FilasPg ConexionPg::ejecutar(const std::string& sql, const std::vector<ParametroPg>& parametros,
                             const char* nombre) {
    std::vector<unsigned> tipos;
    std::vector<const char*> valores;
    std::vector<int> largos, formatos;
    for (const auto& p : parametros) {
        tipos.push_back(p.tipo);
        // A null pointer is SQL NULL, while an empty value keeps a valid pointer and a length of
        // 0.
        valores.push_back(p.nulo ? nullptr : p.bytes.data());
        largos.push_back(int(p.bytes.size()));
        formatos.push_back(1);
    }
    const int n = int(parametros.size());
    if (!nombre)
        return comprobar(PQexecParams(pg_, sql.c_str(), n, tipos.data(), valores.data(), largos.data(),
                                      formatos.data(), 1),
                         pg_);
    if (std::find(preparadas_.begin(), preparadas_.end(), nombre) != preparadas_.end())
        return comprobar(PQexecPrepared(pg_, nombre, n, valores.data(), largos.data(), formatos.data(), 1),
                         pg_);
    // The first use prepares and runs in one round trip: in a pipeline both go out before the
    // answer is awaited. A failed preparation aborts the run and leaves the name free.
    const bool enviado =
        PQenterPipelineMode(pg_) && PQsendPrepare(pg_, nombre, sql.c_str(), n, tipos.data()) &&
        PQsendQueryPrepared(pg_, nombre, n, valores.data(), largos.data(), formatos.data(), 1) &&
        PQpipelineSync(pg_);
    std::vector<std::unique_ptr<PGresult, decltype(&PQclear)>> respuestas;
    // A good run gives the preparation's result, null, the rows, null, and then the sync mark that
    // ends the loop with two results kept. A broken connection ends it early.
    for (int vacias = 0; enviado && vacias < 2 && PQstatus(pg_) != CONNECTION_BAD;) {
        PGresult* r = PQgetResult(pg_);
        vacias = r ? 0 : vacias + 1;  // one empty answer ends each statement's; two, the pipeline's
        if (r && PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (r) respuestas.emplace_back(r, PQclear);
    }
    // Needed before any later call, since PQexecParams and PQexec are refused in pipeline mode.
    PQexitPipelineMode(pg_);
    // Fewer than two answers means that the sending or the connection failed; release passes the
    // first one, if any, to fallar to free.
    if (respuestas.size() != 2) fallar(respuestas.empty() ? nullptr : respuestas.front().release(), pg_);
    // The preparation is checked first: when it fails, the second answer says only that the
    // pipeline was aborted.
    comprobar(respuestas[0].release(), pg_);
    // Noted before the run is checked, because the statement stays prepared even if its run fails,
    // and preparing the same name again would be an error.
    preparadas_.emplace_back(nombre);
    return comprobar(respuestas[1].release(), pg_);
}

void ConexionPg::ejecutarguion(const std::string& sql) {
    // Unlike the calls with parameters, PQexec takes several statements separated by semicolons.
    // It stops at the first that fails, and they share one transaction unless the script controls
    // its own.
    comprobar(PQexec(pg_, sql.c_str()), pg_);
}
