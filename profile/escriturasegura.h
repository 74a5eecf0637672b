#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A file that the learner chose (a backup, an exported history) written whole or not at all.
//
// What is written goes to a new file of its own beside the destination, private to the user (0600)
// from its first byte, which is flushed to the disk and renamed over the destination only once it
// is whole: a full disk, a failure or a kill leaves the older file exactly as it was, and a link
// at the destination is replaced, never the file it leads to. The profile file, its companion files
// (-wal, -shm, -journal), anything inside the profile folder and a folder are refused before
// anything is made. Each write in progress is noted in the profile folder, so that what a killed
// one left behind is removed at the next start (quitarrestos).
//
// Reasons are Windows-1252 texts for the caller's message ("... : <reason>. No se ha cambiado nada.").

// Writes the new file at `temporal`, through the descriptor `fd` open on it or by its path; gives
// the reason when it could not.
using Escribir = std::function<std::optional<std::string>(const std::string& temporal, int fd)>;

// `rutaperfiles`: the store's file. Gives the reason when nothing was written.
std::optional<std::string> escribirseguro(const std::string& destino, const std::string& rutaperfiles,
                                          const Escribir& escribir);

// Writes all the bytes through the descriptor; the reason when it could not.
std::optional<std::string> escribirtodo(int fd, std::string_view bytes);

// The reason for a failure of the system with this error number.
std::string motivoerror(int error);

// Removes the new files of writes that a killed copy of the program left unfinished.
void quitarrestos(const std::string& rutaperfiles);
