#include "modelare/motor/AplicaStratSiRenovare.hpp"

#include <optional>

#include "Api/ApelAtribute.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/InBaza.hpp"
#include "model/PasAnulabil.hpp"
#include "model/SchimbaAntetele.hpp"
#include "modelare/motor/RuleazaPazit.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace modelare {

namespace {

// The layer the preparation resolved: the project's, still under the name the dialog showed, else (0) none; one the
// request makes, as its name finds it now (made by an earlier operation, in any spelling the key takes), else made
// under it (`facut` then true), or (0) none when the host refuses it.
std::int32_t Stratul(const setari::AtributAles& ales, bool& facut) {
    if (ales.index != 0) {
        API_Attribute gasit;
        return setari::GasesteAtributulAles(ales, gasit) ? gasit.header.index : 0;
    }
    setari::NumeHotarat gasit;
    const std::string nume = comenzi::Utf8DinUniString(ales.nume);
    if (!setari::HotarasteNumele(API_LayerID, "strat", nume, setari::ScopulNumelui::Da, gasit).empty()) return 0;
    if (gasit.fel == setari::NumeHotarat::Fel::InProiect) return gasit.atribut.atribut.header.index;
    API_Attribute nou;
    nou.header.typeID = API_LayerID;
    GS::UniString nume_gazda = ales.nume;
    nou.header.uniStringNamePtr = &nume_gazda;
    nou.layer.conClassId = 1;
    if (api::CreeazaAtributul(&nou) != NoError) return 0;
    facut = true;
    return nou.header.index;
}

}  // namespace

bool AplicaStratSiRenovare(Operatie& operatie) {
    if (operatie.strat.empty() && !operatie.are_renovare) return false;
    std::vector<API_Guid> elemente = operatie.schimbare.noi;
    elemente.insert(elemente.end(), operatie.schimbare.desenate.begin(), operatie.schimbare.desenate.end());
    if (elemente.empty() && !operatie.guid.IsNull()) elemente.push_back(operatie.guid);
    if (elemente.empty()) return false;
    bool schimbat = false;
    std::int32_t strat = 0;
    if (!operatie.strat.empty()) {
        const setari::AtributAles& ales = operatie.strat_ales;
        strat = Stratul(ales, schimbat);
        const std::string numit = setari::CiteazaText(setari::NumeInDialog(ales.nume));
        if (strat == 0)
            AdaugaAtentie(operatie, "stratul " + numit +
                                        (ales.index != 0 ? " nu mai e în proiect sub acest nume"
                                                         : " nu s-a putut face") +
                                        ": elementele au rămas pe stratul uneltei");
    }
    if (strat == 0 && !operatie.are_renovare) return schimbat;
    // Elements of a worksheet, a layout or a view change only while their database is current.
    std::optional<InBaza> in_baza;
    if (operatie.schimbare.baza_noi.typeID != APIWind_None) in_baza.emplace(operatie.schimbare.baza_noi);
    const AntetePuse puse =
        SchimbaAntetele(elemente, strat != 0 ? std::optional<std::int32_t>(strat) : std::nullopt,
                        operatie.are_renovare ? std::optional<short>(static_cast<short>(operatie.renovare))
                                              : std::nullopt);
    if (puse.schimbate < elemente.size())
        AdaugaAtentie(operatie, std::to_string(elemente.size() - puse.schimbate) + " din " +
                                    std::to_string(elemente.size()) +
                                    " elemente noi n-au primit stratul / statutul (cod " +
                                    std::to_string(puse.ultimul_cod) + ")");
    return schimbat || puse.schimbate > 0;
}

namespace {

struct PasulStratului {
    Operatie& operatie;
    bool a_rulat = false;  // the host ran the body: a code it gives back then is the body's own
};

// The step's body: an exception stops here, never in the host's undo call, and what was done before it stays. A
// step that changed nothing would be an Undo that undoes nothing and takes the user's next one: the host's general
// error drops it.
GSErrCode CorpulPasului(void* date) {
    PasulStratului& pas = *static_cast<PasulStratului*>(date);
    pas.a_rulat = true;
    bool schimbat = false, terminat = false;
    RuleazaPazitDupa(pas.operatie, [&] {
        schimbat = AplicaStratSiRenovare(pas.operatie);
        terminat = true;
    });
    return schimbat || !terminat ? NoError : api::kEroareGenerala;
}

}  // namespace

void AplicaStratSiRenovareSeparat(Operatie& operatie) {
    // Nothing made, no step: a step that changes nothing would be an Undo that undoes nothing.
    if ((operatie.strat.empty() && !operatie.are_renovare) ||
        (operatie.schimbare.noi.empty() && operatie.schimbare.desenate.empty() && operatie.guid.IsNull()))
        return;
    PasulStratului pas{operatie};
    if (const GSErrCode cod = RuleazaPasAnulabil("KERVO: strat și renovare", CorpulPasului, &pas); !pas.a_rulat)
        AdaugaAtentie(operatie, "stratul și statutul elementelor noi nu s-au putut pune (Archicad n-a deschis pasul "
                                "de Undo, cod " + std::to_string(cod) + ")");
}

}  // namespace modelare
