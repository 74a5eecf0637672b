/*
 * Decides which accessible interface Qt gets for the exercise memo and for labels marked as
 * figures, and sends the notices that a figure has changed. hacercifra leaves the caption in a
 * dynamic property of the label; the factory picks AccesibleCifra when that property is there, and
 * the interface takes its name from it. A label must therefore be marked before Qt first asks for
 * its interface, because Qt caches the one it gets.
 */
#include "app/ventanas/accesibles.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollBar>

#include "app/ventanas/accesiblememo.h"
#include "app/ventanas/memoejercicio.h"

namespace {

const char* const propiedadcifra = "teclario_cifra";

QString cifrade(const QLabel& label) {
    const QString texto = label.text();
    // In "Aciertos : 312" the last colon is at 9, so mid(10) is " 312", trimmed to "312". A text
    // without a colon is returned whole.
    const qsizetype dospuntos = texto.lastIndexOf(u':');
    return dospuntos < 0 ? texto : texto.mid(dospuntos + 1).trimmed();
}

// A figure: a read-only text of one line, named by its caption.
class AccesibleCifra : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccesibleCifra(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText, label->property(propiedadcifra).toString()) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString text(QAccessible::Text cual) const override {
        if (cual == QAccessible::Value) return cifra();
        return QAccessibleWidget::text(cual);
    }

    void selection(int, int* inicio, int* fin) const override { *inicio = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int inicio, int fin) const override { return cifra().mid(inicio, fin - inicio); }
    int characterCount() const override { return static_cast<int>(cifra().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole figure is a single run without attributes: 0 to 3 for "312".
    QString attributes(int, int* inicio, int* fin) const override {
        *inicio = 0;
        *fin = characterCount();
        return {};
    }

  private:
    // Read from the label at each call, so the interface follows its text without being told.
    QString cifra() const { return cifrade(*static_cast<const QLabel*>(object())); }
};

// Qt asks with the object's class name and then with those of its base classes, so a null answer
// lets the search go on to Qt's own interfaces. Qt owns the interface returned.
QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
    if (clase == QLatin1String("MemoEjercicio"))
        return new AccesibleMemo(static_cast<MemoEjercicio*>(objeto));
    if (clase == QLatin1String("QLabel") && objeto->property(propiedadcifra).isValid())
        return new AccesibleCifra(static_cast<QLabel*>(objeto));
    return nullptr;
}

}  // namespace

void nombrarbarras(QAbstractScrollArea& caja) {
    caja.verticalScrollBar()->setAccessibleName(QStringLiteral("Desplazamiento vertical"));
    caja.horizontalScrollBar()->setAccessibleName(QStringLiteral("Desplazamiento horizontal"));
}

void instalaraccesibles() {
    QAccessible::installFactory(fabrica);
}

void hacercifra(QLabel& label, const char* nombre) {
    label.setProperty(propiedadcifra, QString::fromUtf8(nombre));
}

// Call it once the label has its new text. `antes` is sent as it comes while the new text goes
// through cifrade, so it must be the bare figure, without its caption, for the two to match.
void avisarcifra(QLabel& label, const QString& antes) {
    QAccessibleTextUpdateEvent cambio(&label, 0, antes, cifrade(label));
    QAccessible::updateAccessibility(&cambio);
}
