#include "app/ventanas/banner.h"

#include <QUrl>

#include "app/ajustes.h"
#include "app/banner.h"
#include "app/ventanas/ayuda.h"
#include "app/ventanas/modulo.h"
#include "app/ventanas/paginaestatica.h"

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
    if (anuncios.empty()) return;
    // Without the module the local page stays, as when the server cannot be reached.
    if (const auto traer = ENTRADAMODULO("teclario_red", teclario_traeranuncio))
        traer(web, QUrl(QString::fromStdString(anuncios)), traida);
}
