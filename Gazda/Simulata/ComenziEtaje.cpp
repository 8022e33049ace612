#include "Simulata/ComenziEtaje.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "Simulata/CeApartine.hpp"

#include "Api/Navigator.hpp"

namespace simulata {

namespace {

// The heights of the elements whose top reaches another story, worked out again from the levels.
void RefaLegaturile(Model& model) {
    for (const Element& element : model.elemente) {
        if (element.legatura_sus == 0) continue;
        const Etaj* propriu = CautaEtajul(model, element.etaj);
        const Etaj* sus = CautaEtajul(model, static_cast<short>(element.etaj + element.legatura_sus));
        if (propriu == nullptr || sus == nullptr) continue;
        // Only an element whose height changes is written: an undo step keeps what it writes.
        if (element.inaltime != sus->nivel - propriu->nivel)
            model.elemente.Gaseste(element.guid)->inaltime = sus->nivel - propriu->nivel;
    }
}

void MutaEtajele(Model& model, std::size_t de_la, std::size_t pana_la, double cu) {
    if (cu == 0.0) return;  // a level set to the one it has moves nothing
    for (std::size_t i = de_la; i < pana_la; ++i) model.etaje[i].nivel += cu;
}

// Every story index the model holds, through `noul`: the stories at positions `de_la` to `pana_la` (the others
// keep theirs: the stories are in index order, so those `noul` moves lie together), the elements (with their top
// links, which keep the story they reach), the story views and the current story.
template <typename Noul>
void RenumeroteazaEtajele(Model& model, std::size_t de_la, std::size_t pana_la, const Noul& noul) {
    for (std::size_t i = de_la; i < pana_la; ++i) model.etaje[i].index = noul(model.etaje[i].index);
    for (const Element& citit : model.elemente) {
        const short vechi = citit.etaj;
        const short etaj = noul(vechi);
        const short legatura = citit.legatura_sus == 0
                                   ? short{0}
                                   : static_cast<short>(noul(static_cast<short>(vechi + citit.legatura_sus)) - etaj);
        // Only an element whose story changes is written: an undo step keeps what it writes.
        if (etaj == vechi && legatura == citit.legatura_sus) continue;
        Element& element = *model.elemente.Gaseste(citit.guid);
        element.etaj = etaj;
        element.legatura_sus = legatura;
    }
    auto vederi = [&](auto& self, std::vector<ItemViewMap>& iteme) -> void {
        for (ItemViewMap& item : iteme) {
            if (item.tip == API_StoryNavItem) item.etaj = noul(item.etaj);
            self(self, item.copii);
        }
    };
    vederi(vederi, model.documentatie.view_map);
    model.etaj_curent = noul(model.etaj_curent);
}

// The next id after the highest; with the highest at the top of the range (a project file may give it), the lowest
// id no story has.
short IdNou(const Model& model) {
    const short ultimul = UltimulIdDeEtaj(model);
    if (ultimul < std::numeric_limits<short>::max()) return static_cast<short>(ultimul + 1);
    std::set<short> date;
    for (const Etaj& etaj : model.etaje) date.insert(etaj.id);
    short id = 1;
    while (id < std::numeric_limits<short>::max() && date.count(id) != 0) ++id;
    return id;
}

}  // namespace

short UltimulIdDeEtaj(const Model& model) {
    short maxim = 0;
    for (const Etaj& etaj : model.etaje) maxim = std::max(maxim, etaj.id);
    return maxim;
}

void DaIdEtajelor(Model& model) {
    std::set<short> date;
    for (Etaj& etaj : model.etaje)
        if (etaj.id == 0 || !date.insert(etaj.id).second) etaj.id = 0;
    for (Etaj& etaj : model.etaje)
        if (etaj.id == 0) etaj.id = IdNou(model);
}

double InaltimeaEtajului(const Model& model, std::size_t pozitie) {
    if (pozitie + 1 < model.etaje.size()) return model.etaje[pozitie + 1].nivel - model.etaje[pozitie].nivel;
    const double proprie = model.etaje[pozitie].inaltime;
    return proprie > 0.0 ? proprie : kInaltimeaEtajuluiImplicita;
}

void SchimbaInaltimeaEtajului(Model& model, std::size_t pozitie, double inaltime) {
    if (pozitie + 1 == model.etaje.size()) {
        model.etaje[pozitie].inaltime = inaltime;
        return;
    }
    MutaEtajele(model, pozitie + 1, model.etaje.size(), inaltime - InaltimeaEtajului(model, pozitie));
    RefaLegaturile(model);
}

void SchimbaCotaEtajului(Model& model, std::size_t pozitie, double cota) {
    MutaEtajele(model, pozitie, model.etaje.size(), cota - model.etaje[pozitie].nivel);
    RefaLegaturile(model);
}

bool InsereazaEtajul(Model& model, std::size_t pozitie, bool dedesubt, double inaltime, const GS::UniString& nume,
                     short id) {
    // The gap lies between the stories at `sub` and `sub` + 1 (positions; either may be missing).
    const std::ptrdiff_t sub = static_cast<std::ptrdiff_t>(pozitie) - (dedesubt ? 1 : 0);
    const std::ptrdiff_t numar = static_cast<std::ptrdiff_t>(model.etaje.size());
    // Above story 0 when the story below the gap has an index of 0 or more, or the gap is above the top.
    const bool in_sus = sub >= 0 && (model.etaje[static_cast<std::size_t>(sub)].index >= 0 || sub + 1 == numar);
    Etaj nou;
    nou.nume = nume;
    nou.id = id != 0 ? id : IdNou(model);
    if (in_sus) {
        const Etaj& dedesubtul = model.etaje[static_cast<std::size_t>(sub)];
        if (model.etaje.back().index == std::numeric_limits<short>::max()) return false;
        nou.index = static_cast<short>(dedesubtul.index + 1);
        nou.nivel = dedesubtul.nivel + InaltimeaEtajului(model, static_cast<std::size_t>(sub));
        const bool ultimul = sub + 1 == numar;
        if (ultimul) {
            nou.inaltime = inaltime;
            model.etaje.back().inaltime = 0.0;  // its height is now the distance to the new story
        }
        const short prag = nou.index;
        RenumeroteazaEtajele(model, static_cast<std::size_t>(sub) + 1, model.etaje.size(),
                             [prag](short i) { return static_cast<short>(i >= prag ? i + 1 : i); });
        MutaEtajele(model, static_cast<std::size_t>(sub) + 1, model.etaje.size(), inaltime);
        model.etaje.insert(model.etaje.begin() + sub + 1, nou);
    } else {
        const Etaj& deasupra = model.etaje[static_cast<std::size_t>(sub + 1)];
        if (model.etaje.front().index == std::numeric_limits<short>::min()) return false;
        nou.index = static_cast<short>(deasupra.index - 1);
        nou.nivel = deasupra.nivel - inaltime;
        const short prag = nou.index;
        RenumeroteazaEtajele(model, 0, static_cast<std::size_t>(sub + 1),
                             [prag](short i) { return static_cast<short>(i <= prag ? i - 1 : i); });
        MutaEtajele(model, 0, static_cast<std::size_t>(sub + 1), -inaltime);
        model.etaje.insert(model.etaje.begin() + sub + 1, nou);
    }
    RefaLegaturile(model);
    return true;
}

short IndexDupaStergere(short sters, short index) {
    if (sters >= 0) return static_cast<short>(index > sters ? index - 1 : index);
    return static_cast<short>(index < sters ? index + 1 : index);
}

void StergeEtajul(Model& model, std::size_t pozitie) {
    const short sters = model.etaje[pozitie].index;
    const double inaltime = InaltimeaEtajului(model, pozitie);
    // Its elements, with what belongs to them wherever it stands.
    MultimeGuid elemente;
    for (const Element& element : model.elemente)
        if (element.baza == IdBaza::Plan && element.etaj == sters) elemente.insert(element.guid);
    AdaugaCeLeApartine(model, elemente);
    StergeElementele(model, elemente);
    // A top linked to it is linked no more, and keeps its height.
    std::vector<GS::Guid> dezlegate;
    for (const Element& element : model.elemente)
        if (element.legatura_sus != 0 && element.etaj + element.legatura_sus == sters) dezlegate.push_back(element.guid);
    for (const GS::Guid& guid : dezlegate) model.elemente.Gaseste(guid)->legatura_sus = 0;
    // Its views go from the View Map.
    auto fara_vederi = [&](auto& self, std::vector<ItemViewMap>& iteme) -> void {
        std::erase_if(iteme, [&](const ItemViewMap& item) { return item.tip == API_StoryNavItem && item.etaj == sters; });
        for (ItemViewMap& item : iteme) self(self, item.copii);
    };
    fara_vederi(fara_vederi, model.documentatie.view_map);
    // The story the user looked at goes to the one below, or to the new lowest.
    if (model.etaj_curent == sters)
        model.etaj_curent = model.etaje[pozitie > 0 ? pozitie - 1 : pozitie + 1].index;
    // The stories on the far side of it from story 0 close the gap: their levels by its height.
    const bool ultimul = pozitie + 1 == model.etaje.size();
    if (sters >= 0) {
        if (ultimul && pozitie > 0) model.etaje[pozitie - 1].inaltime = InaltimeaEtajului(model, pozitie - 1);
        MutaEtajele(model, pozitie + 1, model.etaje.size(), -inaltime);
    } else {
        MutaEtajele(model, 0, pozitie, inaltime);
    }
    model.etaje.erase(model.etaje.begin() + static_cast<std::ptrdiff_t>(pozitie));
    // The stories on its far side from story 0 take the next index towards it.
    const std::size_t de_la = sters >= 0 ? pozitie : 0;
    const std::size_t pana_la = sters >= 0 ? model.etaje.size() : pozitie;
    RenumeroteazaEtajele(model, de_la, pana_la, [sters](short i) { return IndexDupaStergere(sters, i); });
    RefaLegaturile(model);
}

}  // namespace simulata
