#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <string>

class PaginaEstatica;

// The most of an advertising page that is read; the rest is cut off.
constexpr qint64 topeanuncio = 256 * 1024;

// How an advertising page is fetched: the certificates its server is checked against, and how long
// the whole fetch may take before the local page is kept. The fetch lives in a module of its own
// (teclario_red), loaded only when there is a page to fetch, so Qt Network and the TLS library stay
// out of a start-up whose banner is local.
struct TraidaAnuncios {
    QByteArray certificados;  // PEM; empty: the system's
    std::chrono::milliseconds espera{5000};
};

// cargarbanner: shows the banner page in `web` as static rich text, its links opened in the
// desktop's browser. An advertising page is fetched in the background over https; until it
// arrives, and when it fails, the local page stays.
void cargarbanner(PaginaEstatica* web);
void cargarbanner(PaginaEstatica* web, const std::string& direccion, const QString& hostanuncios,
                  const TraidaAnuncios& traida = {});
