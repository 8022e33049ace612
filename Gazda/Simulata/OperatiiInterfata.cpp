// Menus, services, project events and the keep-in-memory request.
#include "Resurse.hpp"
#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

// Reads the menu's texts from the add-on's resources: text 1 is the title and the rest are its
// rows. A resource can be registered once, and the menu is stored only after the checks pass, so a
// refusal leaves the list as it was.
GSErrCode Implementari::InregistreazaMeniul(Gazda& gazda, API_Token, short resursa, short resursa_indemn, int pozitie,
                                            int fanioane) {
    // Menus are registered while the add-on registers its interface, and nowhere else.
    if (gazda.etapa_ != Gazda::Etapa::InregistreazaInterfata) return api::kRefuzat;
    if (gazda.Meniul(resursa) != nullptr) return api::kDejaInregistrat;
    const ResurseModul& resurse = *gazda.intrari_.resurse;
    const int numar = RS::NumarTexte(resurse, resursa);
    if (numar < 1) return api::kIdGresit;
    // Zero means the menu has no prompt texts; another number must name a resource that holds at
    // least one.
    if (resursa_indemn != 0 && RS::NumarTexte(resurse, resursa_indemn) < 1) return api::kIdGresit;

    MeniuInregistrat meniu;
    meniu.resursa = resursa;
    meniu.resursa_indemn = resursa_indemn;
    meniu.pozitie = pozitie;
    meniu.fanioane = fanioane;
    RS::CitesteText(resurse, resursa, 1, meniu.titlu);
    // Rows start at text 2, so four texts give a title and three rows, and row 1 is text 2.
    for (int index = 2; index <= numar; ++index) {
        GS::UniString rand;
        RS::CitesteText(resurse, resursa, index, rand);
        meniu.randuri.push_back(std::move(rand));
    }
    gazda.meniuri_.push_back(std::move(meniu));
    return NoError;
}

// Comes after InregistreazaMeniul, from the Initializeaza stage on; the comparison relies on the
// order of the stages. Installing again for the same menu replaces the handler.
GSErrCode Implementari::InstaleazaTratareaMeniului(Gazda& gazda, API_Token, short resursa,
                                                   APIMenuCommandProc* tratare) {
    if (gazda.etapa_ < Gazda::Etapa::Initializeaza) return api::kRefuzat;
    if (tratare == nullptr) return api::kParametriGresiti;
    for (auto& meniu : gazda.meniuri_) {
        if (meniu.resursa != resursa) continue;
        meniu.tratare = tratare;
        return NoError;
    }
    return api::kIdGresit;
}

GSErrCode Implementari::SchimbaTextulRandului(Gazda& gazda, API_Token, const API_MenuItemRef* rand,
                                              const GS::UniString* text) {
    if (rand == nullptr || text == nullptr) return api::kParametriGresiti;
    for (auto& meniu : gazda.meniuri_) {
        if (meniu.resursa != rand->menuResID) continue;
        // Row indices count from 1, so this check has to come before the subtraction that turns
        // one into a vector position.
        if (meniu.Randul(rand->itemIndex) == nullptr) return api::kIdGresit;
        meniu.randuri[static_cast<std::size_t>(rand->itemIndex) - 1] = *text;
        // Called after the text is stored, so the observer sees the new one.
        if (gazda.observatori_.rand_schimbat) gazda.observatori_.rand_schimbat(meniu, rand->itemIndex);
        return NoError;
    }
    return api::kIdGresit;
}

// The first half of a pair: the service is announced while the interface is registered, and
// InstaleazaTratareaServiciului attaches its handler from the Initializeaza stage on.
GSErrCode Implementari::InregistreazaServiciul(Gazda& gazda, API_Token, GSType cod, int versiune) {
    if (gazda.etapa_ != Gazda::Etapa::InregistreazaInterfata) return api::kRefuzat;
    return gazda.servicii_.Inregistreaza(cod, versiune);
}

GSErrCode Implementari::InstaleazaTratareaServiciului(Gazda& gazda, API_Token, GSType cod, int versiune,
                                                      APIModulCommandProc* tratare) {
    if (gazda.etapa_ < Gazda::Etapa::Initializeaza) return api::kRefuzat;
    if (tratare == nullptr) return api::kParametriGresiti;
    return gazda.servicii_.Instaleaza(cod, versiune, tratare);
}

GSErrCode Implementari::PrindeEvenimenteleProiectului(Gazda& gazda, API_Token, int masca,
                                                      APIProjectEventHandlerProc* tratare) {
    // A null handler or an empty mask ends the notifications.
    gazda.tratare_evenimente_ = masca == 0 ? nullptr : tratare;
    // Handler and mask are cleared together: a mask of 3 with a null handler leaves null and 0, so
    // neither stays set without the other.
    gazda.masca_evenimente_ = tratare == nullptr ? 0 : masca;
    return NoError;
}

// Only counts the request; the flag passed in is ignored.
GSErrCode Implementari::PastreazaInMemorie(Gazda& gazda, API_Token, bool) {
    ++gazda.cereri_de_pastrare_;
    return NoError;
}

// Queues the call instead of running it, so NoError means it was accepted, not that the service
// has answered. Whether it can be called is checked first, and a refusal reaches the caller at
// once with nothing queued.
GSErrCode Implementari::CheamaServiciulDinBucla(Gazda& gazda, API_Token, const API_ModulID* modul, GSType cod,
                                                int versiune, GSHandle parametri, bool tacut) {
    if (modul == nullptr) return api::kParametriGresiti;
    if (const GSErrCode refuz = gazda.servicii_.PoateFiChemat(*modul, cod, versiune); refuz != NoError) return refuz;
    gazda.coada_.Pune({cod, versiune, parametri, tacut});
    return NoError;
}

}  // namespace simulata
