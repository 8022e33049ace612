#pragma once
// The table operation "plansa": a new layout of the Layout Book on a master, made outside any undo step with
// one host call. Main thread.
#include <string>

#include <rapidjson/document.h>

namespace modelare {

struct ParametriPlansa {
    std::string nume;    // the sheet's name, 1 to 120 bytes
    std::string numar;   // its own number, at most 30 bytes; empty: the book numbers it
    std::string master;  // a master's name or mask; empty: the KERVO master, else the first
};

// "" or the first refusal.
std::string CitesteParametriiPlansei(const rapidjson::Value& operatie, ParametriPlansa& parametri);

}  // namespace modelare
