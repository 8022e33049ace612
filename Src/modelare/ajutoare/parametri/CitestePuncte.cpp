#include "modelare/ajutoare/parametri/CitestePuncte.hpp"

#include "json/MembriJson.hpp"

namespace modelare {

namespace {

constexpr std::size_t kCelMultPuncte = 400;

}  // namespace

std::string CitestePuncte(const rapidjson::Value& obiect, std::string_view cheie, std::size_t minim,
                          std::vector<API_Coord>& puncte) {
    const std::string k(cheie);
    const rapidjson::Value* lista = comenzi::IaMembru(obiect, cheie);
    if (lista == nullptr || !lista->IsArray()) return "dai `" + k + "`: [[x, y], ...] în metri";
    // Counted before a point is read: a list far too long is refused at once, not after a read of each point.
    if (lista->Size() > kCelMultPuncte) return "`" + k + "` are prea multe puncte (cel mult 400)";
    for (const rapidjson::Value& punct : lista->GetArray()) {
        if (!punct.IsArray() || punct.Size() < 2 || !punct[0].IsNumber() || !punct[1].IsNumber())
            return "fiecare punct din `" + k + "` e [x, y] în metri";
        puncte.push_back({punct[0].GetDouble(), punct[1].GetDouble()});
    }
    if (puncte.size() < minim) return "`" + k + "` cere cel puțin " + std::to_string(minim) + " puncte";
    return {};
}

std::string CitestePunct(const rapidjson::Value& obiect, std::string_view cheie, API_Coord& punct) {
    std::vector<API_Coord> puncte;
    if (!CitestePuncte(obiect, cheie, 1, puncte).empty()) return "dai `" + std::string(cheie) + "`: [[x, y]] în metri";
    punct = puncte.front();
    return {};
}

}  // namespace modelare
