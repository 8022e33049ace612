// The stories of the open project.
#include <algorithm>
#include <new>

#include "Simulata/OperatiiEtaje.hpp"
#include "text/Text.hpp"

namespace simulata {

// Gives the story range, the current story and a block with one record per story, in the model's
// order. A project without stories is refused first, because front() and back() below need at
// least one.
GSErrCode OperatiiEtaje::CitesteSetarileEtajelor(API_Token, API_StoryInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis() || proiect.Modelul().etaje.empty()) return api::kRefuzat;
    const auto& etaje = proiect.Modelul().etaje;
    GSHandle bloc = blocuri.Aloca(etaje.size() * sizeof(API_StoryType));
    auto* inregistrari = reinterpret_cast<API_StoryType*>(*bloc);
    for (std::size_t i = 0; i < etaje.size(); ++i) {
        // The block is plain bytes, so each record is constructed in place before its fields are
        // set. The name copy writes no terminator; what follows the name in uName comes from the
        // fresh record.
        auto* etaj = new (&inregistrari[i]) API_StoryType();
        etaj->index = etaje[i].index;
        etaj->level = etaje[i].nivel;
        // The name is cut to the field, never between the halves of a surrogate pair.
        const auto nume = platforma::TaieUtf16(etaje[i].nume.Unitati(), API_UniLongNameLen - 1);
        std::copy(nume.begin(), nume.end(), etaj->uName);
    }
    info->firstStory = etaje.front().index;
    info->lastStory = etaje.back().index;
    info->actStory = proiect.Modelul().etaj_curent;
    info->data = bloc;
    return NoError;
}

// Going to a story is the only action accepted; an index MergiLaEtaj turns down comes back as
// kIdGresit.
GSErrCode OperatiiEtaje::ComandaEtajului(API_Token, const API_StoryCmdType* comanda) {
    if (comanda == nullptr || comanda->action != APIStory_GoTo) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    return proiect.MergiLaEtaj(comanda->index) ? NoError : api::kIdGresit;
}

}  // namespace simulata
