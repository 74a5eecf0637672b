#pragma once

#include <QAccessibleWidget>
#include <cstdint>

class MemoEjercicio;

// The exercise text as a screen reader sees it: a read-only text whose caret is the character to
// type next. Each character carries its judgement as attributes: a judged one is underlined, an error
// is "invalid:spelling" as a misspelt word is, and right after a wrong key the text's description says which
// character was expected, so the error is said once.
class AccesibleMemo : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccesibleMemo(MemoEjercicio* memo);

    QAccessible::State state() const override;
    QString text(QAccessible::Text cual) const override;
    void* interface_cast(QAccessible::InterfaceType tipo) override;

    void selection(int indice, int* inicio, int* fin) const override;
    int selectionCount() const override;
    void addSelection(int inicio, int fin) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inicio, int fin) override;
    int cursorPosition() const override;
    void setCursorPosition(int posicion) override;
    QString text(int inicio, int fin) const override;
    int characterCount() const override;
    QRect characterRect(int posicion) const override;
    int offsetAtPoint(const QPoint& punto) const override;
    void scrollToSubstring(int inicio, int fin) override;
    QString attributes(int posicion, int* inicio, int* fin) const override;

  private:
    MemoEjercicio* memo() const;
};

// Tells a running screen reader that character i has just been judged: its attributes changed and
// the caret moved on; after an error, the description that names the expected character.
void avisarjuicio(MemoEjercicio& memo, std::int32_t indice);
