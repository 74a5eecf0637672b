/*
 * Turns Qt key and input method events into the KeyDown, KeyPress and KeyUp calls of a receptor. A
 * press yields a key code and shift set first, then the characters of its text; a release yields
 * only the code and set. Committed input method text arrives as characters alone, with no key
 * around them.
 */
#include "app/ventanas/teclasqt.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "app/ventanas/textoqt.h"
#include "lessons/puertosmotor.h"
#include "lessons/teclasxkb.h"

namespace {

constexpr std::uint16_t vkdesconocida = 255;  // no key of the table has it

// Without a scan code (no X server, or a synthetic event) only Qt's key is known.
std::uint16_t desdeteclaqt(int tecla) {
    // Qt numbers these keys by their ASCII codes, so Key_A is already 65.
    if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9))
        return static_cast<std::uint16_t>(tecla);
    switch (tecla) {
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Ntilde:
            return 192;
        case Qt::Key_Ccedilla:
            return 191;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Right:
            return 39;
        default:
            return vkdesconocida;
    }
}

}  // namespace

std::string caracteres1252(const QString& texto) {
    return desdeqt(texto, teclaajena);
}

std::string caracterestecleados(const QKeyEvent& evento) {
    // With vk 0 the set holds only the modifiers Qt reports; when tecleacaracter() refuses it, the
    // event's text is dropped.
    if (!tecleacaracter(conjuntoshift(evento, 0))) return {};
    return caracteres1252(evento.text());
}

std::uint16_t codigovirtual(const QKeyEvent& evento) {
    // A scan code decides alone: one that vkdesdexkb() doesn't know gives 255, without falling
    // back on Qt's key.
    if (evento.nativeScanCode() != 0) return vkdesdexkb(evento.nativeScanCode()).value_or(vkdesconocida);
    return desdeteclaqt(evento.key());
}

std::uint8_t conjuntoshift(const QKeyEvent& evento, std::uint16_t vk) {
    const Qt::KeyboardModifiers modificadores = evento.modifiers();
    std::uint8_t shift = 0;
    // The Shift key itself counts as Shift, on press and release alike, whatever the modifiers
    // say.
    if (modificadores & Qt::ShiftModifier || vk == 16) shift |= ssShift;
    if (modificadores & Qt::AltModifier) shift |= ssAlt;
    if (modificadores & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}

void repartirpulsacion(const QKeyEvent& evento, ReceptorTeclas& receptor) {
    std::uint16_t vk = codigovirtual(evento);
    receptor.KeyDown(vk, conjuntoshift(evento, vk));
    for (char c : caracterestecleados(evento)) receptor.KeyPress(c);
}

void repartirliberacion(const QKeyEvent& evento, ReceptorTeclas& receptor) {
    // A held key can repeat as release and press pairs. Repeated presses still pass, so the
    // receptor sees several KeyDown calls but one KeyUp, at the real release.
    if (evento.isAutoRepeat()) return;
    std::uint16_t vk = codigovirtual(evento);
    receptor.KeyUp(vk, conjuntoshift(evento, vk));
}

void repartircomposicion(const QInputMethodEvent& evento, ReceptorTeclas& receptor) {
    for (char c : caracteres1252(evento.commitString())) receptor.KeyPress(c);
}
