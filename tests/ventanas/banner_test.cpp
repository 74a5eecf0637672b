#include <QTextBrowser>

#include "app/ajustes.h"
#include "app/ventanas/panel.h"
#include "ventanas/abiertos.h"
#include "ventanas/entornoventanas.h"

namespace {

using BannerVentana = EntornoVentanas;

TEST_F(BannerVentana, paginalocalensusitio) {
    QTextBrowser* web = Form2->web;
    EXPECT_EQ(web->geometry(), QRect(8, 8, 521, 73));
    EXPECT_EQ(web->toPlainText(), QStringLiteral("Programa ofrecido por \n" TECLARIO_WEB_AUTOR));
    EXPECT_FALSE(web->openLinks());
    const QImage imagen = web->viewport()->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(BannerVentana, losenlacesseabrenfuerasolohttps) {
    Abiertos seguros(QStringLiteral("https")), inseguros(QStringLiteral("http"));
    emit Form2->web->anchorClicked(QUrl(QStringLiteral("https://autor.example/pagina")));
    emit Form2->web->anchorClicked(QUrl(QStringLiteral("http://autor.example/pagina")));
    EXPECT_EQ(seguros.urls, QList<QUrl>{QUrl(QStringLiteral("https://autor.example/pagina"))});
    EXPECT_TRUE(inseguros.urls.isEmpty());
    EXPECT_EQ(Form2->web->toPlainText(), QStringLiteral("Programa ofrecido por \n" TECLARIO_WEB_AUTOR));
}

}  // namespace
