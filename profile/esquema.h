#pragma once

#include <sqlite3.h>

// The tables of a profile file, made by the store and by a backup alike, and the shapes that files
// made by earlier versions still have.

// The registry's type numbers, which the file keeps.
inline constexpr int tipotexto = 1;
inline constexpr int tipobinario = 3;
inline constexpr int tipoentero = 4;

// The tables as SQLite keeps their text, by which a file made before files were marked is known.
inline constexpr const char* tablaclaves = R"(CREATE TABLE claves (
  id      INTEGER PRIMARY KEY,
  padre   INTEGER REFERENCES claves(id) ON DELETE CASCADE,  -- NULL: the per-user root
  nombre  BLOB NOT NULL,                                     -- as first written, Windows-1252
  plegado BLOB NOT NULL,                                     -- lower-cased with the Windows-1252 mapping
  UNIQUE (padre, plegado)))";
inline constexpr const char* tablavalores = R"(CREATE TABLE valores (
  clave   INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE,
  nombre  BLOB NOT NULL,
  plegado BLOB NOT NULL,
  tipo    INTEGER NOT NULL,  -- 1 text, 3 binary, 4 32-bit integer (the registry's numbers)
  datos   BLOB NOT NULL,     -- the value's bytes as the registry holds them: integers 4 bytes little-endian,
                             -- floats 8 bytes IEEE-754 little-endian (binary), texts Windows-1252 without NUL
  PRIMARY KEY (clave, plegado)))";
// UNIQUE (padre, plegado) holds NULL parents distinct, so the top-level keys need an index of their
// own. Files made before it have none and work as before.
inline constexpr const char* indiceraiz =
    "CREATE UNIQUE INDEX claves_raiz ON claves (plegado) WHERE padre IS NULL";

// Per-key figures of each user key, made in a marked file when first written. Keyed by their primary
// keys alone (without rowid), so storing a figure writes one tree, not a table and its index; files
// made before keep rowid tables, which take the same statements.
inline constexpr const char* tablasteclas = R"(CREATE TABLE IF NOT EXISTS teclas (
  usuario  INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE,
  tecla    INTEGER NOT NULL,  -- the expected character, a Windows-1252 byte
  intentos INTEGER NOT NULL,
  errores  INTEGER NOT NULL,
  PRIMARY KEY (usuario, tecla)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS confusiones (
  usuario  INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE,
  esperada INTEGER NOT NULL,
  pulsada  INTEGER NOT NULL,  -- the character typed instead
  veces    INTEGER NOT NULL,
  PRIMARY KEY (usuario, esperada, pulsada)) WITHOUT ROWID)";

// The history of attempts. Only files with the mark get it: an unmarked file is known by its two
// tables alone, so it keeps them and no more. Keyed by all its columns, without rowid: an attempt
// is one row of one tree, where a table and its index by user and start wrote two pages at every
// finished exercise; two rows alike in every figure are one attempt. Files made before keep the
// table and its index, which take the same statements. `cifras` holds the exercise's per-key
// figures, packed: in the attempt's own row they cost no page of their own.
inline constexpr const char* tablaintentos = R"(CREATE TABLE intentos (
  usuario     INTEGER NOT NULL REFERENCES claves(id) ON DELETE CASCADE,
  leccion     INTEGER NOT NULL,  -- 0: a loaded text file
  inicio      INTEGER NOT NULL,  -- seconds since 1970, UTC
  segundos    INTEGER NOT NULL,
  aciertos    INTEGER NOT NULL,
  errores     INTEGER NOT NULL,
  pulsaciones REAL NOT NULL,
  puntuacion  REAL NOT NULL,
  dificultad  INTEGER NOT NULL,
  cifras      BLOB,
  PRIMARY KEY (usuario, inicio, leccion, segundos, aciertos, errores, pulsaciones, puntuacion, dificultad))
  WITHOUT ROWID)";
// Histories made before the attempts carried their figures gain the column, empty in their rows.
inline constexpr const char* columnacifras = "ALTER TABLE intentos ADD COLUMN cifras BLOB";

// Whether every table, index, view and trigger of the file is one this program makes, in the
// shape of today or of an earlier version: tables of our names with our columns and types, with no
// generated columns and no default values (each computes a value the file does not hold), and our
// indexes. Anything else could run or make data when the file is only read. Throws Fallo.
bool esquemaconocido(sqlite3* db);
