// The point and line input.
#include <cstring>

#include "Simulata/Ferestre/OperatiiClicuri.hpp"

namespace simulata {

namespace {

// The prompt must end inside its buffer; a prompt that does not is refused.
bool CitestePromptul(const char (&prompt)[256], std::string& text) {
    const void* sfarsit = std::memchr(prompt, '\0', sizeof prompt);
    if (sfarsit == nullptr) return false;
    text.assign(prompt, static_cast<const char*>(sfarsit));
    return true;
}

// Shows one input and plays the user's next action: kAnulat for Esc.
GSErrCode Intrare(const Proiectul& proiect, const Vedere& vedere, Clicuri& clicuri, CerereDeClic cerere,
                  API_Coord3D& rezultat) {
    cerere.fereastra = vedere.InFata().tip;
    cerere.etaj = proiect.Modelul().etaj_curent;
    const ClicUtilizator clic = clicuri.Urmatorul(cerere.din_script);
    if (!clic.esc) cerere.clic = API_Coord3D{clic.x, clic.y, 0.0};
    clicuri.Inregistreaza(cerere);
    if (clic.esc) return api::kAnulat;
    rezultat = *cerere.clic;
    return NoError;
}

}  // namespace

GSErrCode OperatiiClicuri::CerePunctul(API_Token, API_GetPointType* punct) {
    CerereDeClic cerere;
    if (punct == nullptr || !CitestePromptul(punct->prompt, cerere.prompt)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    cerere.fel = FelIntrare::Punct;
    return Intrare(proiect, vedere, clicuri, std::move(cerere), punct->pos);
}

GSErrCode OperatiiClicuri::CereLinia(API_Token, API_GetLineType* linie) {
    CerereDeClic cerere;
    if (linie == nullptr || !CitestePromptul(linie->prompt, cerere.prompt)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    cerere.fel = FelIntrare::Linie;
    cerere.inceput = linie->startCoord;
    return Intrare(proiect, vedere, clicuri, std::move(cerere), linie->pos);
}

}  // namespace simulata
