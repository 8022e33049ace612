// The stories of the open project: their settings and the story command.
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <string>

#include "Simulata/ComenziEtaje.hpp"
#include "Simulata/Proiect/OperatiiEtaje.hpp"
#include "text/Text.hpp"

namespace simulata {

GSErrCode OperatiiEtaje::CitesteSetarileEtajelor(API_Token, API_StoryInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis() || proiect.Modelul().etaje.empty()) return api::kRefuzat;
    const auto& etaje = proiect.Modelul().etaje;
    GSHandle bloc = blocuri.Aloca(etaje.size() * sizeof(API_StoryType));
    auto* inregistrari = reinterpret_cast<API_StoryType*>(*bloc);
    for (std::size_t i = 0; i < etaje.size(); ++i) {
        auto* etaj = new (&inregistrari[i]) API_StoryType();
        etaj->index = etaje[i].index;
        etaj->floorId = etaje[i].id;
        etaj->level = etaje[i].nivel;
        // The name is cut to the field, never between the halves of a surrogate pair.
        const auto nume = platforma::TaieUtf16(etaje[i].nume.Unitati(), API_UniLongNameLen - 1);
        std::copy(nume.begin(), nume.end(), etaj->uName);
        etaj->dispOnSections = etaje[i].linia_in_sectiuni;
    }
    info->firstStory = etaje.front().index;
    info->lastStory = etaje.back().index;
    info->actStory = proiect.Modelul().etaj_curent;
    info->data = bloc;
    return NoError;
}

namespace {

// The record's name: up to its first zero, never past the field.
GS::UniString NumeleDin(const API_StoryCmdType& comanda) {
    const char16_t* inceput = comanda.uName;
    const char16_t* sfarsit = std::find(inceput, inceput + API_UniLongNameLen, u'\0');
    return GS::UniString(std::u16string(inceput, sfarsit));
}

}  // namespace

// Going to a story changes no model; every other command changes it inside an undo step (ComenziEtaje.hpp says
// what moves), but a deletion, which the host also takes outside one (Proiectul::StergeEtajul).
GSErrCode OperatiiEtaje::ComandaEtajului(API_Token, const API_StoryCmdType* comanda) {
    if (comanda == nullptr) return api::kParametriGresiti;
    const API_StoryCmdID actiune = comanda->action;
    if (actiune < APIStory_GoTo || actiune > APIStory_SetDispOnSections) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (actiune == APIStory_GoTo) return proiect.MergiLaEtaj(comanda->index) ? NoError : api::kIdGresit;
    const auto& etaje = proiect.Modelul().etaje;
    const Etaj* gasit = CautaEtajul(proiect.Modelul(), comanda->index);
    if (actiune == APIStory_Delete) {
        if (gasit == nullptr) return api::kIdGresit;
        if (etaje.size() == 1) return api::kRefuzat;  // a project keeps at least one story
        return proiect.StergeEtajul(static_cast<std::size_t>(gasit - etaje.data()));
    }
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    if (gasit == nullptr) return api::kIdGresit;
    const auto pozitie = static_cast<std::size_t>(gasit - etaje.data());
    const double inaltime = comanda->height;
    // What a story command changes: the stories, and through their indices and levels the elements (always
    // kept), the story views and the current story.
    const Parti parti = Parti::Etaje | Parti::Documentatie;
    switch (actiune) {
        case APIStory_Rename: {
            const GS::UniString nume = NumeleDin(*comanda);
            return proiect.Schimba(Parti::Etaje, [&](Model& model) { model.etaje[pozitie].nume = nume; });
        }
        case APIStory_SetDispOnSections: {
            const bool linia = comanda->dispOnSections;
            return proiect.Schimba(Parti::Etaje, [&](Model& model) { model.etaje[pozitie].linia_in_sectiuni = linia; });
        }
        case APIStory_SetHeight:
            if (!std::isfinite(inaltime) || !(inaltime > 0.0)) return api::kParametriGresiti;
            return proiect.Schimba(parti, [&](Model& model) { SchimbaInaltimeaEtajului(model, pozitie, inaltime); });
        case APIStory_SetElevation: {
            const double cota = comanda->elevation;
            // The stories stay in order: above the one below.
            if (!std::isfinite(cota) || (pozitie > 0 && !(cota > etaje[pozitie - 1].nivel))) return api::kParametriGresiti;
            return proiect.Schimba(parti, [&](Model& model) { SchimbaCotaEtajului(model, pozitie, cota); });
        }
        default: {
            if (!std::isfinite(inaltime) || !(inaltime > 0.0)) return api::kParametriGresiti;
            const GS::UniString nume = NumeleDin(*comanda);
            short& ultimul = ultimul_id.Pentru(proiect.Revizia(), [&] { return UltimulIdDeEtaj(proiect.Modelul()); });
            if (ultimul == std::numeric_limits<short>::max()) return api::kRefuzat;  // no id left after the highest
            const auto id = static_cast<short>(ultimul + 1);
            const std::uint64_t inainte = proiect.Revizia();
            bool inserat = false;  // false, with the model unchanged, when no index is left
            const GSErrCode cod = proiect.Schimba(parti, [&](Model& model) {
                inserat = InsereazaEtajul(model, pozitie, actiune == APIStory_InsBelow, inaltime, nume, id);
            });
            if (cod != NoError) return cod;
            if (inserat) ultimul = id;
            ultimul_id.Urmeaza(inainte, proiect.Revizia());
            return inserat ? NoError : api::kRefuzat;
        }
    }
}

}  // namespace simulata
