/*
 * Parses an element's JSON fields once and reads them by key, giving the caller's default, or an
 * empty text, when a key is absent or holds another type. The member functions look the key up
 * through MembruDin and leave the conversion of numbers and texts to the free functions, which
 * work on any JSON value.
 */
#include "Simulata/Elemente/CampuriElement.hpp"

namespace simulata {

CampuriCitite::CampuriCitite(const Campuri& campuri) {
    // The model's own fields, checked when the project was read; anything else reads as no fields.
    if (campuri.empty() || document_.Parse<rapidjson::kParseIterativeFlag>(campuri.data(), campuri.size()).HasParseError() ||
        !document_.IsObject())
        document_.SetObject();
}

// The pointer leads into the object itself, so it is valid only while that object lives unchanged.
const rapidjson::Value* MembruDin(const rapidjson::Value& obiect, const char* cheie) {
    if (!obiect.IsObject()) return nullptr;
    const auto gasit = obiect.FindMember(cheie);
    return gasit == obiect.MemberEnd() ? nullptr : &gasit->value;
}

double NumarDin(const rapidjson::Value* valoare, double implicit) {
    return valoare != nullptr && valoare->IsNumber() ? valoare->GetDouble() : implicit;
}

std::string TextDin(const rapidjson::Value* valoare) {
    return valoare != nullptr && valoare->IsString() ? std::string(valoare->GetString(), valoare->GetStringLength())
                                                     : std::string();
}

const rapidjson::Value* CampuriCitite::Membru(const char* cheie) const { return MembruDin(document_, cheie); }

double CampuriCitite::Numar(const char* cheie, double implicit) const { return NumarDin(Membru(cheie), implicit); }

// Stricter than Numar: a value written as 2.0 or one too large for an int is not IsInt and gives
// the default.
int CampuriCitite::Intreg(const char* cheie, int implicit) const {
    const rapidjson::Value* valoare = Membru(cheie);
    return valoare != nullptr && valoare->IsInt() ? valoare->GetInt() : implicit;
}

bool CampuriCitite::Bool(const char* cheie, bool implicit) const {
    const rapidjson::Value* valoare = Membru(cheie);
    return valoare != nullptr && valoare->IsBool() ? valoare->GetBool() : implicit;
}

std::string CampuriCitite::Text(const char* cheie) const { return TextDin(Membru(cheie)); }


}  // namespace simulata
