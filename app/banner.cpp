#include "app/banner.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

bool NombresSistema::nombreequipo(std::string& nombre) {
    char buffer[128];
    if (gethostname(buffer, sizeof buffer) != 0) return false;
    // A name too long for the buffer may be cut without a final null, so one is put there before
    // the buffer is read as a string.
    buffer[sizeof buffer - 1] = '\0';
    nombre = buffer;
    return true;
}

std::vector<std::string> NombresSistema::direccionesipv4(const std::string& nombre) {
    addrinfo pista{};
    pista.ai_family = AF_INET;
    // With one socket type set, getaddrinfo does not repeat each address for stream, datagram and
    // raw sockets.
    pista.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    std::vector<std::string> direcciones;
    if (getaddrinfo(nombre.c_str(), nullptr, &pista, &lista) != 0) return direcciones;
    for (const addrinfo* a = lista; a; a = a->ai_next) {
        char texto[INET_ADDRSTRLEN];
        // The cast holds because pista asks for AF_INET alone, so each entry carries a
        // sockaddr_in.
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &ipv4->sin_addr, texto, sizeof texto)) direcciones.emplace_back(texto);
    }
    freeaddrinfo(lista);
    return direcciones;
}

std::string direccionlocal(NombresEquipo& nombres) {
    std::string nombre;
    if (!nombres.nombreequipo(nombre)) return "127.0.0.1";
    const std::vector<std::string> direcciones = nombres.direccionesipv4(nombre);
    return direcciones.empty() ? "127.0.0.1" : direcciones.front();
}

std::string paginalocal(const std::string& webautor) {
    return "<html><body bgcolor=\"#C0C0C0\"><center><b>Programa ofrecido por <br><a href=\"https://" +
           webautor + "\" target=\"_blank\">" + webautor + "</a></b></center></body></html>";
}

std::string direccionanuncios(const std::string& direccion, const std::string& hostanuncios) {
    if (direccion == "127.0.0.1" || hostanuncios.empty()) return {};
    return "https://" + hostanuncios + "?anuncio=teclario";
}
