#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

// Runs prueba(k) for k = 0 .. n - 1, each in a child process, all released at the same moment, and
// gives back what each returned; a child that did not end normally adds " [crashed]". With
// `otrousuario`, the children run as an ordinary user when this runs as root, for whom file
// permissions do not count. SQLite connections must not be open across the call.
inline std::vector<std::string> enhijos(int n, const std::function<std::string(int)>& prueba,
                                        bool otrousuario = false) {
    int arranque[2];
    if (::pipe(arranque) != 0) return {};
    std::vector<pid_t> hijos;
    std::vector<int> lecturas;
    for (int k = 0; k < n; ++k) {
        int tubo[2];
        if (::pipe(tubo) != 0) break;
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(arranque[1]);
            ::close(tubo[0]);
            char nada;
            if (::read(arranque[0], &nada, 1) != 0) ::_exit(1);  // blocks until the parent lets go
            if (otrousuario && ::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(1);
            const std::string salida = prueba(k);
            const bool escrito = ::write(tubo[1], salida.data(), salida.size()) == ssize_t(salida.size());
            ::_exit(escrito ? 0 : 1);
        }
        ::close(tubo[1]);
        hijos.push_back(hijo);
        lecturas.push_back(tubo[0]);
    }
    ::close(arranque[0]);
    ::close(arranque[1]);
    std::vector<std::string> salidas;
    for (std::size_t k = 0; k < hijos.size(); ++k) {
        std::string salida;
        char bloque[512];
        for (ssize_t leido; (leido = ::read(lecturas[k], bloque, sizeof bloque)) > 0;)
            salida.append(bloque, std::size_t(leido));
        ::close(lecturas[k]);
        int estado = 0;
        ::waitpid(hijos[k], &estado, 0);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) salida += " [crashed]";
        salidas.push_back(salida);
    }
    return salidas;
}
