/*
 * Checks that AzarProceso draws from std::rand: after the same seed, it must give std::rand() % n
 * for the same bounds in the same order.
 */
#include "sesion/azar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(AzarProceso, eselgeneradordelproceso) {
    AzarProceso azar;
    std::srand(17);
    std::vector<std::int32_t> esperados;
    for (std::int32_t n : {2, 5, 3, 26, 10, 1}) esperados.push_back(std::rand() % n);
    std::srand(17);
    std::vector<std::int32_t> obtenidos;
    for (std::int32_t n : {2, 5, 3, 26, 10, 1}) obtenidos.push_back(azar.random(n));
    EXPECT_EQ(obtenidos, esperados);
}

}  // namespace
