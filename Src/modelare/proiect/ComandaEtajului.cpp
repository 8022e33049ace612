/*
 * Sends the host one story command and reads a story by a number of up to 64 bits, narrowed only
 * after its range is checked.
 */
#include "modelare/proiect/ComandaEtajului.hpp"

#include <algorithm>
#include <limits>

#include "ApelEtaje.hpp"
#include "json/MembriJson.hpp"
#include "text/Text.hpp"

namespace modelare {

GSErrCode ComandaEtajului(API_StoryCmdID actiune, short etaj, double inaltime, double cota, const GS::UniString& nume) {
    API_StoryCmdType comanda;
    comanda.action = actiune;
    comanda.index = etaj;
    comanda.height = inaltime;
    comanda.elevation = cota;
    // One unit less than the field's length, leaving room for a closing zero.
    const auto taiat = platforma::TaieUtf16(nume.Unitati(), API_UniLongNameLen - 1);
    std::copy(taiat.begin(), taiat.end(), comanda.uName);
    return api::ComandaEtajului(&comanda);
}

// Kept at 64 bits because a direct cast could name another story: 65536 would become 0.
std::optional<std::int64_t> CitesteIndexulEtajului(const rapidjson::Value& intrare, std::string_view cheie) {
    std::int64_t index = 0;
    if (!comenzi::IaIntreg64(intrare, cheie, index)) return std::nullopt;
    return index;
}

InfoEtaj CitesteInfoEtajulNumarului(std::int64_t index) {
    const bool incape = index >= std::numeric_limits<short>::min() && index <= std::numeric_limits<short>::max();
    // A number outside 16 bits is no story; the read still gives the project's range.
    InfoEtaj info = CitesteInfoEtaj(incape ? static_cast<short>(index) : short{0});
    // For 40000 the details read are story 0's, so they are wiped and -1 marks the height as
    // unknown.
    if (!incape) {
        info.gasit = false;
        info.nume.clear();
        info.inaltime = -1.0;
    }
    return info;
}

}  // namespace modelare
