#include "modelare/ajutoare/parametri/CitesteConturul.hpp"

#include <cmath>
#include <string>

#include "json/MembriJson.hpp"

namespace modelare {

namespace {

constexpr double kPragDublura = 0.01;  // metres: closer corners are one corner
constexpr double kCoordonataMaxima = 100000.0;
constexpr std::size_t kCelMultColturi = 200;
// The entries a contour may list, counted before any is read: each corner given twice at most (a point repeated
// is one corner), so that a list far too long is refused at once, not after a read of each point.
constexpr std::size_t kCelMultIntrari = 2 * kCelMultColturi;

bool CitesteColtul(const rapidjson::Value& punct, API_Coord& colt) {
    if (punct.IsArray() && punct.Size() >= 2 && punct[0].IsNumber() && punct[1].IsNumber()) {
        colt = {punct[0].GetDouble(), punct[1].GetDouble()};
        return true;
    }
    if (!punct.IsObject()) return false;
    const auto x = punct.FindMember("x");
    const auto y = punct.FindMember("y");
    if (x == punct.MemberEnd() || y == punct.MemberEnd() || !x->value.IsNumber() || !y->value.IsNumber()) return false;
    colt = {x->value.GetDouble(), y->value.GetDouble()};
    return true;
}

double Distanta(const API_Coord& a, const API_Coord& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::string CitesteConturul(const rapidjson::Value& obiect, std::vector<API_Coord>& colturi) {
    const rapidjson::Value* puncte = comenzi::IaMembru(obiect, "puncte");
    if (puncte == nullptr || !puncte->IsArray()) return "dă `puncte`: colțurile conturului, în metri, [[x, y], ...]";
    const std::string prea_multe = "cel mult " + std::to_string(kCelMultColturi) + " colțuri";
    if (puncte->Size() > kCelMultIntrari) return prea_multe;
    for (const rapidjson::Value& punct : puncte->GetArray()) {
        API_Coord colt;
        if (!CitesteColtul(punct, colt)) return "un punct nu e [x, y] în metri";
        if (std::fabs(colt.x) > kCoordonataMaxima || std::fabs(colt.y) > kCoordonataMaxima)
            return "coordonatele nu arată a metri";
        if (colturi.empty() || Distanta(colt, colturi.back()) >= kPragDublura) colturi.push_back(colt);
    }
    if (colturi.size() >= 2 && Distanta(colturi.back(), colturi.front()) < kPragDublura) colturi.pop_back();
    if (colturi.size() < 3) return "conturul are nevoie de cel puțin 3 colțuri";
    if (colturi.size() > kCelMultColturi) return prea_multe;
    return {};
}

}  // namespace modelare
