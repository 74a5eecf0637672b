#include "app/ventanas/banner.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextBrowser>
#include <memory>

#include "app/ajustes.h"
#include "app/banner.h"
#include "app/ventanas/ayuda.h"

namespace {
constexpr qint64 tope = 256 * 1024;
constexpr int espera = 5000;  // ms

void traer(QTextBrowser* web, const QString& direccion) {
    auto* red = new QNetworkAccessManager(web);
    QNetworkRequest peticion{QUrl(direccion)};
    peticion.setTransferTimeout(espera);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* respuesta = red->get(peticion);
    auto recibido = std::make_shared<QByteArray>();
    QObject::connect(respuesta, &QNetworkReply::readyRead, web, [respuesta, recibido] {
        recibido->append(respuesta->read(tope - recibido->size()));
        if (recibido->size() >= tope) respuesta->abort();  // what came so far is shown
    });
    QObject::connect(respuesta, &QNetworkReply::finished, web, [web, red, respuesta, recibido] {
        const bool cortado = recibido->size() >= tope;
        if (cortado || respuesta->error() == QNetworkReply::NoError) {
            if (!cortado) recibido->append(respuesta->read(tope - recibido->size()));
            web->setHtml(QString::fromUtf8(*recibido));
        }
        red->deleteLater();
    });
}
}  // namespace

void cargarbanner(QTextBrowser* web) {
    NombresSistema nombres;
    cargarbanner(web, direccionlocal(nombres), QString::fromUtf8(TECLARIO_HOST_ANUNCIOS));
}

void cargarbanner(QTextBrowser* web, const std::string& direccion, const QString& hostanuncios) {
    web->setOpenLinks(false);
    // Nothing the page names is fetched: no pictures, no style sheets.
    web->document()->setResourceProvider([](const QUrl&) { return QVariant(); });
    QObject::connect(web, &QTextBrowser::anchorClicked, web, [](const QUrl& enlace) {
        if (enlace.scheme() == QLatin1String("https")) abrirweb(enlace.toString(QUrl::RemoveScheme).mid(2));
    });
    web->setHtml(QString::fromStdString(paginalocal(TECLARIO_WEB_AUTOR)));
    const std::string anuncios = direccionanuncios(direccion, hostanuncios.toStdString());
    if (!anuncios.empty()) traer(web, QString::fromStdString(anuncios));
}
