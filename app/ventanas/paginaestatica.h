#pragma once

#include <QImage>
#include <QTextBrowser>

// The banner's view: rich text that reads nothing a page names. A QTextBrowser would read the
// pictures and style sheets of a page from this machine's files (a `file:` URL or a bare path).
// Every picture is one clear pixel instead; an empty picture would not do, since Qt then tries to
// load the name as a file path itself.
class PaginaEstatica : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

  protected:
    QVariant loadResource(int, const QUrl&) override {
        QImage vacia(1, 1, QImage::Format_ARGB32);
        vacia.fill(Qt::transparent);
        return vacia;
    }
};
