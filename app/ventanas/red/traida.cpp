// The banner's fetch of an advertising page, kept in a module of its own so that Qt Network and the
// TLS library are loaded only when an advertising host is set, never for the local page.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <memory>

#include "app/ventanas/banner.h"
#include "app/ventanas/modulo.h"
#include "app/ventanas/paginaestatica.h"

void teclario_traeranuncio(PaginaEstatica* web, const QUrl& direccion, const TraidaAnuncios& traida) {
    auto* red = new QNetworkAccessManager(web);
    QNetworkRequest peticion(direccion);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!traida.certificados.isEmpty()) ssl.setCaCertificates(QSslCertificate::fromData(traida.certificados));
    peticion.setSslConfiguration(ssl);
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
