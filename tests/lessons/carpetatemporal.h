#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class CarpetaTemporal {
  public:
    CarpetaTemporal() {
        std::random_device azar;
        ruta_ = std::filesystem::temp_directory_path() / ("teclario-" + std::to_string(azar()));
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() { std::filesystem::remove_all(ruta_); }

    const std::filesystem::path& ruta() const { return ruta_; }

    std::string fichero(const std::string& nombre, const std::string& bytes) const {
        const auto camino = ruta_ / nombre;
        std::ofstream(camino, std::ios::binary) << bytes;
        return camino.string();
    }

  private:
    std::filesystem::path ruta_;
};
