#include "app/ventanas/reproductorqt.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>
#include <vector>

namespace {

using CrearEfectos = ReproductorClips* (*)(const char* const*, int);

// Beside the program in the build tree; under lib/teclario once installed.
QStringList lugaresdelmodulo() {
    const QString aqui = QCoreApplication::applicationDirPath();
    return {QStringLiteral(TECLARIO_MODULO_SONIDO), aqui + QStringLiteral("/../lib/teclario/teclario_sonido"),
            aqui + QStringLiteral("/teclario_sonido")};
}

}  // namespace

ReproductorQt::ReproductorQt() = default;
ReproductorQt::~ReproductorQt() = default;

void ReproductorQt::preparar() {
    if (pedido_) return;
    pedido_ = true;
    QTimer::singleShot(0, this, &ReproductorQt::cargar);
}

void ReproductorQt::cargar() {
    for (const QString& lugar : lugaresdelmodulo()) {
        QLibrary modulo(lugar);
        const auto crear = reinterpret_cast<CrearEfectos>(modulo.resolve("teclario_crearefectos"));
        if (!crear) continue;
        std::vector<const char*> nombres;
        std::vector<std::string> copias(nombresclips().begin(), nombresclips().end());
        for (const std::string& nombre : copias) nombres.push_back(nombre.c_str());
        efectos_.reset(crear(nombres.data(), static_cast<int>(nombres.size())));
        return;
    }
}

void ReproductorQt::reproducir(std::string_view clip) {
    emit pedido(QString::fromLatin1(clip.data(), static_cast<qsizetype>(clip.size())));
    if (efectos_) efectos_->reproducir(clip);
}
