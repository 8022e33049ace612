// The named settings a request may give a view: the table, the listers of the project's names, and the
// description, resolution and writing of what a request asks.
#include <algorithm>
#include <cstring>
#include <utility>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "Api/ApelSuprascrieri.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/vederi/CombinatiileDeVedere.hpp"
#include "setari/vederi/FiltreleDeRenovare.hpp"
#include "setari/vederi/SetarileVederii.hpp"
#include "setari/vederi/Suprascrierile.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::int32_t kScaraMaxima = 10000;

// The scale a request gives, when it is an integer the host can keep.
bool ScaraCeruta(comenzi::CitireOperatie& citire, std::int32_t& scara) {
    bool dat = false;
    citire.IntregOptional("scara", scara, &dat);
    // Callers must go by the returned flag, not by `scara`, which the reader receives before the
    // range is checked: 0 and 10001 both give false.
    return dat && scara >= 1 && scara <= kScaraMaxima;
}

// A name into an 8-bit field as its UTF-8 bytes, cut on a whole character.
template <std::size_t N>
void NumeInCamp8(const std::string& nume, char (&camp)[N]) {
    // One byte is kept for the closing zero. The whole field is cleared first, so a shorter name
    // leaves no tail of the longer one it replaces.
    const std::string taiat = platforma::TaieUtf8(nume, N - 1);
    std::memset(camp, 0, N);
    std::memcpy(camp, taiat.data(), taiat.size());
}

// The UTF-16 name wins when it is not empty. The 8-bit field is read no further than its size, so
// it need not end in a zero.
std::string NumeDinCampuri(const char* camp8, std::size_t marime, const char16_t* camp16) {
    const GS::UniString unicode(camp16);
    return unicode.IsEmpty() ? std::string(camp8, strnlen(camp8, marime)) : comenzi::Utf8DinUniString(unicode);
}

}  // namespace

std::vector<std::string> ListeazaNumeleAtributelor(API_AttrTypeID tip) {
    std::vector<std::string> nume;
    for (const AtributCuNume& atribut : ListeazaAtributele(tip)) nume.push_back(comenzi::Utf8DinUniString(atribut.nume));
    return nume;
}

std::vector<std::string> ListeazaCombinatiileDeStraturi() { return ListeazaNumeleAtributelor(API_LayerCombID); }
std::vector<std::string> ListeazaSeturileDeCreioane() { return ListeazaNumeleAtributelor(API_PenTableID); }

std::vector<std::string> ListeazaStilurileDeCote() {
    std::vector<std::string> nume;
    std::int32_t numar = 0;
    if (api::NumarulStilurilorDeCote(&numar) != NoError) return nume;
    // Styles are asked for by index, from 1. The index is a short, so the loop ends at 0x7FFF,
    // before the cast could change the value. A style the host refuses is skipped, so a name's
    // place in the result is not its index.
    for (std::int32_t i = 1; i <= numar && i <= 0x7FFF; ++i) {
        API_DimensionStyle stil;
        stil.index = static_cast<short>(i);
        if (api::StilulDeCote(&stil) == NoError) nume.push_back(NumeDinCampuri(stil.name, sizeof stil.name, stil.uName));
    }
    return nume;
}

std::vector<std::string> ListeazaCombinatiileDeSuprascrieri() {
    std::vector<std::string> nume;
    for (const API_Guid& guid : GuiduriDeSuprascrieri(api::CombinatiileDeSuprascrieri)) {
        API_OverrideCombination combinatie;
        combinatie.guid = guid;
        // Only the name is needed here, so the combination's rules are not asked for.
        if (api::CombinatiaDeSuprascrieri(&combinatie, nullptr) == NoError)
            nume.push_back(comenzi::Utf8DinUniString(GS::UniString(combinatie.uName)));
    }
    return nume;
}

// The order is binding: SetariCerute::nume uses the same positions, PuneSetareaNumita picks the
// record's field by position, and the first four also index the view's own data blocks. A row
// moved here without its case there would put a name into another setting's field.
const std::array<SetareDeVedere, 6> SetariDeVedere{{
    {"combinatie_straturi", "combinația de straturi", ListeazaCombinatiileDeStraturi},
    {"set_creioane", "setul de creioane", ListeazaSeturileDeCreioane},
    {"optiuni_vedere", "opțiunile de vedere (Model View Options)", ListeazaOptiunileDeVedere},
    {"stil_cote", "stilul cotelor", ListeazaStilurileDeCote},
    {"filtru_renovare", "filtrul de renovare", ListeazaFiltreleDeRenovare},
    {"suprascrieri", "combinația de suprascrieri", ListeazaCombinatiileDeSuprascrieri},
}};

void CitesteSetarileCerute(comenzi::CitireOperatie& citire, SetariCerute& setari) {
    setari.are_scara = ScaraCeruta(citire, setari.scara);
    for (std::size_t i = 0; i < SetariDeVedere.size(); ++i) citire.NumeOptional(SetariDeVedere[i].cheie, setari.nume[i]);
}

// A scale that is no integer from 1 to 10000 asks for nothing: it would be described and then never written.
bool CereSetariDeVedere(const SetariCerute& setari, bool cu_scara) {
    // With `cu_scara` false, a request that gives only a scale asks for nothing.
    if (cu_scara && setari.are_scara) return true;
    return std::any_of(setari.nume.begin(), setari.nume.end(), [](const std::string& nume) { return !nume.empty(); });
}

// Gives back the project's spelling, not the request's: "plan" finds "Plan" and returns "Plan",
// which is what gets written into the view. The lister runs anew at each call.
std::string GasesteOptiuneaDeVedere(const SetareDeVedere& setare, std::string_view cerut) {
    const platforma::TextLat cautat = platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(cerut).Unitati());
    for (std::string& nume : setare.listeaza())
        if (platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(nume).Unitati()) == cautat) return nume;
    return "";
}

std::string DescrieSetarileVederii(const SetariCerute& setari, std::string& lipsa, bool cu_scara) {
    std::string descriere;
    // The scale opens the text, so the first name after it gets a comma: scale 50 and a pen set
    // give "1:50, setul de creioane " and the quoted name.
    if (cu_scara && setari.are_scara) descriere = "1:" + std::to_string(setari.scara);
    for (std::size_t i = 0; i < SetariDeVedere.size(); ++i) {
        const std::string& cerut = setari.nume[i];
        if (cerut.empty()) continue;
        const std::string parte = std::string(SetariDeVedere[i].eticheta) + " " + CiteazaText(cerut);
        descriere += (descriere.empty() ? "" : ", ") + parte;
        // A name the project lacks stays in the description as well; `lipsa` only repeats it, so
        // the caller can tell the user which ones will not be found.
        if (GasesteOptiuneaDeVedere(SetariDeVedere[i], cerut).empty()) lipsa += (lipsa.empty() ? "" : ", ") + parte;
    }
    return descriere;
}

namespace {

// The project's name of setting `i` into the view record; a setting that now goes by name leaves its own data.
void PuneSetareaNumita(std::size_t i, const std::string& nume, API_NavigatorView& vedere, bool (&date_proprii)[4]) {
    // The cases follow SetariDeVedere's order. The first four each do three things that belong
    // together: write the name, turn on the flag that the setting is saved, and mark the view's
    // own data as not to be sent.
    switch (i) {
        case 0: NumeInCamp8(nume, vedere.layerCombination), vedere.saveLayerCombination = true, date_proprii[0] = false; break;
        case 1: NumeInCamp8(nume, vedere.penSetName), vedere.savePenSet = true, date_proprii[1] = false; break;
        case 2: NumeInCamp8(nume, vedere.modelViewOptName), vedere.saveMVO = true, date_proprii[2] = false; break;
        case 3: NumeInCamp8(nume, vedere.dimName), vedere.saveDimensions = true, date_proprii[3] = false; break;
        case 4: {
            API_Guid filtru;
            // The record holds a GUID here, not a name, so the filter is looked up once more. If
            // that finds none, the view keeps its filter.
            if (GasesteFiltrulDeRenovare(nume, filtru)) vedere.renovationFilterGuid = filtru;
            break;
        }
        default: {
            // Cut one unit short of the field to leave room for the closing zero, which the fill
            // below provides.
            const platforma::TextLat unitati =
                platforma::TaieUtf16(comenzi::UniStringDinUtf8(nume).Unitati(), API_UniLongNameLen - 1);
            std::fill(std::begin(vedere.overrideCombination), std::end(vedere.overrideCombination), u'\0');
            std::copy(unitati.begin(), unitati.end(), vedere.overrideCombination);
        }
    }
}

}  // namespace

// Reads the view's whole record, changes only what is asked and sends it all back, so the other
// settings return as the host gave them. A name the project lacks is no failure: it goes to
// `atentie` and the rest is still written. Only a refusal by the host gives a non-empty result. A
// request that asks for nothing still sends the record.
std::string PuneSetarileVederii(const SetariCerute& setari, const API_NavigatorItem& item, std::string& atentie) {
    API_NavigatorView vedere;
    if (const GSErrCode cod = api::SetarileVederii(&item, &vedere); cod != NoError) {
        // Whatever blocks the record holds after the refusal are released here; null ones are
        // skipped.
        ElibereazaSetarileVederii(vedere);
        return "setările vederii nu s-au putut citi (" + std::to_string(cod) + ")";
    }
    // The view's own data stays aside while the record is sent: a setting given a name goes without it, and
    // every block the host gave is released once, whatever the host answers.
    const GSHandle pastrate[] = {std::exchange(vedere.layerStats, nullptr), std::exchange(vedere.penTable, nullptr),
                                 std::exchange(vedere.modelViewOpt, nullptr), std::exchange(vedere.dimPrefs, nullptr)};
    // Same positions as `pastrate` and as the first four settings: layers, pens, view options,
    // dimensions.
    bool date_proprii[] = {true, true, true, true};
    if (setari.are_scara) {
        vedere.drawingScale = setari.scara;
        vedere.saveScale = true;
    }
    std::string lipsa;
    for (std::size_t i = 0; i < SetariDeVedere.size(); ++i) {
        const std::string& cerut = setari.nume[i];
        if (cerut.empty()) continue;
        const std::string nume = GasesteOptiuneaDeVedere(SetariDeVedere[i], cerut);
        if (nume.empty()) {
            // The loop goes on without touching the record, so the setting's own data block is put
            // back below.
            lipsa += (lipsa.empty() ? "" : ", ") + std::string(SetariDeVedere[i].eticheta) + " " + CiteazaText(cerut);
            continue;
        }
        PuneSetareaNumita(i, nume, vedere, date_proprii);
    }
    // A setting that keeps its own data goes with it; the others go without.
    if (date_proprii[0]) vedere.layerStats = pastrate[0];
    if (date_proprii[1]) vedere.penTable = pastrate[1];
    if (date_proprii[2]) vedere.modelViewOpt = pastrate[2];
    if (date_proprii[3]) vedere.dimPrefs = pastrate[3];
    // The host's call takes a pointer it may write through, and `item` is const, so a copy is
    // sent.
    API_NavigatorItem tinta = item;
    const GSErrCode cod = api::SchimbaItemulNavigatorului(&tinta, &vedere);
    // All four go back, the withheld ones too: a block left only in `pastrate` would never reach
    // the release below.
    vedere.layerStats = pastrate[0];
    vedere.penTable = pastrate[1];
    vedere.modelViewOpt = pastrate[2];
    vedere.dimPrefs = pastrate[3];
    ElibereazaSetarileVederii(vedere);
    if (!lipsa.empty())
        atentie += (atentie.empty() ? "" : "; ") + std::string("nu există în proiect ") + lipsa + ": vederea rămâne cu ce avea";
    if (cod != NoError) return "setările vederii n-au putut fi puse (" + std::to_string(cod) + ")";
    return "";
}

}  // namespace setari
