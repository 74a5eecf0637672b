// Sign-in (leerperfil) on a real profile file against the bare key derivation it cannot avoid:
// PBKDF2-HMAC-SHA256 of the same password with the same salt and iteration count.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <string>

#include "profile/clave.h"
#include "profile/rutas.h"
#include "tests/profile/entornoperfil.h"
#include "texto/texto1252.h"

namespace {

// Ana's profile, and the salt of her stored password. The test menu's sound command stores the
// preferences, as the main window's does, so a sign-in includes that write.
class Medida {
  public:
    Medida() {
        e_.perfil.crearperfil("Ana", clave_);
        ProfileStore::Transaccion t(e_.almacen, ProfileStore::Transaccion::lectura);
        e_.almacen.OpenKey(rutausuario("ana"), false);
        const std::string guardada = e_.almacen.ReadString("clave");  // pbkdf2-sha256$100000$<salt>$<key>
        const std::string hex = guardada.substr(guardada.find('$', 14) + 1, 32);
        for (std::size_t i = 0; i < sal_.size(); ++i)
            sal_[i] = std::uint8_t(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }

    bool entrar() {
        e_.estado = SessionState{};
        return e_.perfil.leerperfil("ANA", clave_, e_.menu).estado == Acceso::dentro;
    }

    void derivar() {
        PKCS5_PBKDF2_HMAC(minusculas_.data(), int(minusculas_.size()), sal_.data(), int(sal_.size()),
                          iteracionesclave, EVP_sha256(), int(derivada_.size()), derivada_.data());
        benchmark::DoNotOptimize(derivada_);
    }

  private:
    EntornoPerfil e_;
    std::string clave_ = a1252("Contraseña");
    std::string minusculas_ = minusculas1252(clave_);
    std::array<unsigned char, 16> sal_{};
    std::array<unsigned char, 32> derivada_{};
};

void BM_pbkdf2(benchmark::State& state) {
    Medida m;
    for (auto _ : state) m.derivar();
}

void BM_leerperfil(benchmark::State& state) {
    Medida m;
    for (auto _ : state)
        if (!m.entrar()) state.SkipWithError("refused");
}

// Both in turn in every iteration, so that the load of a shared machine falls on both alike;
// "proporcion" is the sign-in's time over the bare derivation's.
void BM_leerperfilfrentepbkdf2(benchmark::State& state) {
    using Reloj = std::chrono::steady_clock;
    Medida m;
    std::chrono::duration<double, std::milli> derivacion{}, entrada{};
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        m.derivar();
        const auto medio = Reloj::now();
        if (!m.entrar()) state.SkipWithError("refused");
        const auto fin = Reloj::now();
        derivacion += medio - inicio;
        entrada += fin - medio;
    }
    const double vueltas = double(state.iterations());
    state.counters["pbkdf2_ms"] = derivacion.count() / vueltas;
    state.counters["leerperfil_ms"] = entrada.count() / vueltas;
    state.counters["proporcion"] = entrada / derivacion;
}

}  // namespace

BENCHMARK(BM_pbkdf2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_leerperfil)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_leerperfilfrentepbkdf2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
