/*
 * Carries one map command from its parameter text to its reply text. The parameters are read and
 * checked first, then the pictures already on the layer are listed, and each action works from
 * that list: it is reported, deleted, or handed to PuneHartaSub for replacement. Changes to the
 * model run inside RuleazaPasAnulabil, and a failure leaves as comenzi::Eroare.
 */
#include "surse/harta/ComandaHartaSub.hpp"

#include "Api/ApelEtaje.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "json/Eroare.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/Jurnal.hpp"
#include "surse/harta/ParametriHarta.hpp"
#include "surse/harta/PuneHarta.hpp"
#include "surse/harta/StratulHartii.hpp"
#include "surse/pdf/RefacerePdf.hpp"
#include "model/PasAnulabil.hpp"

namespace surse {

namespace {

// The story data goes to ManerGazda before the code is tested, so both outcomes pass through it. A
// failed read counts as story 0.
short EtajulCurent() {
    API_StoryInfo info;
    const GSErrCode cod = api::CitesteSetarileEtajelor(&info);
    api::ManerGazda date(info.data);
    return cod == NoError ? info.actStory : 0;
}

// `date` must point to a vector of GUIDs that outlives the undo step.
GSErrCode StergeHartile(void* date) {
    const auto& harti = *static_cast<const std::vector<API_Guid>*>(date);
    return api::StergeElementele(harti.data(), static_cast<std::int32_t>(harti.size()));
}

}  // namespace

std::string ComandaHartaSub(const std::string& parametri) {
    ParametriHarta p = CitesteParametriiHartii(parametri);
    std::vector<API_Guid> vechi = ListeazaHartile(p.strat);

    if (p.actiune == "stare") return ScrieStareaHartii(!vechi.empty(), 0, kFaraIndex);
    if (p.actiune == "scoate") {
        // With nothing on the layer no undo step is run, and the reply still succeeds with
        // `scoase` 0.
        if (!vechi.empty())
            if (const GSErrCode cod =
                    modelare::RuleazaPasAnulabil("KERVO: scoate harta de sub proiect", StergeHartile, &vechi))
                throw comenzi::Eroare("harta nu s-a putut scoate (cod " + CodSemnat(cod) + ")");
        legatura::ScrieInJurnal("harta_sub: scoase " + std::to_string(vechi.size()));
        return ScrieStareaHartii(false, static_cast<std::int32_t>(vechi.size()), kFaraIndex);
    }

    HartaDePus h;
    h.jpeg = std::move(p.jpeg);
    h.x = p.x, h.y = p.y, h.latime = p.latime, h.inaltime = p.inaltime, h.rotatie = p.rotatie;
    h.nume = p.nume;
    h.strat = p.strat;
    h.etaj = EtajulCurent();
    h.vechi = vechi;
    const GSErrCode cod = modelare::RuleazaPasAnulabil("KERVO: harta satelit sub proiect", PuneHartaSub, &h);
    // Tested before the bare code: a refused layer gives both a general error code and a sentence,
    // and the sentence says more.
    if (!h.eroare.empty()) throw comenzi::Eroare(h.eroare);
    if (cod != NoError) throw comenzi::Eroare("harta nu s-a putut pune (cod " + CodSemnat(cod) + ")");
    legatura::ScrieInJurnal("harta_sub: pusa pe etajul " + std::to_string(h.etaj) + ", " +
                            std::to_string(h.jpeg.size() / 1024) + " KB");
    return ScrieStareaHartii(true, static_cast<std::int32_t>(vechi.size()), h.etaj);
}

}  // namespace surse
