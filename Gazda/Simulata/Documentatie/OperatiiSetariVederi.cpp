// What a saved view may name, as the project keeps it: the renovation filters and the active one, the model view
// option combinations and the options in force, the dimension styles.
#include <algorithm>
#include <cstring>
#include <new>

#include "Simulata/Documentatie/OperatiiNavigator.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// A name into a record's two fields: the Unicode one whole (cut at its length), the 8-bit one as its UTF-8
// bytes cut on a whole character.
template <std::size_t N, std::size_t M>
void NumeInCampuri(const GS::UniString& nume, char (&camp8)[N], char16_t (&camp16)[M]) {
    const auto unitati = platforma::TaieUtf16(nume.Unitati(), M - 1);
    std::fill(std::begin(camp16), std::end(camp16), u'\0');
    std::copy(unitati.begin(), unitati.end(), camp16);
    const std::string utf8 = platforma::TaieUtf8(nume.InUtf8(), N - 1);
    std::memset(camp8, 0, N);
    std::memcpy(camp8, utf8.data(), utf8.size());
}

GSHandle GuidurileInBloc(Blocuri& blocuri, const std::vector<API_Guid>& guiduri, std::int32_t* numar) {
    *numar = static_cast<std::int32_t>(guiduri.size());
    if (guiduri.empty()) return nullptr;
    GSHandle bloc = blocuri.Aloca(guiduri.size() * sizeof(API_Guid));
    auto* inregistrari = reinterpret_cast<API_Guid*>(*bloc);
    for (std::size_t i = 0; i < guiduri.size(); ++i) new (&inregistrari[i]) API_Guid(guiduri[i]);
    return bloc;
}

}  // namespace

GSErrCode OperatiiNavigator::FiltrulDeRenovareActiv(API_Token, API_Guid* filtru) {
    if (filtru == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *filtru = proiect.Modelul().documentatie.filtru_activ;
    return NoError;
}

GSErrCode OperatiiNavigator::FiltreleDeRenovare(API_Token, GSHandle* filtre, std::int32_t* numar) {
    if (filtre == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    std::vector<API_Guid> guiduri;
    for (const auto& [guid, nume] : proiect.Modelul().documentatie.filtre_renovare) guiduri.push_back(guid);
    *filtre = GuidurileInBloc(blocuri, guiduri, numar);
    return NoError;
}

// The active filter is the project's setting, changed inside an undo step.
GSErrCode OperatiiNavigator::ActiveazaFiltrulDeRenovare(API_Token, const API_Guid* filtru) {
    if (filtru == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const auto& filtre = proiect.Modelul().documentatie.filtre_renovare;
    if (std::none_of(filtre.begin(), filtre.end(), [&](const auto& f) { return f.first == *filtru; })) return api::kIdGresit;
    return proiect.Schimba(Parti::Documentatie, [&](Model& model) { model.documentatie.filtru_activ = *filtru; });
}

// The options in force come with a block of the rest of them, which the caller releases.
GSErrCode OperatiiNavigator::OptiunileDeVedere(API_Token, API_ModelViewOptions* optiuni, short* index) {
    if (optiuni == nullptr || index == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    optiuni->hideZoneStamps = documentatie.stampile_ascunse;
    optiuni->optiuni = blocuri.Aloca(32);
    *index = documentatie.combinatie_activa;
    return NoError;
}

// With an index, the options become that combination's (which keeps zone stamps shown); without one, the
// record's option is taken.
GSErrCode OperatiiNavigator::SchimbaOptiunileDeVedere(API_Token, const API_ModelViewOptions* optiuni, const short* index) {
    if (optiuni == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    if (index != nullptr && (*index < 1 || *index > static_cast<short>(documentatie.combinatii_vedere.size())))
        return api::kIdGresit;
    return proiect.Schimba(Parti::Documentatie, [&](Model& model) {
        if (index != nullptr) {
            model.documentatie.combinatie_activa = *index;
            model.documentatie.stampile_ascunse = false;
        } else {
            model.documentatie.stampile_ascunse = optiuni->hideZoneStamps;
        }
    });
}

GSErrCode OperatiiNavigator::NumarulCombinatiilorDeVedere(API_Token, std::int32_t* numar) {
    if (numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *numar = static_cast<std::int32_t>(proiect.Modelul().documentatie.combinatii_vedere.size());
    return NoError;
}

GSErrCode OperatiiNavigator::CombinatiaDeVedere(API_Token, API_ModelViewCombination* combinatie) {
    if (combinatie == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const auto& toate = proiect.Modelul().documentatie.combinatii_vedere;
    if (combinatie->index < 1 || static_cast<std::size_t>(combinatie->index) > toate.size()) return api::kIdGresit;
    NumeInCampuri(toate[static_cast<std::size_t>(combinatie->index) - 1], combinatie->name, combinatie->uName);
    return NoError;
}

GSErrCode OperatiiNavigator::NumarulStilurilorDeCote(API_Token, std::int32_t* numar) {
    if (numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *numar = static_cast<std::int32_t>(proiect.Modelul().documentatie.stiluri_cote.size());
    return NoError;
}

GSErrCode OperatiiNavigator::StilulDeCote(API_Token, API_DimensionStyle* stil) {
    if (stil == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const auto& toate = proiect.Modelul().documentatie.stiluri_cote;
    if (stil->index < 1 || static_cast<std::size_t>(stil->index) > toate.size()) return api::kIdGresit;
    NumeInCampuri(toate[static_cast<std::size_t>(stil->index) - 1], stil->name, stil->uName);
    return NoError;
}

}  // namespace simulata
