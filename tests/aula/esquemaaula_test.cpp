// The schema's scripts: applied to an empty database they bring it to the newest version, and
// applied again they change nothing.
#include "aula/esquemaaula.h"

#include <gtest/gtest.h>

#include "comun/servidorprueba.h"

namespace {

TEST(EsquemaAula, SeAplicaUnaVez) {
    ServidorPrueba servidor;
    auto admin = servidor.administrador();
    ASSERT_FALSE(guionesesquema().empty());
    const int ultima = guionesesquema().back().version;
    EXPECT_EQ(versionesquema(admin), 0);
    EXPECT_EQ(aplicaresquema(admin), ultima);
    EXPECT_EQ(aplicaresquema(admin), ultima);
    EXPECT_EQ(admin.ejecutar("SELECT count(*)::int FROM teclario.version").entero(0, 0), ultima);
    // Every table a learner's rows go to keeps them apart by row-level security.
    EXPECT_EQ(admin
                  .ejecutar("SELECT count(*)::int FROM pg_tables WHERE schemaname = 'teclario'"
                            " AND tablename <> 'version' AND NOT rowsecurity")
                  .entero(0, 0),
              0);
}

}  // namespace
