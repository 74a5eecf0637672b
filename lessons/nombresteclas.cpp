#include "lessons/nombresteclas.h"

#include "texto/texto1252.h"

namespace {

struct Nombre {
    std::uint8_t vk;
    const char* utf8;
};

// The keys whose code is not their letter or figure.
constexpr Nombre otras[] = {
    {220, "º"}, {219, "'"},    {221, "¡"}, {8, "Retroceso"}, {187, "+"}, {191, "Ç"},
    {192, "Ñ"}, {13, "Intro"}, {188, ","}, {190, "."},       {189, "-"}, {vkespacio, "Espacio"},
};

constexpr const char* dedos[] = {
    "meñique izquierdo", "anular izquierdo", "corazón izquierdo", "índice izquierdo", "pulgar izquierdo",
    "pulgar derecho",    "índice derecho",   "corazón derecho",   "anular derecho",   "meñique derecho",
};

}  // namespace

std::string nombretecla(std::uint8_t vk) {
    if (!buscartecla(vk)) return {};
    for (const Nombre& n : otras)
        if (n.vk == vk) return a1252(n.utf8);
    return std::string(1, static_cast<char>(vk));  // letters and figures: the code is the character
}

std::string nombrededo(Dedo dedo) {
    return a1252(dedos[static_cast<int>(dedo)]);
}
