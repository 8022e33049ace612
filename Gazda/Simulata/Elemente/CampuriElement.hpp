#pragma once
// The fields of a "campuri" object as JSON text, read by key, for what holds them as text (tests check an
// element's fields so). The host's own fields are typed (CampuriTipizate.hpp,
// CampuriAtribute.hpp).
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "Simulata/Model.hpp"

namespace simulata {

class CampuriCitite {
public:
    explicit CampuriCitite(const Campuri& campuri);

    const rapidjson::Value* Membru(const char* cheie) const;
    double Numar(const char* cheie, double implicit) const;
    int Intreg(const char* cheie, int implicit) const;
    bool Bool(const char* cheie, bool implicit) const;
    std::string Text(const char* cheie) const;

private:
    rapidjson::Document document_;
};

// The same readings on any JSON value.
double NumarDin(const rapidjson::Value* valoare, double implicit);
std::string TextDin(const rapidjson::Value* valoare);
const rapidjson::Value* MembruDin(const rapidjson::Value& obiect, const char* cheie);

}  // namespace simulata
