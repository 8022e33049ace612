// Pen sets: their pens (their definition data) and whether they are in effect on the model and on layouts. A pen
// set in effect is not deleted.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {
namespace atribute {
namespace {

std::vector<API_Pen> CreioaneleSetului(const Atribut& set) {
    std::vector<API_Pen> creioane;
    for (const Creion& c : set.tipizate.Ale<CampuriSetCreioane>().creioane_citit()) {
        API_Pen creion;
        creion.index = static_cast<std::int16_t>(c.index_citit());
        creion.rgb = CanaleDinHex(c.culoare_citit());
        creion.width = c.grosime_citit();
        const std::string descriere = GS::UniString::DinUtf8(c.descriere_citit()).ToCodulImplicit();
        std::memcpy(creion.description, descriere.data(), std::min(descriere.size(), sizeof creion.description - 1));
        creioane.push_back(creion);
    }
    return creioane;
}

// The pens written into the set's list, each in place of the set's pen of its index (index from 1 to 255, width
// from 0 to 5 mm, the description from the code page, up to its zero, at most 127 bytes); the set's other pens stay.
// A pen index the set lacks, or one written twice, is refused; a set made now, with no pens yet, takes those written.
GSErrCode CuCreioanele(Blocuri& blocuri, Atribut& set, const API_AttributeDefExt& definitii) {
    if (definitii.penItems == nullptr) return NoError;
    const std::size_t marime = blocuri.Marimea(definitii.penItems);
    if (marime == 0 || marime % sizeof(API_Pen) != 0) return api::kParametriGresiti;
    const auto* creioane = reinterpret_cast<const API_Pen*>(*definitii.penItems);
    std::vector<Creion> lista = set.tipizate.Ale<CampuriSetCreioane>().creioane_citit();
    const bool nou = lista.empty();
    std::map<int, std::size_t> pozitii;
    for (std::size_t i = 0; i < lista.size(); ++i) pozitii[lista[i].index_citit()] = i;
    std::set<int> scrise;
    for (std::size_t i = 0; i < marime / sizeof(API_Pen); ++i) {
        const API_Pen& c = creioane[i];
        if (c.index < 1 || c.index > 255 || !std::isfinite(c.width) || c.width < 0.0 || c.width > 5.0)
            return api::kParametriGresiti;
        if (!scrise.insert(c.index).second) return api::kParametriGresiti;
        if (nou) pozitii.emplace(c.index, lista.size()), lista.emplace_back().index = c.index;
        const auto pozitie = pozitii.find(c.index);
        if (pozitie == pozitii.end()) return api::kParametriGresiti;
        const std::size_t lungime = strnlen(c.description, sizeof c.description - 1);
        Creion& creion = lista[pozitie->second];
        creion.culoare = HexDinCanale(c.rgb);
        creion.grosime = c.width;
        creion.descriere = GS::UniString::DinCodulImplicit(std::string_view(c.description, lungime)).InUtf8();
    }
    set.tipizate.Ale<CampuriSetCreioane>().creioane = std::move(lista);
    return NoError;
}

struct SetCreioane : FaraUrmariLaSchimbare, CuCampuri<CampuriSetCreioane> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriSetCreioane& campuri = atribut.tipizate.Ale<CampuriSetCreioane>();
        inregistrare.penTable.inEffectForModel = campuri.activ_pe_model_citit();
        inregistrare.penTable.inEffectForLayout = campuri.activ_pe_plansa_citit();
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        definitii.penItems = BlocCu(blocuri, CreioaneleSetului(atribut));
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        return definitii.penItems == nullptr || blocuri.Elibereaza(definitii.penItems);
    }

    static GSErrCode Ia(const Model&, Blocuri& blocuri, Atribut& atribut, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        if (definitii != nullptr)
            if (const GSErrCode cod = CuCreioanele(blocuri, atribut, *definitii); cod != NoError) return cod;
        CampuriSetCreioane& campuri = atribut.tipizate.Ale<CampuriSetCreioane>();
        if (campuri.activ_pe_model_citit() != inregistrare.penTable.inEffectForModel ||
            campuri.activ_pe_plansa_citit() != inregistrare.penTable.inEffectForLayout) {
            campuri.activ_pe_model = inregistrare.penTable.inEffectForModel;
            campuri.activ_pe_plansa = inregistrare.penTable.inEffectForLayout;
        }
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut& atribut) {
        API_Attribute set;
        Umple(atribut, set);
        return set.penTable.inEffectForModel || set.penTable.inEffectForLayout ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>&, Urmari&) {
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

constinit const DescriptorAtribut kAtributSetCreioane = DescriptorAtributDin<atribute::SetCreioane>();

}  // namespace simulata
