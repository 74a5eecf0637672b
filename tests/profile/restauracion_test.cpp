// Restoring a backup merges the learner's profile into the store; anything else is refused and the
// store is left exactly as it was.
#include <gtest/gtest.h>

#include "profile/practica.h"
#include "profile/rutas.h"

namespace {

// On another machine Ana starts afresh under another password; the backup brings back every figure,
// her password there stands, and the same backup restored again adds nothing.
TEST(Restauracion, enunalmacennuevodalasmismascifras) {
    Practica origen("Ana", "clave");
    const std::string copia = copiadeana(origen);
    Practica destino("ana", "otra");

    const auto r = destino.restaurar(copia);
    ASSERT_EQ(r.estado, Restauracion::restaurada) << r.mensaje;
    EXPECT_EQ(r.mensaje, a1252("Se ha restaurado la copia de seguridad: 4 intentos nuevos."));
    EXPECT_EQ(destino.cifras(), origen.cifras());
    EXPECT_EQ(destino.estado.colorpanel, rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(destino.estado.leccion, 3);
    EXPECT_EQ(destino.menu.sonidos.back(), 2);
    EXPECT_EQ(destino.perfil.leerperfil("ana", "clave", destino.menu).estado, Acceso::rechazado);
    EXPECT_EQ(destino.perfil.leerperfil("ana", "otra", destino.menu).estado, Acceso::dentro);

    const std::string antes = destino.cifras();
    const auto otravez = destino.restaurar(copia);
    ASSERT_EQ(otravez.estado, Restauracion::restaurada) << otravez.mensaje;
    EXPECT_EQ(otravez.mensaje, a1252("Se ha restaurado la copia de seguridad: 0 intentos nuevos."));
    EXPECT_EQ(destino.cifras(), antes);
    EXPECT_EQ(consultar(destino.fichero, "SELECT count(*) FROM intentos"), "4");
}

// A backup made before the attempts carried their per-key figures still restores its attempts.
TEST(Restauracion, unacopiasincifrasenlosintentossirve) {
    Practica origen("ana", "clave");
    const std::string copia = copiadeana(origen);
    modificar(copia,
              "CREATE TEMP TABLE viejos AS SELECT usuario, leccion, inicio, segundos, aciertos, errores, "
              "pulsaciones, puntuacion, dificultad FROM intentos; DROP TABLE intentos; " +
                  historiasincifras + "; INSERT INTO intentos SELECT * FROM viejos");
    ASSERT_EQ(consultar(copia, "SELECT count(*) FROM pragma_table_info('intentos') WHERE name = 'cifras'"),
              "0");
    Practica destino("ana", "otra");

    const auto r = destino.restaurar(copia);
    ASSERT_EQ(r.estado, Restauracion::restaurada) << r.mensaje;
    EXPECT_EQ(r.mensaje, a1252("Se ha restaurado la copia de seguridad: 4 intentos nuevos."));
    EXPECT_EQ(destino.perfil.leerintentos().estado, origen.perfil.leerintentos().estado);
    EXPECT_EQ(destino.perfil.leerteclas().estado.intentos('a'), 0u);  // the figures went with the column
}

// An old backup restored where Ana has practised since: her attempts are joined, and a lesson's
// result is the backup's only where the store has no attempt of that lesson as late; likewise her
// preferences.
TEST(Restauracion, loquesepracticodespuesnosepierde) {
    Practica e("ana", "clave");
    const std::string copia = copiadeana(e);
    e.practicar(2, 77);
    e.estado.colorpanel = rgb(1, 2, 3);
    e.perfil.guardarpreferencias();
    modificar(e.fichero, "DELETE FROM intentos WHERE leccion = 1");
    {
        ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::escritura);
        e.almacen.OpenKey(rutaleccion("ana", 1), false);
        e.almacen.WriteInteger("aciertos", 5);
        t.confirmar();
    }

    ASSERT_EQ(e.restaurar(copia).estado, Restauracion::restaurada);
    EXPECT_EQ(e.aciertosde(1), 120);
    EXPECT_EQ(e.aciertosde(2), 77);
    EXPECT_EQ(e.estado.colorpanel, rgb(1, 2, 3));
    EXPECT_EQ(e.perfil.leerintentos().estado.size(), 5u);
}

// Where the store's latest attempt is exactly as late as the backup's, what the store holds stands.
TEST(Restauracion, aigualdetiempoganaelalmacen) {
    Practica e("ana", "clave");
    const std::string copia = copiadeana(e);
    {
        ProfileStore::Transaccion t(e.almacen, ProfileStore::Transaccion::escritura);
        e.almacen.OpenKey(rutaleccion("ana", 1), false);
        e.almacen.WriteInteger("aciertos", 5);
        e.almacen.OpenKey(rutausuario("ana"), false);
        e.almacen.WriteInteger("sonido", 0);
        t.confirmar();
    }
    ASSERT_EQ(e.restaurar(copia).estado, Restauracion::restaurada);
    EXPECT_EQ(e.aciertosde(1), 5);
    EXPECT_EQ(e.menu.sonidos.back(), 0);
}

// Refused with a message that says why, and the store's folder is left exactly as it was.
TEST(Restauracion, loquenoesunacopiasuyaserechaza) {
    Practica luis("luis", "clave");
    luis.practicar(4, 50);
    const std::string copialuis = luis.copiar();
    Practica ana("ana", "clave");
    const std::string sana = copiadeana(ana);
    CarpetaTemporal ficheros;
    const auto copiade = [&](const char* nombre, const std::function<void(const std::string&)>& cambio) {
        const std::string ruta = ficheros.escribir(nombre, contenido(sana));
        cambio(ruta);
        return ruta;
    };
    const auto sobrescribir = [](std::size_t desde, std::size_t cuantos) {
        return [=](const std::string& ruta) {
            std::string bytes = contenido(ruta);
            bytes.replace(desde, cuantos, std::string(cuantos, 'x'));
            poner(ruta, bytes);
        };
    };
    const std::string ajena = a1252(": no es una copia de seguridad de perfiles de este programa");
    const std::string danada = a1252(": el archivo está dañado");
    struct Caso {
        const char* nombre;
        std::string ruta;
        std::string porque;
    };
    const Caso casos[] = {
        {"another user's", copialuis, a1252(": la copia es del perfil de \"luis\", no del de \"ana\"")},
        {"a page overwritten", copiade("pagina.sqlite3", sobrescribir(4096, 300)), danada},
        {"cut short",
         copiade("corta.sqlite3",
                 [](const std::string& ruta) { poner(ruta, contenido(ruta).substr(0, 5000)); }),
         danada},
        {"header overwritten", copiade("cabecera.sqlite3", sobrescribir(0, 16)), ajena},
        {"without the mark",
         copiade("sinmarca.sqlite3",
                 [](const std::string& ruta) { modificar(ruta, "PRAGMA application_id = 0"); }),
         ajena},
        {"another program's database",
         copiade("otra.sqlite3",
                 [](const std::string& ruta) {
                     poner(ruta, "");
                     modificar(ruta, "CREATE TABLE notas (texto TEXT)");
                 }),
         ajena},
        {"a text file", ficheros.escribir("notas.txt", "Lección 1: asdf ñlkj\n"), ajena},
        {"missing", ficheros.fichero("no-existe.sqlite3"),
         a1252(": no se puede abrir (permiso denegado o ruta no válida)")},
    };
    Practica e("ana", "clave");
    e.practicar(3, 60);
    for (const auto& c : casos) {
        const auto antes = foto(e.carpeta.ruta());
        const auto r = e.restaurar(c.ruta);
        EXPECT_NE(r.estado, Restauracion::restaurada) << c.nombre;
        EXPECT_EQ(r.mensaje, a1252("No se puede restaurar \"") + a1252(c.ruta) + "\"" + c.porque +
                                 a1252(". No se ha cambiado nada."))
            << c.nombre;
        EXPECT_EQ(foto(e.carpeta.ruta()), antes) << c.nombre;
    }
}

}  // namespace
