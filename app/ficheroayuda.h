#pragma once

#include <string>
#include <string_view>

// The help file resayuda.chm, written from the program's own copy into a folder that only this
// user can enter: a file of that name planted where others can write would be opened as our help.
class FicheroAyuda {
  public:
    // `privada` is a folder only this user can enter ($XDG_RUNTIME_DIR), or empty; `temporal` is
    // where a private folder is made when it is empty (/tmp).
    FicheroAyuda(std::string privada, std::string temporal);

    struct Preparado {
        bool correcto;
        std::string ruta;   // the file, when correcto
        std::string error;  // why it could not be written, otherwise
    };
    // Writes `contenido` as resayuda.chm in the private folder unless the file is there already,
    // and says where it is.
    Preparado preparar(std::string_view contenido);
    // Deletes the file and its folder; false when the file is there and cannot be deleted.
    bool borrar();

  private:
    bool prepararcarpeta(std::string& error);

    std::string privada_;
    std::string temporal_;
    std::string carpeta_;  // made or checked by the first preparar
};
