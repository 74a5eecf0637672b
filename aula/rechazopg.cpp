/*
 * Looks for the first five-character code set between its two separators, then rebuilds the
 * message without that code or the lines after it.
 */
#include "aula/rechazopg.h"

namespace {

bool codigo(std::string_view s) {
    if (s.size() != 5) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

}  // namespace

RechazoPg leerrechazo(std::string_view verboso) {
    constexpr std::string_view antes = ":  ", despues = ": ";
    constexpr std::size_t largo = antes.size() + 5 + despues.size();
    for (std::size_t i = verboso.find(antes); i != std::string_view::npos; i = verboso.find(antes, i + 1)) {
        if (verboso.size() - i < largo || !codigo(verboso.substr(i + antes.size(), 5)) ||
            verboso.substr(i + antes.size() + 5, despues.size()) != despues)
            continue;
        const std::size_t texto = i + largo;
        const std::size_t fin = verboso.find('\n', texto);
        // "FATAL:  28P01: no" followed by another line gives "28P01" and "FATAL:  no"; with no
        // newline, npos as the count takes all the rest.
        return {std::string(verboso.substr(i + antes.size(), 5)),
                std::string(verboso.substr(0, i + antes.size())) +
                    std::string(verboso.substr(texto, fin == std::string_view::npos ? fin : fin - texto))};
    }
    // With no match the input comes back whole, later lines included.
    return {{}, std::string(verboso)};
}
