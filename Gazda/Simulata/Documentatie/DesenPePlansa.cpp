#include "Simulata/Documentatie/DesenPePlansa.hpp"

#include <rapidjson/document.h>

namespace simulata {

namespace {

double Numar(const rapidjson::Value& obiect, const char* cheie, double implicit) {
    const auto gasit = obiect.FindMember(cheie);
    return gasit != obiect.MemberEnd() && gasit->value.IsNumber() ? gasit->value.GetDouble() : implicit;
}

std::string Text(const rapidjson::Value& obiect, const char* cheie) {
    const auto gasit = obiect.FindMember(cheie);
    if (gasit == obiect.MemberEnd() || !gasit->value.IsString()) return {};
    return {gasit->value.GetString(), gasit->value.GetStringLength()};
}

void Pereche(const rapidjson::Value& obiect, const char* cheie, double& a, double& b) {
    const auto gasit = obiect.FindMember(cheie);
    if (gasit == obiect.MemberEnd() || !gasit->value.IsArray() || gasit->value.Size() != 2) return;
    if (gasit->value[0].IsNumber()) a = gasit->value[0].GetDouble();
    if (gasit->value[1].IsNumber()) b = gasit->value[1].GetDouble();
}

}  // namespace

DesenPePlansa CitesteDesenul(const Element& element) {
    DesenPePlansa desen;
    rapidjson::Document campuri;
    campuri.Parse(element.campuri.c_str(), element.campuri.size());
    if (campuri.HasParseError() || !campuri.IsObject()) return desen;
    desen.scara = Numar(campuri, "scara", 0.0);
    desen.marire = Numar(campuri, "marire", 1.0);
    Pereche(campuri, "pozitie_mm", desen.x_mm, desen.y_mm);
    Pereche(campuri, "marime_mm", desen.latime_mm, desen.inaltime_mm);
    const rapidjson::Value& citite = campuri;  // const iterators compare without ambiguity under clang
    const auto legatura = citite.FindMember("legatura");
    if (legatura == citite.MemberEnd() || !legatura->value.IsObject()) return desen;
    const rapidjson::Value& l = legatura->value;
    desen.fel = static_cast<int>(Numar(l, "fel", 0));
    desen.tip_vedere = static_cast<int>(Numar(l, "tip_vedere", 0));
    desen.vedere.DinText(Text(l, "vedere"));
    desen.nume = Text(l, "nume");
    desen.numar = Text(l, "numar");
    const auto stearsa = l.FindMember("stearsa");
    desen.stearsa = stearsa != l.MemberEnd() && stearsa->value.IsTrue();
    return desen;
}

}  // namespace simulata
