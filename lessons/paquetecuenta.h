#pragma once

#include <string>
#include <string_view>

#include "lessons/cuentateclas.h"

// One exercise's per-key figures packed into a few bytes, kept in the row of its attempt: storing
// them there writes no page the attempt does not write already.
//
// Layout: the number of keys judged, then for each its byte, judged and missed; the number of
// pairs, then for each the expected byte, the typed byte and the times. Counts are unsigned
// LEB128 varints of at most 32 bits; keys and pairs come in ascending order, each once.
std::string empaquetar(const CuentaTeclas& cuenta);

// Adds the packed figures to `cuenta`. A damaged packet adds nothing and gives false, so a damaged
// row never skews the figures: one that is cut or runs on, has a count past 32 bits, lists a key or
// a pair twice or out of order (two counts of one key would add up past what was judged, or wrap),
// misses a key more often than it was judged, or whose pairs do not add up to its misses.
bool sumarpaquete(CuentaTeclas& cuenta, std::string_view paquete);

// Whether the packet is whole and sound, as sumarpaquete checks it, without adding it anywhere.
bool paqueteposible(std::string_view paquete);
