/*
 * Reads and writes layer attributes through the host, so that layers can be opened for a while and
 * then put back. DeschideStratul saves a layer's flags in the caller's map before clearing any,
 * and RefaStarileStraturilor writes them back from that same map. CreeazaStratulPdf stands apart
 * and makes a new layer.
 */
#include "surse/pdf/StraturiPdf.hpp"

#include "Api/ApelAtribute.hpp"
#include "Api/Atribute.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "surse/pdf/CategoriiPdf.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

namespace {

constexpr std::uint32_t kAscunsSauBlocat = APILay_Hidden | APILay_Locked;

bool CitesteStratul(std::int32_t strat, API_Attribute& atribut) {
    atribut = API_Attribute{};
    atribut.header.typeID = API_LayerID;
    atribut.header.index = strat;
    return api::CitesteAtributul(&atribut) == NoError;
}

}  // namespace

std::uint32_t CitesteStareaUnuiStrat(std::int32_t strat) {
    API_Attribute atribut;
    return CitesteStratul(strat, atribut) ? atribut.header.flags : 0u;
}

void SeteazaStareaUnuiStrat(std::int32_t strat, std::uint32_t stare) {
    API_Attribute atribut;
    // Equal flags end here, so restoring a layer that was never changed costs a read but no write.
    if (!CitesteStratul(strat, atribut) || atribut.header.flags == stare) return;
    atribut.header.flags = stare;
    atribut.header.uniStringNamePtr = nullptr;  // the record alone: the name stays
    static_cast<void>(api::SchimbaAtributul(&atribut));
}

void DeschideStratul(StariStraturiPdf& stari, std::int32_t strat) {
    // A second visit would read the flags already cleared and lose the ones to restore.
    if (stari.contains(strat)) return;
    const std::uint32_t stare = CitesteStareaUnuiStrat(strat);
    stari.emplace(strat, stare);
    // Only these two bits are dropped: flags 7 become 4, while flags 4 cause no write.
    if ((stare & kAscunsSauBlocat) != 0) SeteazaStareaUnuiStrat(strat, stare & ~kAscunsSauBlocat);
}

void RefaStarileStraturilor(StariStraturiPdf& stari) {
    for (const auto& [strat, stare] : stari) SeteazaStareaUnuiStrat(strat, stare);
    stari.clear();
}

std::string CreeazaStratulPdf(const std::string& nume, std::int32_t& strat, API_Guid* guid) {
    API_Attribute atribut;
    atribut.header.typeID = API_LayerID;
    atribut.header.flags = 0;
    atribut.layer.conClassId = 1;
    // The header keeps only a pointer to this string, so it must outlive the create call.
    GS::UniString numele = comenzi::UniStringDinUtf8(nume);
    atribut.header.uniStringNamePtr = &numele;
    const GSErrCode cod = api::CreeazaAtributul(&atribut);
    if (cod != NoError)
        return "stratul " + setari::CiteazaText(nume) + " nu s-a putut face (cod " + CodSemnat(cod) + ")";
    strat = atribut.header.index;
    if (guid != nullptr) *guid = setari::GuidulAtributului(API_LayerID, strat);
    return "";
}

}  // namespace surse
