/*
 * Keeps the figures of the running exercise in the shared session state and pushes them to the
 * window as text and colour. The timer tick advances the clock, works out the speed and then calls
 * the same refresh that other callers use. The refresh recomputes the exercise's score but only
 * shows the learner's running figures, without changing them.
 */
#include "results/estadisticas.h"

#include "results/cifras.h"

float calcularpuntuacion(std::int32_t aciertos, std::int32_t errores, std::int32_t dificultad, float actual) {
    if (aciertos == 0) return actual;
    // 32-bit signed arithmetic that wraps as the machine does, without undefined overflow.
    const auto divisor = static_cast<std::int32_t>(static_cast<std::uint32_t>(errores) *
                                                       static_cast<std::uint32_t>(dificultad) +
                                                   static_cast<std::uint32_t>(aciertos));
    // 3 hits and 3 errors at difficulty -1 give 3 x -1 + 3 = 0.
    if (divisor == 0) return actual;
    // The cast to double keeps the fraction: 8 hits and 2 errors at difficulty 3 give 8 / 14 x 10,
    // about 5.71.
    return static_cast<float>(static_cast<double>(aciertos) / divisor * 10.0);
}

Color colorpuntuacion(const std::string& texto, Color colorbien, Color colormal) {
    // Bytes are compared from the left, so "4,99" is below "5", but so is "10", because '1' sorts
    // before '5'; hence the exception.
    return texto < "5" && texto != "10" ? colormal : colorbien;
}

Estadisticas::Estadisticas(SessionState& estado, VistaEstadisticas& vista) : estado_(estado), vista_(vista) {}

void Estadisticas::actualizarestadisticas() {
    vista_.ponercolor(Figura::egaciertos, estado_.colorbien);
    vista_.ponertexto(Figura::egaciertos, std::to_string(estado_.gaciertos));
    vista_.ponercolor(Figura::egerrores, estado_.colormal);
    vista_.ponertexto(Figura::egerrores, std::to_string(estado_.gerrores));
    const std::string gpuntuacion = textocifra(estado_.gpuntuacion);
    vista_.ponertexto(Figura::egpuntuacion, gpuntuacion);
    vista_.ponertexto(Figura::egpulsaciones, textocifra(estado_.gpulsaciones));

    vista_.ponercolor(Figura::eaaciertos, estado_.colorbien);
    vista_.ponertexto(Figura::eaaciertos, std::to_string(estado_.aciertos));
    vista_.ponercolor(Figura::eaerrores, estado_.colormal);
    vista_.ponertexto(Figura::eaerrores, std::to_string(estado_.errores));
    vista_.ponertexto(Figura::eapulsaciones, textoreal(estado_.pulsaciones));

    // The old score goes in as the last argument because it is the result when there is no hit
    // yet.
    estado_.puntuacion =
        calcularpuntuacion(estado_.aciertos, estado_.errores, estado_.dificultad, estado_.puntuacion);
    const std::string puntuacion = textocifra(estado_.puntuacion);
    vista_.ponertexto(Figura::eapuntuacion, puntuacion);

    vista_.ponercolor(Figura::eapuntuacion, colorpuntuacion(puntuacion, estado_.colorbien, estado_.colormal));
    vista_.ponercolor(Figura::egpuntuacion,
                      colorpuntuacion(gpuntuacion, estado_.colorbien, estado_.colormal));
}

void Estadisticas::Timer1Timer() {
    // Returning before the increment stops the exercise's clock during a game, and keeps this tick
    // from writing over the dashes set by borraractuales.
    if (estado_.modojuego) return;
    ++estado_.segundos;
    // segundos is at least 1 here, so the division is always defined.
    estado_.pulsaciones = static_cast<float>((estado_.aciertos + estado_.errores) / estado_.segundos);
    actualizarestadisticas();
}

void Estadisticas::borraractuales() {
    constexpr Color negro = rgb(0, 0, 0);
    for (Figura figura :
         {Figura::eaaciertos, Figura::eaerrores, Figura::eapuntuacion, Figura::eapulsaciones}) {
        vista_.ponercolor(figura, negro);
        vista_.ponertexto(figura, "-");
    }
}
