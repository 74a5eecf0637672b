#include "app/ventanas/banner.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include "app/ajustes.h"
#include "app/banner.h"
#include "app/ventanas/ayuda.h"
#include "app/ventanas/paginaestatica.h"

namespace {
void traer(PaginaEstatica* web, const QUrl& direccion, const TraidaAnuncios& traida) {
    auto* red = new QNetworkAccessManager(web);
    QNetworkRequest peticion(direccion);
    peticion.setSslConfiguration(traida.ssl ? *traida.ssl : QSslConfiguration::defaultConfiguration());
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* respuesta = red->get(peticion);
    // A deadline for the whole fetch: a transfer time-out alone would let a server that sends a
    // byte now and then hold the fetch open for ever.
    QTimer::singleShot(traida.espera, respuesta, &QNetworkReply::abort);
    auto recibido = std::make_shared<QByteArray>();
    QObject::connect(respuesta, &QNetworkReply::readyRead, web, [respuesta, recibido] {
        recibido->append(respuesta->read(topeanuncio - recibido->size()));
        if (recibido->size() >= topeanuncio) respuesta->abort();  // what came so far is shown
    });
    QObject::connect(respuesta, &QNetworkReply::finished, web, [web, red, respuesta, recibido] {
        const bool cortado = recibido->size() >= topeanuncio;
        if (cortado || respuesta->error() == QNetworkReply::NoError) {
            if (!cortado) recibido->append(respuesta->read(topeanuncio - recibido->size()));
            web->setHtml(QString::fromUtf8(*recibido));
        }
        red->deleteLater();
    });
}
}  // namespace

void cargarbanner(PaginaEstatica* web) {
    const QString host = QString::fromUtf8(TECLARIO_HOST_ANUNCIOS);
    // Without an advertising host the page is the local one whatever the address, so the machine's
    // name is not looked up: a slow resolver would hold up start-up for nothing.
    NombresSistema nombres;
    cargarbanner(web, host.isEmpty() ? std::string() : direccionlocal(nombres), host);
}

void cargarbanner(PaginaEstatica* web, const std::string& direccion, const QString& hostanuncios,
                  const TraidaAnuncios& traida) {
    web->setOpenLinks(false);
    QObject::connect(web, &QTextBrowser::anchorClicked, web, [](const QUrl& enlace) {
        if (enlace.scheme() == QLatin1String("https")) abrirweb(enlace.toString(QUrl::RemoveScheme).mid(2));
    });
    web->setHtml(QString::fromStdString(paginalocal(TECLARIO_WEB_AUTOR)));
    const std::string anuncios = direccionanuncios(direccion, hostanuncios.toStdString());
    if (!anuncios.empty()) traer(web, QUrl(QString::fromStdString(anuncios)), traida);
}
