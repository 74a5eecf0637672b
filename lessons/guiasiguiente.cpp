/*
 * Works out the key, finger and modifier of the next stroke and passes them to the keyboard,
 * finger and text views. The public calls store their piece of state and leave the drawing to
 * pintar, which derives all marks afresh from that state, so switching the guide on, bringing the
 * text into view and setting the character may come in any order.
 */
#include "lessons/guiasiguiente.h"

namespace {

Rectangulo cajadedo(Dedo dedo) {
    const Punto esquina = esquinadedo(dedo);
    return {esquina.left, esquina.top, esquina.left + anchocajadedo, esquina.top + altocajadedo};
}

bool igual(const std::optional<Rectangulo>& a, const std::optional<Rectangulo>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Two empty places count as equal; the edges are read only once both are known to hold a
    // rectangle.
    return !a || (a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom);
}

// Redraws only what changed: most keystrokes move the marks, but a repeated call must cost nothing.
void cambiar(VistaSiguiente& vista, MarcasSiguiente& actuales, const MarcasSiguiente& nuevas) {
    if (igual(actuales.tecla, nuevas.tecla) && igual(actuales.modificador, nuevas.modificador)) return;
    actuales = nuevas;
    vista.marcarsiguiente(actuales);
}

}  // namespace

GuiaSiguiente::GuiaSiguiente(VistaSiguiente& teclado, VistaSiguiente& dedos, VistaCajaSiguiente& texto)
    : teclado_(teclado), dedos_(dedos), texto_(texto) {}

void GuiaSiguiente::activar(bool activa) {
    activa_ = activa;
    pintar();
}

void GuiaSiguiente::avista(bool textoavista) {
    avista_ = textoavista;
    pintar();
}

void GuiaSiguiente::seguir(char siguiente, char previo) {
    secuencia_ = siguiente == 0 ? Secuencia{} : secuenciade(siguiente, previo);
    golpe_ = 0;
    haysiguiente_ = siguiente != 0;
    pintar();
}

void GuiaSiguiente::avanzarcon(std::uint16_t vk) {
    // For "á" the accent's key moves golpe_ from 0 to 1; its release then finds 1 + 1 < 2 false
    // and changes nothing. Characters of one stroke never pass this test.
    if (golpe_ + 1 < secuencia_.cuantos && vk == secuencia_.golpes[golpe_].vk) {
        ++golpe_;
        pintar();
    }
}

void GuiaSiguiente::pintar() {
    // Both start empty, so whatever is not filled in below gets hidden. A key without a rectangle
    // still has its finger marked.
    MarcasSiguiente teclado, dedos;
    if (activa_ && avista_ && golpe_ < secuencia_.cuantos) {
        const Golpe& golpe = secuencia_.golpes[golpe_];
        teclado.tecla = rectangulotecla(golpe.vk);
        dedos.tecla = cajadedo(golpe.dedo);
        if (golpe.modificador != Modificador::ninguno) {
            const Golpe modificador = golpemodificador(golpe.modificador);
            teclado.modificador = rectangulotecla(modificador.vk);
            dedos.modificador = cajadedo(modificador.dedo);
        }
    }
    cambiar(teclado_, enteclado_, teclado);
    cambiar(dedos_, endedos_, dedos);
    // Any character left to type has its box, one with no key on the keyboard too.
    const bool caja = activa_ && avista_ && haysiguiente_;
    if (caja != encaja_) {
        encaja_ = caja;
        texto_.marcarcaracter(caja);
    }
}
