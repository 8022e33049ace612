/*
 * Turns a saved view's settings into JSON members and releases the blocks the host attaches to the
 * view's record. ScrieSetarileVederii writes each setting that has a name under its own key and
 * collects in `proprii` those saved without one. Whoever asks the host for such a record must pass
 * it to ElibereazaSetarileVederii on every way out, after a refusal too, as PuneSetarileVederii
 * also does.
 */
#include "setari/vederi/SetarileVederii.hpp"

#include <cstring>
#include <vector>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelNavigator.hpp"
#include "json/Utf8DinUniString.hpp"

namespace setari {

namespace {

template <std::size_t N>
std::string NumeDinCamp(const char (&camp)[N]) {
    // A name that fills the field without a closing zero is read to the field's end and no
    // further.
    return std::string(camp, strnlen(camp, N));
}

}  // namespace

void ElibereazaSetarileVederii(API_NavigatorView& vedere) {
    for (GSHandle* bloc : {&vedere.layerStats, &vedere.penTable, &vedere.modelViewOpt, &vedere.dimPrefs}) {
        // The handle is emptied after its release, so a second call on the same record does
        // nothing.
        if (*bloc != nullptr) api::ElibereazaManer(*bloc);
        *bloc = nullptr;
    }
}

std::string NumeleFiltruluiDeRenovare(const API_Guid& filtru) {
    GS::UniString nume;
    if (api::NumeleFiltruluiDeRenovare(&filtru, &nume) != NoError) return {};
    return comenzi::Utf8DinUniString(nume);
}

void ScrieSetarileVederii(comenzi::Raspuns& raspuns, const API_NavigatorItem& item) {
    API_NavigatorView vedere;
    if (api::SetarileVederii(&item, &vedere) != NoError) {
        ElibereazaSetarileVederii(vedere);
        return;
    }
    if (vedere.saveScale && vedere.drawingScale > 0) raspuns.Intreg("scara", vedere.drawingScale);
    struct Setare {
        bool salvata;
        std::string nume;
        const char* cheie;
        const char* proprie;
    };
    // `cheie` is the member that carries the name, `proprie` the word listed when there is none: a
    // saved pen set without a name adds "creioane" to `proprii` and writes no `set_creioane`.
    const Setare setari[] = {
        {vedere.saveLayerCombination, NumeDinCamp(vedere.layerCombination), "combinatie_straturi", "straturi"},
        {vedere.savePenSet, NumeDinCamp(vedere.penSetName), "set_creioane", "creioane"},
        {vedere.saveMVO, NumeDinCamp(vedere.modelViewOptName), "optiuni_vedere", "optiuni_vedere"},
        {vedere.saveDimensions, NumeDinCamp(vedere.dimName), "stil_cote", "cote"},
    };
    std::vector<std::string> proprii;
    for (const Setare& setare : setari) {
        if (!setare.salvata) continue;
        if (setare.nume.empty()) {
            proprii.emplace_back(setare.proprie);
        } else {
            raspuns.Text(setare.cheie, setare.nume);
        }
    }
    if (vedere.renovationFilterGuid != API_Guid()) {
        const std::string filtru = NumeleFiltruluiDeRenovare(vedere.renovationFilterGuid);
        // A filter the host gives no name for is left out of the reply.
        if (!filtru.empty()) raspuns.Text("filtru_renovare", filtru);
    }
    const GS::UniString suprascrieri(vedere.overrideCombination);
    if (!suprascrieri.IsEmpty()) raspuns.Text("suprascrieri", comenzi::Utf8DinUniString(suprascrieri));
    if (!proprii.empty()) raspuns.Texte("proprii", proprii);
    ElibereazaSetarileVederii(vedere);
}

}  // namespace setari
