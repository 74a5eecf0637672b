#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

// An https server on 127.0.0.1 under a certificate made for it by openssl, which a client trusts
// only when told to. It answers every request with `pagina`; a `mudo` one takes the connection and
// never says a word, not even the TLS handshake.
class ServidorHttps : public QTcpServer {
  public:
    ServidorHttps();
    QString host() const;  // "127.0.0.1:<port>"

    QSslCertificate certificado;
    QByteArray pagina;
    bool mudo = false;
    QList<QByteArray> peticiones;  // the request lines, in order
    int cerradas = 0;              // connections the client has closed

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    QSslKey clave_;
};
