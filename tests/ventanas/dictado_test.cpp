// The dictation through the desktop's real speech service: a private speech-dispatcher whose log
// holds every text a client sent. A service
// that is missing or never answers leaves the keystroke alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ventanas/locutormodulo.h"
#include "lessons/dictado.h"
#include "tests/comun/carpetatemporal.h"
#include "texto/texto1252.h"

namespace {

constexpr int plazo = 60000;  // ms: only a broken run waits this long

// speech-dispatcher on a socket of its own, with its own configuration: a generic output module
// that makes no sound, and libao's null device in place of a sound card.
class ServicioVoz {
  public:
    ServicioVoz() {
        for (const char* carpeta : {"conf/modules", "casa"})
            std::filesystem::create_directories(carpeta_.fichero(carpeta));
        carpeta_.escribir("conf/speechd.conf",
                          "LogLevel 5\n"
                          "LogDir \"" +
                              carpeta_.ruta() +
                              "\"\n"
                              "AudioOutputMethod \"libao\"\n"
                              "AddModule \"escriba\" \"sd_generic\" \"escriba.conf\"\n"
                              "DefaultModule escriba\n"
                              "DefaultLanguage \"en\"\n");
        carpeta_.escribir("conf/modules/escriba.conf",
                          "GenericExecuteSynth \"true\"\n"
                          "AddVoice \"es\" \"MALE1\" \"es\"\n"
                          "AddVoice \"en\" \"MALE1\" \"en\"\n");
        carpeta_.escribir("casa/.libao", "default_driver=null\n");
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("HOME", QString::fromStdString(carpeta_.fichero("casa")));
        proceso_.setProcessEnvironment(entorno);
        proceso_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso_.start("speech-dispatcher",
                       {"-s", "-t", "0", "-c", "unix_socket", "-S", QString::fromStdString(socket()), "-C",
                        QString::fromStdString(carpeta_.fichero("conf")), "-P",
                        QString::fromStdString(carpeta_.fichero("pid"))});
    }
    ~ServicioVoz() {
        proceso_.terminate();
        proceso_.waitForFinished(plazo);
    }

    bool listo() {
        return proceso_.waitForStarted(plazo) &&
               QTest::qWaitFor([&] { return QFile::exists(QString::fromStdString(socket())); }, plazo);
    }
    std::string socket() const { return carpeta_.fichero("speechd.sock"); }

    // Every text the service took from a client, in order (UTF-8).
    std::vector<std::string> recibidos() const { return lineas("Queueing message \\|(.*)\\| with priority"); }
    // The languages the clients asked for.
    std::vector<std::string> idiomas() const { return lineas("SET SELF LANGUAGE (\\S+)"); }

  private:
    std::vector<std::string> lineas(const char* patron) const {
        QFile registro(QString::fromStdString(carpeta_.fichero("speech-dispatcher.log")));
        std::vector<std::string> halladas;
        if (!registro.open(QIODevice::ReadOnly)) return halladas;
        const QRegularExpression expresion(QString::fromLatin1(patron));
        for (const QByteArray& linea : registro.readAll().split('\n'))
            if (const auto m = expresion.match(QString::fromUtf8(linea)); m.hasMatch())
                halladas.push_back(m.captured(1).toStdString());
        return halladas;
    }

    CarpetaTemporal carpeta_;
    QProcess proceso_;
};

void usarservicio(const std::string& socket) {
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
}

TEST(DictadoVoz, elserviciorecibeeltextoporpalabrasenespanol) {
    ServicioVoz servicio;
    ASSERT_TRUE(servicio.listo());
    usarservicio(servicio.socket());
    LocutorModulo locutor;
    Dictado dictado(locutor);
    dictado.activar(true);
    ASSERT_TRUE(locutor.preparado());

    // What each step says, waited for before the next: a newer text would cut an older one short.
    struct Paso {
        int indice;  // -1: the text is put in place
        Juzgado juzgado;
        const char* dicho;  // nothing said: empty
    };
    const Paso pasos[] = {
        {-1, Juzgado::acierto, "abrir interrogación Qué"},
        {0, Juzgado::acierto, ""},
        {1, Juzgado::error, "cu mayúscula"},
        {2, Juzgado::acierto, ""},
        {3, Juzgado::acierto, ""},
        {4, Juzgado::acierto, "tal coma"},
        {5, Juzgado::acierto, ""},
        {6, Juzgado::acierto, ""},
        {7, Juzgado::acierto, ""},
        {8, Juzgado::error, "coma"},
        {9, Juzgado::error, "espacio. Ñandú cerrar interrogación"},
        {10, Juzgado::error, "eñe mayúscula"},
        {11, Juzgado::acierto, ""},
        {12, Juzgado::acierto, ""},
        {13, Juzgado::acierto, ""},
        {14, Juzgado::error, "u con tilde"},
        {15, Juzgado::acierto, "fin del texto"},
    };
    std::vector<std::string> esperados;
    for (const Paso& p : pasos) {
        if (p.indice < 0)
            dictado.textopuesto(a1252("¿Qué tal, Ñandú?"));
        else
            dictado.tecleado(p.indice, p.juzgado);
        if (*p.dicho == 0) continue;
        esperados.push_back(p.dicho);
        ASSERT_TRUE(QTest::qWaitFor([&] { return servicio.recibidos().size() >= esperados.size(); }, plazo))
            << p.dicho;
    }
    EXPECT_EQ(servicio.recibidos(), esperados);
    EXPECT_EQ(servicio.idiomas(), std::vector<std::string>{"es"});
}

// A service that takes the connection and never answers: the voice's thread waits on it, the
// dictation does not, and closing the voice does not either.
TEST(DictadoVoz, unservicioquenocontestanodetienelatecla) {
    CarpetaTemporal carpeta;
    QLocalServer mudo;
    ASSERT_TRUE(mudo.listen(QString::fromStdString(carpeta.fichero("mudo.sock"))));
    usarservicio(carpeta.fichero("mudo.sock"));
    {
        LocutorModulo locutor;
        Dictado dictado(locutor);
        dictado.activar(true);
        dictado.textopuesto("hola mundo");
        ASSERT_TRUE(QTest::qWaitFor([&] { return mudo.hasPendingConnections(); }, plazo));
        for (int i = 0; i < 10; ++i) dictado.tecleado(i, Juzgado::error);
    }
}

// No service where the address points: nothing is said, nothing fails, and the voice closes.
TEST(DictadoVoz, sinservicionosedicenada) {
    CarpetaTemporal carpeta;
    usarservicio(carpeta.fichero("ninguno.sock"));
    LocutorModulo locutor;
    Dictado dictado(locutor);
    dictado.activar(true);
    dictado.textopuesto("hola mundo");
    for (int i = 0; i < 10; ++i) dictado.tecleado(i, Juzgado::error);
}

}  // namespace
