/*
 * Serves one fixed page over TLS on the loopback address, for code that needs a real https peer.
 * Construction makes a key and certificate with the openssl command, loads both and starts
 * listening. Each connection then gets its own socket, which either stays silent or encrypts,
 * records the request line and answers.
 */
#include "ventanas/servidorhttps.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <memory>

#include "comun/carpetatemporal.h"

namespace {
// A file that cannot be opened reads as empty bytes.
QByteArray leer(const std::string& camino) {
    QFile fichero(QString::fromStdString(camino));
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}
}  // namespace

// The certificate is made afresh, so it is valid whatever the machine's clock says.
ServidorHttps::ServidorHttps() {
    const CarpetaTemporal carpeta;
    const std::string certificadopem = carpeta.fichero("certificado.pem"),
                      clavepem = carpeta.fichero("clave.pem");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its progress dots go nowhere
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.start(
        QStringLiteral("openssl"),
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
         QString::fromStdString(clavepem), "-out", QString::fromStdString(certificadopem)});
    // Both files must be complete before they are read below.
    openssl.waitForFinished();
    certificado = QSslCertificate(leer(certificadopem));
    clave_ = QSslKey(leer(clavepem), QSsl::Ec);
    // With no port given, Qt picks a free one, which host() reports.
    listen(QHostAddress::LocalHost);
}

QString ServidorHttps::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

void ServidorHttps::incomingConnection(qintptr descriptor) {
    auto* conexion = new QSslSocket(this);
    conexion->setSocketDescriptor(descriptor);
    // Connected before the silent case returns, so those connections are counted too.
    connect(conexion, &QAbstractSocket::disconnected, this, [this] { ++cerradas; });
    if (mudo) return;
    conexion->setLocalCertificate(certificado);
    conexion->setPrivateKey(clave_);
    // A request may arrive in pieces, so the bytes gather here across calls until the blank line
    // that ends the headers.
    auto recibido = std::make_shared<QByteArray>();
    connect(conexion, &QIODevice::readyRead, this, [this, conexion, recibido] {
        recibido->append(conexion->readAll());
        if (!recibido->contains("\r\n\r\n")) return;
        peticiones << recibido->left(recibido->indexOf("\r\n"));
        recibido->clear();
        conexion->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                        QByteArray::number(pagina.size()) + "\r\nConnection: close\r\n\r\n" + pagina);
        // Closes only once the pending answer has been written.
        conexion->disconnectFromHost();
    });
    conexion->startServerEncryption();
}
