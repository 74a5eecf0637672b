// Sign-in (leerperfil) on a real profile file against the bare key derivation it cannot avoid:
// PBKDF2-HMAC-SHA256 of the same password with the same salt and iteration count.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/texto1252.h"
#include "profile/clave.h"
#include "profile/perfil.h"
#include "profile/rutas.h"

namespace {

// The sound command stores the preferences, as the main window's does.
class MenuBanco : public MenuPreferencias {
  public:
    explicit MenuBanco(Perfil& perfil, SessionState& estado) : perfil_(perfil), estado_(estado) {}
    void marcardificultad(std::int32_t) override {}
    void Desactivar2Click() override { sonar(0); }
    void Activar1Click() override { sonar(1); }
    void Desactivar1Click() override { sonar(2); }

  private:
    void sonar(std::int32_t sonido) {
        estado_.sonido = sonido;
        perfil_.guardarpreferencias();
    }
    Perfil& perfil_;
    SessionState& estado_;
};

// A profile file in a fresh temporary folder, holding Ana with a hashed password.
struct Banco {
    std::string carpeta;
    std::string clave = a1252("Contraseña");

    Banco() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "teclario-banco-XXXXXX").string();
        carpeta = ::mkdtemp(plantilla.data());
    }
    ~Banco() { std::filesystem::remove_all(carpeta); }
    std::string fichero() const { return carpeta + "/perfiles.sqlite3"; }
};

void BM_leerperfil(benchmark::State& state) {
    Banco banco;
    ProfileStore almacen(banco.fichero());
    SessionState estado;
    Perfil perfil(almacen, estado);
    MenuBanco menu(perfil, estado);
    perfil.crearperfil("Ana", banco.clave);
    for (auto _ : state) {
        estado = SessionState{};
        if (perfil.leerperfil("ANA", banco.clave, menu).estado != Acceso::dentro)
            state.SkipWithError("refused");
    }
}

std::array<unsigned char, 16> salguardada(const std::string& fichero) {
    ProfileStore almacen(fichero);
    ProfileStore::Transaccion t(almacen, ProfileStore::Transaccion::lectura);
    almacen.OpenKey(rutausuario("ana"), false);
    const std::string guardada = almacen.ReadString("clave");  // pbkdf2-sha256$100000$<salt>$<key>
    const std::string hex = guardada.substr(guardada.find('$', 14) + 1, 32);
    std::array<unsigned char, 16> sal{};
    for (std::size_t i = 0; i < sal.size(); ++i)
        sal[i] = std::uint8_t(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return sal;
}

void BM_pbkdf2(benchmark::State& state) {
    Banco banco;
    {
        ProfileStore almacen(banco.fichero());
        SessionState estado;
        Perfil(almacen, estado).crearperfil("Ana", banco.clave);
    }
    const auto sal = salguardada(banco.fichero());
    const std::string minusculas = minusculas1252(banco.clave);
    std::array<unsigned char, 32> derivada{};
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(minusculas.data(), int(minusculas.size()), sal.data(), int(sal.size()),
                          iteracionesclave, EVP_sha256(), int(derivada.size()), derivada.data());
        benchmark::DoNotOptimize(derivada);
    }
}

}  // namespace

BENCHMARK(BM_pbkdf2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_leerperfil)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
