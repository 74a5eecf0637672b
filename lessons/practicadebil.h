#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lessons/cuentateclas.h"
#include "sesion/azar.h"

// The weak-key drill: the learner's five weakest keys and an exercise of real words aimed at them.

constexpr std::size_t teclaspractica = 5;
constexpr std::uint32_t intentosminimos = 20;  // fewer judged attempts say nothing of a key

// Whether a key's figures can name it weak: judged often enough to say, and missed at least once.
constexpr bool candidatadebil(std::uint32_t intentos, std::uint32_t errores) {
    return intentos >= intentosminimos && errores > 0;
}
constexpr std::uint32_t vecesporteclas = 20;  // each weak key at least this often in the drill
constexpr std::size_t largominimo = 400, largomaximo = 600;

// The keys with the highest error rate among those judged at least intentosminimos times and
// missed at least once, that the words can drill (characters of `palabras`); worst first, ties by
// more errors, then by character. Fewer than cuantas when the figures do not reach.
std::vector<unsigned char> teclasdebiles(const CuentaTeclas& cuenta, const std::vector<std::string>& palabras,
                                         std::size_t cuantas = teclaspractica);

// Whether the drill, holding `palabras` words of which `iniciales` start with a weak key, may take
// one more that does: afterwards such words are still at most half.
bool admiteinicial(std::size_t iniciales, std::size_t palabras);

// The drill's text (Windows-1252): words of `palabras` joined by single spaces, largominimo to
// largomaximo characters, each key at least vecesporteclas times, and at most half the words
// starting with one of the keys, so the hands stay on the home row. Nothing when the words cannot
// meet that.
std::optional<std::string> textopractica(const std::vector<unsigned char>& teclas,
                                         const std::vector<std::string>& palabras, Azar& azar);

// The drill for a learner's figures, from the project's word list; nothing with too little data.
std::optional<std::string> practicapara(const CuentaTeclas& cuenta, Azar& azar);

// What the drill command shows with too little data (Windows-1252), before offering lesson practice.
std::string textopocosdatos();
