/*
 * Turns a folder path from JSON into a list of names, then walks the View Map along it, creating
 * missing folders when asked. The path is checked for depth and name length before it is returned,
 * while lookup compares whole lower-cased paths from the root. New and moved items are both placed
 * after the last child of their folder, which one shared helper finds.
 */
#include "setari/vederi/DosareleViewMap.hpp"

#include <algorithm>
#include <string_view>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/vederi/ParcurgeViewMap.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// A path given as a list is counted before any of its folders is read; one written "A/B" once split.
constexpr std::size_t kNiveluriCale = 8;
constexpr std::string_view kPreaMulteNiveluri = "dosarul din View Map are cel mult 8 niveluri";
// Compared with the string's size in UTF-8 bytes, so a letter stored in two bytes counts twice.
constexpr std::size_t kOctetiNumeDosar = 120;

// Trims only the space character, not tabs; a text of nothing but spaces becomes empty.
std::string TaieSpatiile(std::string_view text) {
    const std::size_t inceput = text.find_first_not_of(' ');
    if (inceput == std::string_view::npos) return {};
    const std::size_t sfarsit = text.find_last_not_of(' ');
    return std::string(text.substr(inceput, sfarsit - inceput + 1));
}

platforma::TextLat LitereMiciDosar(const std::string& nume) {
    return platforma::TransformaInLitereMici(comenzi::UniStringDinUtf8(nume).Unitati());
}

}  // namespace

std::string CitesteCaleaDosarului(const rapidjson::Value& obiect, std::string_view cheie, std::vector<std::string>& cale) {
    cale.clear();
    comenzi::CitireOperatie citire(obiect);
    // A missing key is no error: the path stays empty, which the folder lookup resolves to the
    // root of the View Map.
    if (!citire.Exista(cheie)) return "";
    std::string text;
    bool dat = false;
    // `dat` separates the two accepted forms: set, the value was one text to split at slashes;
    // otherwise it is read below as a list of names.
    if (!citire.NumeTaiat(cheie, text, std::string::npos, &dat).Refuz().empty()) return citire.Refuz();
    if (dat) {
        std::size_t inceput = 0;
        // `<=` lets the last piece end the loop by stepping past the end. "01 Planuri/DTAC" has 15
        // bytes: the first piece is 0 to 10, the second 11 to 15, then `inceput` is 16. Empty
        // pieces, as in "A//B" or after a final slash, are dropped.
        while (inceput <= text.size()) {
            const std::size_t bara = std::min(text.find('/', inceput), text.size());
            std::string nume = TaieSpatiile(std::string_view(text).substr(inceput, bara - inceput));
            if (!nume.empty()) cale.push_back(std::move(nume));
            inceput = bara + 1;
        }
    } else {
        const std::string forma =
            "`" + std::string(cheie) + R"(` e calea dosarului din View Map: ["01 Planuri", "DTAC"] sau "01 Planuri/DTAC")";
        std::vector<std::string> piese;
        if (!citire.Texte(cheie, piese, {.maxim = kNiveluriCale, .forma = forma, .prea_multe = kPreaMulteNiveluri})
                 .Refuz()
                 .empty())
            return citire.Refuz();
        // List entries are not split at "/", so a folder with a slash in its own name can be given
        // only in this form.
        for (std::string& nume : piese) {
            if (nume.empty()) continue;
            if (comenzi::AreCaractereAscunse(nume)) return comenzi::VerificaNumeleVazut(cheie, nume);
            cale.push_back(std::move(nume));
        }
    }
    // For the slash form this is the only depth check, made after empty pieces were dropped.
    if (cale.size() > kNiveluriCale) return std::string(kPreaMulteNiveluri);
    for (const std::string& nume : cale)
        if (nume.size() > kOctetiNumeDosar) return "numele unui dosar din View Map are cel mult 120 de caractere";
    return "";
}

std::string UnesteCaleaDosarului(const std::vector<std::string>& cale) {
    std::string text;
    for (const std::string& nume : cale) text += (text.empty() ? "" : " / ") + nume;
    return text;
}

void PuneNumeleItemului(API_NavigatorItem& item, std::string_view nume) {
    // Cut one unit short of the array, so that the zero fill below leaves a terminator after the
    // longest name.
    const platforma::TextLat unitati = platforma::TaieUtf16(comenzi::UniStringDinUtf8(nume).Unitati(), API_UniLongNameLen - 1);
    std::fill(std::begin(item.uName), std::end(item.uName), u'\0');
    std::copy(unitati.begin(), unitati.end(), item.uName);
    item.customName = true;
}

// Gives the null GUID when the children cannot be read, when there are none, or when `sari` is the
// only one; callers take it as no sibling to place after.
API_Guid UltimulCopilDinDosar(const API_Guid& item, const API_Guid& sari) {
    API_NavigatorItem parinte;
    parinte.guid = item;
    parinte.mapId = API_PublicViewMap;
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    if (api::CopiiiItemului(&parinte, bloc.Adresa(), &numar) != NoError) return API_Guid();
    const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_NavigatorItem));
    if (citibile == 0) return API_Guid();
    const auto* copii = reinterpret_cast<const API_NavigatorItem*>(*bloc.Get());
    // The test comes before the decrement, so the unsigned index runs from the last child down to
    // 0 without wrapping.
    for (std::size_t i = citibile; i-- > 0;)
        if (copii[i].guid != sari) return copii[i].guid;
    return API_Guid();
}

GSErrCode MutaInDosar(const API_Guid& item, const API_Guid& dosar) {
    // The moved item is left out of the search: if it is already last in this folder, it would
    // otherwise be named as its own predecessor.
    const API_Guid frate = UltimulCopilDinDosar(dosar, item);
    return api::MutaItemulNavigatorului(&item, &dosar, frate == API_Guid() ? nullptr : &frate);
}

// A null GUID has two meanings: with `eroare` written, the View Map was unreadable or a folder
// could not be made; with `eroare` untouched, the path does not exist and `creeaza` was false.
API_Guid GasesteSauCreeazaDosarul(const std::vector<std::string>& cale, bool creeaza, std::string& eroare) {
    std::vector<DosarDinViewMap> dosare;
    API_Guid start;
    ParcurgeViewMap(&dosare, &start);
    if (start == API_Guid()) {
        eroare = "View Map nu s-a putut citi";
        return API_Guid();
    }
    // Each folder's path lower-cased once, so that a level's lookup compares without converting again.
    std::vector<std::vector<platforma::TextLat>> mici;
    // `mici` runs parallel to `dosare`: the same position in both means the same folder.
    mici.reserve(dosare.size());
    for (const DosarDinViewMap& dosar : dosare) {
        std::vector<platforma::TextLat> nume;
        for (const std::string& n : dosar.cale) nume.push_back(LitereMiciDosar(n));
        mici.push_back(std::move(nume));
    }
    std::vector<platforma::TextLat> prefix;
    API_Guid curent = start;
    for (std::size_t k = 0; k < cale.size(); ++k) {
        // The whole path so far is compared, not just this level's name, so folders with equal
        // names under different parents stay apart. For "01 Planuri", "DTAC" the keys are {"01
        // planuri"}, then {"01 planuri", "dtac"}.
        prefix.push_back(LitereMiciDosar(cale[k]));
        const auto gasit = std::find(mici.begin(), mici.end(), prefix);
        if (gasit != mici.end()) {
            curent = dosare[static_cast<std::size_t>(gasit - mici.begin())].guid;
            continue;
        }
        if (!creeaza) return API_Guid();
        API_NavigatorItem nou;
        nou.itemType = API_FolderNavItem;
        nou.mapId = API_PublicViewMap;
        PuneNumeleItemului(nou, cale[k]);
        // The new folder is not in the tree yet, so no child has to be skipped.
        const API_Guid frate = UltimulCopilDinDosar(curent, API_Guid());
        const GSErrCode cod = api::ItemNouInNavigator(&nou, nullptr, &curent, frate == API_Guid() ? nullptr : &frate);
        if (cod != NoError || nou.guid == API_Guid()) {
            eroare = "dosarul " + CiteazaText(cale[k]) + " nu s-a putut face în View Map (" + std::to_string(cod) + ")";
            return API_Guid();
        }
        curent = nou.guid;
        // Both lists grow together, keeping the positions that the lookup relies on paired.
        dosare.push_back({std::vector<std::string>(cale.begin(), cale.begin() + static_cast<std::ptrdiff_t>(k) + 1), nou.guid});
        mici.push_back(prefix);
    }
    return curent;
}

}  // namespace setari
