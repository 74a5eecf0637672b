#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A fresh folder under the system's temporary folder (or under `dentro`), removed with all it holds.
class CarpetaTemporal {
  public:
    explicit CarpetaTemporal(const std::filesystem::path& dentro = std::filesystem::temp_directory_path()) {
        std::string plantilla = (dentro / "teclario-XXXXXX").string();
        if (!::mkdtemp(plantilla.data())) throw std::runtime_error("no temporary folder: " + plantilla);
        ruta_ = plantilla;
    }
    ~CarpetaTemporal() {
        std::error_code ignorado;
        std::filesystem::remove_all(ruta_, ignorado);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::string& ruta() const { return ruta_; }
    std::string fichero(const std::string& nombre) const { return ruta_ + "/" + nombre; }

    // Writes a file of exactly these bytes and gives its path.
    std::string escribir(const std::string& nombre, const std::string& bytes) const {
        const std::string camino = fichero(nombre);
        std::ofstream(camino, std::ios::binary) << bytes;
        return camino;
    }

  private:
    std::string ruta_;
};
