#include "surse/harta/ComandaHartaSub.hpp"

#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelPasi.hpp"
#include "json/Eroare.hpp"
#include "json/MembriJson.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/Jurnal.hpp"
#include "surse/harta/Base64.hpp"
#include "surse/harta/PuneHarta.hpp"
#include "surse/harta/StratulHartii.hpp"
#include "surse/pdf/RefacerePdf.hpp"
#include "text/Text.hpp"

namespace surse {

namespace {

// The decoded picture's limit: more than the host is given to hold under a plan.
constexpr std::size_t kMaximJpeg = std::size_t{64} << 20;
// The map's layer is one of the add-on's own, so that a map's removal never reaches the user's pictures.
constexpr std::string_view kPrefixStrat = "KERVO-";

short EtajulCurent() {
    API_StoryInfo info;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
    api::ManerGazda date(info.data);
    return cod == NoError ? info.actStory : 0;
}

GSErrCode StergeHartile(void* date) {
    const auto& harti = *static_cast<const std::vector<API_Guid>*>(date);
    return api::StergeElementele(harti.data(), static_cast<std::int32_t>(harti.size()));
}

GSErrCode RuleazaPas(const char* nume, APIUndoBodyProc* corp, void* date) {
    const GS::UniString numele = comenzi::UniStringDinUtf8(nume);
    return api::RuleazaPasAnulabil(&numele, corp, date);
}

}  // namespace

std::string CitesteTextSauImplicit(const rapidjson::Value& parametri, const char* cheie, const std::string& implicit) {
    std::string text;
    return comenzi::IaTextIntreg(parametri, cheie, text) ? text : implicit;
}

double CitesteNumarCerut(const rapidjson::Value& parametri, const char* cheie) {
    const rapidjson::Value* v = comenzi::IaMembru(parametri, cheie);
    if (v == nullptr || !v->IsNumber()) throw comenzi::Eroare(std::string("lipseste `") + cheie + "`");
    return v->GetDouble();
}

std::string ComandaHartaSub(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject()) throw comenzi::Eroare("parametri invalizi");
    const std::string actiune = CitesteTextSauImplicit(document, "actiune", "stare");
    const std::string strat = platforma::TaieUtf8(CitesteTextSauImplicit(document, "strat", "KERVO-Harta"), 120);
    if (!strat.starts_with(kPrefixStrat)) throw comenzi::Eroare("`strat` e stratul hărții: începe cu „KERVO-”");
    std::vector<API_Guid> vechi = ListeazaHartile(strat);

    if (actiune == "stare") return ScrieStareaHartii(!vechi.empty(), 0, kFaraIndex);
    if (actiune == "scoate") {
        if (!vechi.empty())
            if (const GSErrCode cod = RuleazaPas("KERVO: scoate harta de sub proiect", StergeHartile, &vechi))
                throw comenzi::Eroare("harta nu s-a putut scoate (cod " + CodSemnat(cod) + ")");
        legatura::ScrieInJurnal("harta_sub: scoase " + std::to_string(vechi.size()));
        return ScrieStareaHartii(false, static_cast<std::int32_t>(vechi.size()), kFaraIndex);
    }
    if (actiune != "pune") throw comenzi::Eroare("actiune necunoscuta: " + actiune);

    const rapidjson::Value* b64 = comenzi::IaMembru(document, "jpeg_b64");
    if (b64 == nullptr || !b64->IsString()) throw comenzi::Eroare("lipseste imaginea");
    if (b64->GetStringLength() / 4 * 3 > kMaximJpeg + 3) throw comenzi::Eroare("imaginea e prea mare");
    HartaDePus h;
    h.jpeg = DecodeazaBase64(b64->GetString(), b64->GetStringLength());
    if (h.jpeg.size() < 4 || static_cast<unsigned char>(h.jpeg[0]) != 0xFF ||
        static_cast<unsigned char>(h.jpeg[1]) != 0xD8)
        throw comenzi::Eroare("imaginea nu e JPEG");
    if (h.jpeg.size() > kMaximJpeg) throw comenzi::Eroare("imaginea e prea mare");
    h.x = CitesteNumarCerut(document, "x");
    h.y = CitesteNumarCerut(document, "y");
    h.latime = CitesteNumarCerut(document, "latime");
    h.inaltime = CitesteNumarCerut(document, "inaltime");
    const rapidjson::Value* rotatie = comenzi::IaMembru(document, "rotatie_rad");
    h.rotatie = rotatie != nullptr && rotatie->IsNumber() ? rotatie->GetDouble() : 0.0;
    const auto marime_buna = [](double v) { return v > 0.0 && v <= 5000.0; };
    if (!marime_buna(h.latime) || !marime_buna(h.inaltime)) throw comenzi::Eroare("marimea hartii e gresita");
    h.nume = platforma::TaieUtf8(CitesteTextSauImplicit(document, "nume", "KERVO - harta satelit"), 200);
    h.strat = strat;
    h.etaj = EtajulCurent();
    h.vechi = vechi;
    const GSErrCode cod = RuleazaPas("KERVO: harta satelit sub proiect", PuneHartaSub, &h);
    if (!h.eroare.empty()) throw comenzi::Eroare(h.eroare);
    if (cod != NoError) throw comenzi::Eroare("harta nu s-a putut pune (cod " + CodSemnat(cod) + ")");
    legatura::ScrieInJurnal("harta_sub: pusa pe etajul " + std::to_string(h.etaj) + ", " +
                            std::to_string(h.jpeg.size() / 1024) + " KB");
    return ScrieStareaHartii(true, static_cast<std::int32_t>(vechi.size()), h.etaj);
}

}  // namespace surse
