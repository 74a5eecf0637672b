// For the end-to-end classroom pass: a throw-away server holding the classroom schema, whose
// superuser signs in with "postgres-clave", and a configuration file in `carpeta` that names it
// and its CA. Prints the file's path;
// then answers every line read, a query run as the server's superuser, with the first column of
// its rows as text, one line each, and an empty line after them ("error: ..." for a failed one).
// The end of the input stops the server and removes it.
// Usage: servidoraula <carpeta>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "aula/aulaprueba.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: servidoraula <carpeta>\n";
        return 2;
    }
    try {
        AulaPrueba aula;
        const auto config = aula.servidor.configuracion();
        const std::string ruta = std::string(argv[1]) + "/aula.conf";
        std::ofstream(ruta) << "servidor = " << config.servidor << "\npuerto = " << config.puerto
                            << "\nbase = " << config.base << "\nca = " << config.ca << "\n";
        std::cout << ruta << std::endl;
        auto admin = aula.servidor.administrador();
        for (std::string consulta; std::getline(std::cin, consulta);) {
            try {
                const auto f = admin.ejecutar(consulta);
                for (int i = 0; i < f.filas(); ++i) std::cout << f.bytes(i, 0) << "\n";
            } catch (const ErrorServidor& error) {
                std::string mensaje = error.what();
                std::replace(mensaje.begin(), mensaje.end(), '\n', ' ');
                std::cout << "error: " << mensaje << "\n";
            }
            std::cout << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
