#pragma once

// Writes into carpeta one overlay per guide picture (the key table over the keyboard,
// the finger boxes over the hands, every arrow and square over the explanation panel)
// and a plain render of every listed picture at 100 % and 200 %.
bool escribirsuperposiciones(const char* carpeta);
