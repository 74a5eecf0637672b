#pragma once

#include <string>
#include <vector>

// The banner above the exercise text: which page it shows, and the machine address that decides.

// The host-name functions of the socket library.
class NombresEquipo {
  public:
    virtual ~NombresEquipo() = default;
    virtual bool nombreequipo(std::string& nombre) = 0;  // false when it cannot be read
    virtual std::vector<std::string> direccionesipv4(const std::string& nombre) = 0;  // dotted quads
};

// The machine's own host name and addresses: gethostname and getaddrinfo.
class NombresSistema : public NombresEquipo {
  public:
    bool nombreequipo(std::string& nombre) override;
    std::vector<std::string> direccionesipv4(const std::string& nombre) override;
};

// The first IPv4 address of the machine's name; "127.0.0.1" when there is none.
std::string direccionlocal(NombresEquipo& nombres);

// The local page: "Programa ofrecido por " and a link to the author's page (`webautor`, without
// scheme) that opens in a browser window of its own.
std::string paginalocal(const std::string& webautor);

// The advertising page to fetch instead, when the machine's address is not 127.0.0.1 and an
// advertising host is set; empty otherwise. Without a host nothing is ever sent to the network.
std::string direccionanuncios(const std::string& direccion, const std::string& hostanuncios);
