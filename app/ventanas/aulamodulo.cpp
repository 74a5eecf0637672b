/*
 * Finds the classroom's entry points in a module by name and turns a failed lookup into an
 * exception with a message for the user. The profile opener is looked up at once but called later,
 * from the function handed back; the schema creation is looked up and run in one go, and its
 * result returned.
 */
#include "app/ventanas/aulamodulo.h"

#include <QCoreApplication>
#include <QDir>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ventanas/modulo.h"
#include "aula/moduloaula.h"

namespace {

template <class Entrada>
Entrada exigir(Entrada entrada, const char* modulo) {
    if (entrada) return entrada;
    // Worked out for the message alone: a program in /opt/x/bin names /opt/x/lib/teclario.
    const QString carpeta =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/teclario"));
    throw std::runtime_error(
        "Hay un aula configurada, pero falta el módulo que la usa: " + std::string(modulo) + ".so (en " +
        carpeta.toStdString() + ").\nSin él no se puede entrar en el aula. Avise al administrador del aula.");
}

}  // namespace

AbrirPerfilServidor abrirperfilaula(std::optional<ConfiguracionAula> config, Papel papel,
                                    const char* modulo) {
    if (!config) return {};
    // Looked up here and not inside the lambda, so that a missing module throws before any session
    // tries to open a profile.
    const auto abrir = exigir(ENTRADAMODULO(modulo, teclario_abrirperfilaula), modulo);
    return [abrir, papel, config = std::move(*config)](const std::string& rutabandeja, SessionState& estado,
                                                       CuentaTeclas* cuenta) {
        // The module returns a bare pointer, and the caller becomes its owner here.
        return std::unique_ptr<PerfilServidor>(abrir(config, rutabandeja, estado, cuenta, papel));
    };
}

int crearesquemaaula(const ConfiguracionAula& config, const char* rol, std::istream& entrada,
                     std::ostream& salida, std::ostream& errores, const char* modulo) {
    return exigir(ENTRADAMODULO(modulo, teclario_crearesquema), modulo)(config, rol, entrada, salida,
                                                                        errores);
}
