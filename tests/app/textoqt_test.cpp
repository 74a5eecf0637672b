#include "app/ventanas/textoqt.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

#include "lessons/catalogo.h"

namespace {

TEST(TextoQt, coincideconeldecodificadordeqt) {
    QStringDecoder decodificador("windows-1252");
    ASSERT_TRUE(decodificador.isValid());
    for (int b = 1; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;  // undefined bytes
        const std::string byte(1, static_cast<char>(b));
        const QString qt = decodificador.decode(QByteArrayView(byte.data(), 1));
        EXPECT_EQ(aqt(byte), qt) << "byte " << b;
        EXPECT_EQ(desdeqt(qt), byte) << "byte " << b;
    }
}

TEST(TextoQt, unatecladefueradewindows1252esunerror) {
    // ă has no Windows-1252 byte, so it becomes teclaajena; as no lesson text holds that byte,
    // such a key cannot match an expected one.
    EXPECT_EQ(desdeqt(QString::fromUtf8("ă"), teclaajena), std::string(1, teclaajena));
    for (int n = 1; n <= numlecciones; ++n)
        EXPECT_EQ(textoleccion(n).find(teclaajena), std::string::npos) << n;
}

}  // namespace
