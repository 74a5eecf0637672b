/*
 * Tests the advertising banner: a local page shown from the start, and a page fetched over https
 * that replaces it when it arrives. The fetch tests use a server run by the test itself and wait
 * on events, never on fixed pauses. They check that the page is shown without scripts or pictures,
 * that a silent server changes nothing, and that a long page is cut.
 */
#include <QDir>
#include <QNetworkAccessManager>
#include <chrono>

#include "app/ajustes.h"
#include "app/ventanas/banner.h"
#include "app/ventanas/paginaestatica.h"
#include "app/ventanas/panel.h"
#include "comun/carpetatemporal.h"
#include "ventanas/abiertos.h"
#include "ventanas/entornoventanas.h"
#include "ventanas/servidorhttps.h"

namespace {

using BannerVentana = EntornoVentanas;

TEST_F(BannerVentana, paginalocalensusitio) {
    PaginaEstatica* web = Form2->web;
    EXPECT_EQ(web->geometry(), QRect(8, 8, 521, 73));
    EXPECT_EQ(web->toPlainText(), QStringLiteral("Programa ofrecido por \n" TECLARIO_WEB_AUTOR));
    // The view must not follow links itself, or a click would replace the banner; opening them is
    // left to the handler of its signal.
    EXPECT_FALSE(web->openLinks());
    const QImage imagen = web->viewport()->grab().toImage();
    // A point near the corner, away from the text, shows the page's grey background.
    EXPECT_EQ(imagen.pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(BannerVentana, losenlacesseabrenfuerasolohttps) {
    // Catching http as well turns a refused address into something visible: if it were handed to
    // the desktop, it would appear in the second list.
    Abiertos seguros(QStringLiteral("https")), inseguros(QStringLiteral("http"));
    // The signal is emitted directly, so the test needs no link in the page nor its place on
    // screen.
    emit Form2->web->anchorClicked(QUrl(QStringLiteral("https://autor.example/pagina")));
    emit Form2->web->anchorClicked(QUrl(QStringLiteral("http://autor.example/pagina")));
    EXPECT_EQ(seguros.urls, QList<QUrl>{QUrl(QStringLiteral("https://autor.example/pagina"))});
    EXPECT_TRUE(inseguros.urls.isEmpty());
    EXPECT_EQ(Form2->web->toPlainText(), QStringLiteral("Programa ofrecido por \n" TECLARIO_WEB_AUTOR));
}

// The advertising page, fetched from a server of the test's own over https.
class BannerTraido : public testing::Test {
  protected:
    // Loads the banner as a machine with an outside address and the test's server as its
    // advertising host; the local page is there at once, whatever the server does.
    void cargar(std::chrono::milliseconds espera = std::chrono::seconds(5)) {
        ASSERT_FALSE(servidor.certificado.isNull()) << "openssl made no certificate";
        TraidaAnuncios traida;
        // The test server makes its own certificate, which no public authority signs, so it is
        // passed along for the fetch to accept.
        traida.certificados = servidor.certificado.toPem();
        traida.espera = espera;
        cargarbanner(&web, "192.168.1.5", servidor.host(), traida);
        EXPECT_EQ(web.toPlainText(), paginalocal);
    }
    // The fetch's network manager hangs from the page as a child while it works, so finding none
    // means the fetch is over, or never began.
    bool traidaacabada() { return web.findChildren<QNetworkAccessManager*>().isEmpty(); }

    const QString paginalocal = QStringLiteral("Programa ofrecido por \n" TECLARIO_WEB_AUTOR);
    ServidorHttps servidor;
    PaginaEstatica web;
    CarpetaTemporal carpeta;
};

TEST_F(BannerTraido, sinhostnosetocalared) {
    cargarbanner(&web, "192.168.1.5", QString());
    // Checked straight after the call, without waiting: with an empty host not even a network
    // manager is made.
    EXPECT_TRUE(traidaacabada());
    EXPECT_EQ(web.toPlainText(), paginalocal);
}

TEST_F(BannerTraido, lapaginaseveestatica) {
    // A red picture named every way a page can name one: on the server, as a file URL, as an
    // absolute path and as a name relative to the current folder. None may be read, so no red shows.
    QImage rojo(40, 40, QImage::Format_RGB32);
    rojo.fill(Qt::red);
    const QString local = QString::fromStdString(carpeta.fichero("rojo.png"));
    rojo.save(local);
    const QByteArray nombres[] = {"https://" + servidor.host().toUtf8() + "/rojo.png",
                                  QUrl::fromLocalFile(local).toEncoded(), local.toUtf8(), "rojo.png"};
    servidor.pagina =
        "<html><body><p>Anuncio de prueba</p>"
        "<script>document.body.innerHTML = 'ejecutado';</script>";
    for (const QByteArray& nombre : nombres)
        servidor.pagina += "<img src=\"" + nombre + "\" width=40 height=40>";
    servidor.pagina += "</body></html>";
    const QString anterior = QDir::currentPath();
    // The relative name can reach the picture only if this is the current folder. It is put back
    // after the drawing, as it belongs to the whole process.
    QDir::setCurrent(QString::fromStdString(carpeta.ruta()));
    cargar();
    // The text shows that the page replaced the local one, and the other two waits let the fetch
    // and its connection end, so a late picture would have had its chance.
    ESPERAR_QUE(web.toPlainText().startsWith(QStringLiteral("Anuncio de prueba")));
    ESPERAR_QUE(traidaacabada());
    ESPERAR_QUE(servidor.cerradas == 1);
    // The banner's usual height of 73 could leave pictures out of view, so the page is made taller
    // before looking for red.
    web.resize(521, 200);
    const QImage visto = web.viewport()->grab().toImage();
    QDir::setCurrent(anterior);
    int rojos = 0;
    for (int y = 0; y < visto.height(); ++y)
        for (int x = 0; x < visto.width(); ++x) rojos += visto.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_EQ(rojos, 0);
    EXPECT_FALSE(web.toPlainText().contains(QStringLiteral("ejecutado")));
    QApplication::processEvents();
    // One request in the list means the picture on the server was never asked for.
    EXPECT_EQ(servidor.peticiones, QList<QByteArray>{"GET /?anuncio=teclario HTTP/1.1"});
}

TEST_F(BannerTraido, unservidormudodejalapaginalocal) {
    // The server accepts but says nothing, so the 200 ms limit has to end the fetch and close the
    // connection.
    servidor.mudo = true;
    cargar(std::chrono::milliseconds(200));
    ESPERAR_QUE(servidor.cerradas == 1);
    ESPERAR_QUE(traidaacabada());
    EXPECT_EQ(web.toPlainText(), paginalocal);
}

TEST_F(BannerTraido, unapaginagrandesecortaeneltope) {
    const QByteArray cabeza = "<html><body>";
    // Each line is 64 bytes, 63 letters and a space, so 300 * 1024 / 64 = 4800 of them make a body
    // of 307200 bytes, broken into words the view can wrap.
    QByteArray linea(63, 'a');
    linea += ' ';
    servidor.pagina = cabeza + linea.repeated(300 * 1024 / linea.size());
    cargar();
    ESPERAR_QUE(traidaacabada());
    // The limit counts the bytes received, tags included: the 12 of the opening tags come off it,
    // and what is left is the text that must show.
    const QString esperado =
        QString::fromLatin1(servidor.pagina.mid(cabeza.size(), topeanuncio - cabeza.size()));
    EXPECT_EQ(web.toPlainText().size(), esperado.size());
    // Compared as a plain condition, so a failure doesn't print hundreds of thousands of letters;
    // the sizes above tell where it was cut.
    EXPECT_TRUE(web.toPlainText() == esperado);
}

}  // namespace
