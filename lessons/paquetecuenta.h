#pragma once

#include <string>
#include <string_view>

#include "lessons/cuentateclas.h"

// One exercise's per-key figures packed into a few bytes, kept in the row of its attempt: storing
// them there writes no page the attempt does not write already.
//
// Layout: the number of keys judged, then for each its byte, judged and missed; the number of
// pairs, then for each the expected byte, the typed byte and the times. Counts are unsigned
// LEB128 varints of at most 32 bits.
std::string empaquetar(const CuentaTeclas& cuenta);

// Adds the packed figures to `cuenta`. A packet that is cut, runs on, or whose pairs do not add up
// to its misses adds nothing and gives false, so a damaged row never skews the figures.
bool sumarpaquete(CuentaTeclas& cuenta, std::string_view paquete);
