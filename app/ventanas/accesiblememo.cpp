/*
 * Presents the exercise memo to assistive technology as read-only, multi-line text, answering each
 * query from the widget itself, so no copy of the text or of its judgements can go stale here. The
 * insertion point serves as the caret, and the character just before it decides the description.
 * Equal neighbouring judgements are reported as one run of attributes. avisarjuicio works the
 * other way round: it announces changes whose details are then read through these methods, so the
 * memo must already hold the new judgement and insertion point when it is called.
 */
#include "app/ventanas/accesiblememo.h"

#include "app/ventanas/memoejercicio.h"
#include "app/ventanas/textoqt.h"
#include "lessons/nombrescaracteres.h"
#include "texto/texto1252.h"

namespace {

// In the names Qt hands on to AT-SPI (those of IAccessible2), with one of our own for the judgement.
QString atributos(const std::optional<Juzgado>& juicio) {
    if (!juicio) return QStringLiteral("juicio:pendiente;");
    const QString subrayado = QStringLiteral("text-underline-style:solid;text-underline-type:single;");
    if (*juicio == Juzgado::acierto) return QStringLiteral("juicio:acierto;") + subrayado;
    return QStringLiteral("juicio:error;invalid:spelling;") + subrayado;
}

}  // namespace

AccesibleMemo::AccesibleMemo(MemoEjercicio* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText, QStringLiteral("Texto del ejercicio")) {}

MemoEjercicio* AccesibleMemo::memo() const {
    // The unchecked cast holds because the constructor takes nothing but a MemoEjercicio.
    return static_cast<MemoEjercicio*>(widget());
}

QAccessible::State AccesibleMemo::state() const {
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    estado.multiLine = true;
    estado.focusable = true;
    return estado;
}

QString AccesibleMemo::text(QAccessible::Text cual) const {
    if (cual == QAccessible::Value) return memo()->texto();
    if (cual == QAccessible::Description) {
        // With the insertion point at 5 the character looked at is 4; at 0, ultimo is -1 and the
        // description is empty. A pending character gives an empty one too, since an empty
        // optional compares unequal to Juzgado::error.
        const std::int32_t ultimo = memo()->puntoinsercion() - 1;
        if (ultimo < 0 || ultimo >= memo()->longitud() || memo()->juicio(ultimo) != Juzgado::error) return {};
        const char esperado = a1252desdeutf16(memo()->texto().mid(ultimo, 1).toStdU16String())[0];
        return aqt(a1252("Error: se esperaba ") + nombrecaracter(esperado));
    }
    return QAccessibleWidget::text(cual);
}

void* AccesibleMemo::interface_cast(QAccessible::InterfaceType tipo) {
    // The cast must be explicit: with two base classes the text interface lies at another address
    // than `this`, and a void* cannot be adjusted afterwards.
    if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
}

void AccesibleMemo::selection(int, int* inicio, int* fin) const {
    *inicio = *fin = 0;
}

int AccesibleMemo::selectionCount() const {
    return 0;
}

// The text cannot be selected nor its caret moved from outside: the caret is where typing goes on.
void AccesibleMemo::addSelection(int, int) {}
void AccesibleMemo::removeSelection(int) {}
void AccesibleMemo::setSelection(int, int, int) {}
void AccesibleMemo::setCursorPosition(int) {}

int AccesibleMemo::cursorPosition() const {
    return memo()->puntoinsercion();
}

QString AccesibleMemo::text(int inicio, int fin) const {
    // The range is half-open: inicio 2 and fin 5 give mid(2, 3), the characters 2, 3 and 4.
    return memo()->texto().mid(inicio, fin - inicio);
}

int AccesibleMemo::characterCount() const {
    return memo()->longitud();
}

QRect AccesibleMemo::characterRect(int posicion) const {
    // The position equal to the length, where the caret stands at the end of the text, has no
    // character and gets an empty rectangle as well.
    if (posicion < 0 || posicion >= memo()->longitud()) return {};
    const QRect envista = memo()->rectangulocaracter(posicion);
    return QRect(memo()->viewport()->mapToGlobal(envista.topLeft()), envista.size());
}

int AccesibleMemo::offsetAtPoint(const QPoint& punto) const {
    return memo()->indiceen(memo()->viewport()->mapFromGlobal(punto));
}

void AccesibleMemo::scrollToSubstring(int, int) {}

// The run of characters around `posicion` with the same judgement.
QString AccesibleMemo::attributes(int posicion, int* inicio, int* fin) const {
    const int largo = memo()->longitud();
    if (posicion < 0 || posicion >= largo) {
        *inicio = *fin = -1;
        return {};
    }
    const auto juicio = memo()->juicio(posicion);
    // Grows a half-open run both ways from posicion. With two hits, three errors and a pending
    // character, position 3 gives desde 2 and hasta 5. Pending neighbours join in the same way, as
    // two empty optionals are equal.
    int desde = posicion, hasta = posicion + 1;
    while (desde > 0 && memo()->juicio(desde - 1) == juicio) --desde;
    while (hasta < largo && memo()->juicio(hasta) == juicio) ++hasta;
    *inicio = desde;
    *fin = hasta;
    return atributos(juicio);
}

void avisarjuicio(MemoEjercicio& memo, std::int32_t indice) {
    QAccessibleTextCursorEvent caret(&memo, memo.puntoinsercion());
    QAccessible::updateAccessibility(&caret);
    QAccessibleEvent atributos(&memo, QAccessible::TextAttributeChanged);
    QAccessible::updateAccessibility(&atributos);
    // The description is worked out from the character before the insertion point, so this event
    // fits `indice` when the caret has just passed it: indice 7 with the caret at 8.
    if (memo.juicio(indice) == Juzgado::error) {
        QAccessibleEvent descripcion(&memo, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descripcion);
    }
}
