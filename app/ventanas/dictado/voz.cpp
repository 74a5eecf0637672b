// The dictation's back end, kept in a module of its own so that the speech service's client
// library is loaded only once dictation is turned on. A thread of its own connects and speaks: a
// service that is slow to start, stuck, or missing never holds up a keystroke.
#include <libspeechd.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/ventanas/modulo.h"
#include "lessons/dictado.h"

namespace {

using Reloj = std::chrono::steady_clock;

// A service that cannot be reached is tried again at a later text, not at every one.
constexpr auto esperaintento = std::chrono::seconds(10);

// What the voice hands its thread: only the newest text waits, since a newer one would cut an
// older one short anyway.
struct Buzon {
    std::mutex cerrojo;
    std::condition_variable aviso;
    std::optional<std::string> texto;
    bool fin = false;
};

SPDConnection* conectar() {
    char* error = nullptr;
    // The address the desktop gives (SPEECHD_ADDRESS or the user's socket), the service started
    // there when it is not running yet, as the desktop's screen reader does.
    SPDConnection* conexion = spd_open2("teclario", "dictado", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    std::free(error);
    if (!conexion) return nullptr;
    spd_set_language(conexion, "es");
    // The dictation names the signs itself ("coma"); the synthesizer must not name them again.
    spd_set_punctuation(conexion, SPD_PUNCT_NONE);
    return conexion;
}

void hablar(std::shared_ptr<Buzon> buzon) {
    // A service that went away must not end the program: writing to its socket fails instead.
    sigset_t tubo;
    sigemptyset(&tubo);
    sigaddset(&tubo, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &tubo, nullptr);

    SPDConnection* conexion = nullptr;
    std::optional<Reloj::time_point> fallido;  // the last attempt that could not connect
    for (;;) {
        std::string texto;
        {
            std::unique_lock<std::mutex> espera(buzon->cerrojo);
            buzon->aviso.wait(espera, [&] { return buzon->fin || buzon->texto; });
            if (buzon->fin) break;
            texto = std::move(*buzon->texto);
            buzon->texto.reset();
        }
        if (!conexion && (!fallido || Reloj::now() - *fallido >= esperaintento)) {
            conexion = conectar();
            fallido = conexion ? std::nullopt : std::optional(Reloj::now());
        }
        if (conexion && spd_say(conexion, SPD_TEXT, texto.c_str()) < 0) {
            spd_close(conexion);
            conexion = nullptr;
        }
    }
    if (conexion) spd_close(conexion);
}

class Voz : public Locutor {
  public:
    Voz() : buzon_(std::make_shared<Buzon>()) { std::thread(hablar, buzon_).detach(); }

    // The thread may be waiting on the service: it is told to end and left to end on its own, so
    // that closing the program never waits for the service either.
    ~Voz() override {
        {
            std::lock_guard<std::mutex> guarda(buzon_->cerrojo);
            buzon_->fin = true;
        }
        buzon_->aviso.notify_one();
    }

    void decir(const std::string& texto) override {
        {
            std::lock_guard<std::mutex> guarda(buzon_->cerrojo);
            buzon_->texto = texto;
        }
        buzon_->aviso.notify_one();
    }

  private:
    std::shared_ptr<Buzon> buzon_;
};

}  // namespace

Locutor* teclario_crearlocutor() {
    return new Voz;
}
