#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>
#include <string>

class PaginaEstatica;

// The most of an advertising page that is read; the rest is cut off.
constexpr qint64 topeanuncio = 256 * 1024;

// How an advertising page is fetched: the certificates its server is checked against, and how long
// the whole fetch may take before the local page is kept.
struct TraidaAnuncios {
    // None: the system's. Asked for only when a page is fetched, since the first question starts
    // the whole TLS library, which costs start-up 4 MB of memory for a banner that may stay local.
    std::optional<QSslConfiguration> ssl;
    std::chrono::milliseconds espera{5000};
};

// cargarbanner: shows the banner page in `web` as static rich text, its links opened in the
// desktop's browser. An advertising page is fetched in the background over https; until it
// arrives, and when it fails, the local page stays.
void cargarbanner(PaginaEstatica* web);
void cargarbanner(PaginaEstatica* web, const std::string& direccion, const QString& hostanuncios,
                  const TraidaAnuncios& traida = {});
