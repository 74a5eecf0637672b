// A teacher's "Aula" menu: what its report item does with the teacher's classes, and the folder
// only the user can read where the page goes.
#include "app/aulaprofesor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "comun/carpetatemporal.h"
#include "texto/texto1252.h"

namespace {

// The reading counts first and the number of classes second: a failed reading or an empty list
// ends in a message, one class gives `una`, and three give `elegir`.
TEST(AulaProfesor, planinforme) {
    struct Caso {
        Resultado<EstadoAula> leidas;
        std::vector<std::string> clases;
        PasoInforme paso;
        std::string mensaje;  // its start
    };
    const Caso casos[] = {
        {{EstadoAula::fallido, "No se pudo hablar"}, {}, PasoInforme::aviso, "No se pudo hablar"},
        {{EstadoAula::hecho, {}}, {}, PasoInforme::aviso, a1252("No tienes ninguna clase a tu cargo.")},
        {{EstadoAula::hecho, {}}, {"1º A"}, PasoInforme::una, ""},
        {{EstadoAula::hecho, {}}, {"1º A", "2º B", "3º C"}, PasoInforme::elegir, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.clases.size());
        const auto plan = planinforme(caso.leidas, caso.clases);
        EXPECT_EQ(plan.paso, caso.paso);
        EXPECT_EQ(plan.clases, plan.paso == PasoInforme::aviso ? std::vector<std::string>{} : caso.clases);
        // An expected empty text matches any start, so this check proves nothing for the last two
        // cases; the next one makes sure that their message is really empty.
        EXPECT_TRUE(plan.mensaje.starts_with(caso.mensaje)) << plan.mensaje;
        EXPECT_EQ(plan.mensaje.empty(), caso.mensaje.empty());
    }
}

// lstat looks at the path itself, so a link would show its own mode and not its target's. The mask
// keeps the sticky and set-id bits too, and a path that cannot be examined gives 0.
unsigned modo(const std::string& ruta) {
    struct stat datos {};
    return ::lstat(ruta.c_str(), &datos) == 0 ? datos.st_mode & 07777 : 0;
}

// The environment's folder is taken when its path is absolute and it is a real folder with mode
// 0700. Otherwise the choice falls to the user's own folder under tmp, made if absent; one already
// there must pass the same test, and there is no third choice after it.
TEST(AulaProfesor, carpetaprivada) {
    namespace fs = std::filesystem;
    CarpetaTemporal carpeta;
    const std::string runtime = carpeta.fichero("runtime"), tmp = carpeta.fichero("tmp");
    const std::string propia = tmp + "/teclario-" + std::to_string(::geteuid());
    struct Caso {
        const char* que;
        std::function<void()> preparar;  // runtime and tmp/ made 0700 and 1777 before each
        const char* runtimedado;         // XDG_RUNTIME_DIR
        std::optional<std::string> elegida;
    };
    const Caso casos[] = {
        {"la del entorno", [] {}, runtime.c_str(), runtime},
        {"sin entorno, una nueva", [] {}, nullptr, propia},
        {"una ruta relativa", [] {}, "runtime", propia},
        {"la del entorno abierta a otros", [&] { fs::permissions(runtime, fs::perms(0755)); },
         runtime.c_str(), propia},
        {"la del entorno es un enlace",
         [&] {
             // The link's target is still a 0700 folder, so being a link is the one reason left to
             // pass it over.
             fs::rename(runtime, runtime + "-de-verdad");
             fs::create_directory_symlink(runtime + "-de-verdad", runtime);
         },
         runtime.c_str(), propia},
        {"la propia ya estaba",
         [&] { fs::create_directory(propia), fs::permissions(propia, fs::perms(0700)); }, nullptr, propia},
        {"la propia abierta a otros",
         [&] { fs::create_directory(propia), fs::permissions(propia, fs::perms(0755)); }, nullptr,
         std::nullopt},
        {"la propia es un enlace",
         [&] {
             fs::create_directory(tmp + "/otra", tmp), fs::permissions(tmp + "/otra", fs::perms(0700));
             fs::create_directory_symlink(tmp + "/otra", propia);
         },
         nullptr, std::nullopt},
        {"la propia es un fichero",
         [&] { carpeta.escribir("tmp/teclario-" + std::to_string(::geteuid()), "x"); }, nullptr,
         std::nullopt},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        // Each case starts from nothing. Removing a link leaves its target in place, so the
        // renamed folder has to be removed by its own name.
        for (const auto& r : {runtime, runtime + "-de-verdad", tmp}) fs::remove_all(r);
        fs::create_directory(runtime), fs::permissions(runtime, fs::perms(0700));
        // The modes are set apart from the creation, which the umask would narrow. 01777 is what a
        // shared temporary folder usually has.
        fs::create_directory(tmp), fs::permissions(tmp, fs::perms(01777));
        caso.preparar();
        EXPECT_EQ(carpetaprivada(caso.runtimedado, tmp), caso.elegida);
        if (caso.elegida) {
            EXPECT_EQ(modo(*caso.elegida), 0700u);
        }
    }
}

}  // namespace
