#pragma once

#include <QObject>
#include <QUrl>

// Takes the addresses of one scheme that the program hands to the desktop's opener, while it lives.
class Abiertos : public QObject {
    Q_OBJECT

  public:
    explicit Abiertos(const QString& esquema);
    ~Abiertos() override;
    QList<QUrl> urls;

  public slots:
    void abrir(const QUrl& url) { urls << url; }

  private:
    QString esquema_;
};
