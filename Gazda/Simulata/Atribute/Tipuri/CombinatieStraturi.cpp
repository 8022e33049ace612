// Layer combinations: their table of layer states (their definition data), [index, flags, group] by layer.
#include <map>
#include <new>

#include "Simulata/Atribute/DefinitiiAtribute.hpp"
#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/CampuriElement.hpp"

namespace simulata {
namespace atribute {
namespace {

// A combination's table into "straturi", [index, flags, group] by ascending index. The record must count the
// table's layers; only the three state bits are kept.
GSErrCode CuTabelul(Atribut& combinatie, const API_Attribute& inregistrare, const API_AttributeDefExt& definitii) {
    if (definitii.layer_statItems == nullptr) return NoError;
    const API_TabelStariStraturi& tabel = *definitii.layer_statItems;
    if (inregistrare.layerComb.lNumb < 0 || static_cast<std::size_t>(inregistrare.layerComb.lNumb) != tabel.GetSize())
        return api::kParametriGresiti;
    std::map<int, API_LayerStat> ordonat;
    for (const auto& [index, stare] : tabel) {
        if (index < 1 || stare.conClassId < 0) return api::kParametriGresiti;
        ordonat.emplace(index, stare);
    }
    CampuriDeScris campuri(combinatie.campuri);
    rapidjson::Value lista(rapidjson::kArrayType);
    for (const auto& [index, stare] : ordonat) {
        rapidjson::Value rand(rapidjson::kArrayType);
        rand.PushBack(index, campuri.Alocator());
        rand.PushBack(static_cast<unsigned>(stare.lFlags & (APILay_Hidden | APILay_Locked | APILay_ForceToWire)),
                      campuri.Alocator());
        rand.PushBack(stare.conClassId, campuri.Alocator());
        lista.PushBack(rand, campuri.Alocator());
    }
    campuri.Pune("straturi", std::move(lista));
    combinatie.campuri = campuri.Text();
    return NoError;
}

struct CombinatieStraturi : FaraUrmari, FaraCampuri {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        inregistrare.layerComb.lNumb = static_cast<std::int32_t>(StarileCombinatiei(atribut).size());
    }

    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        GSHandle bloc = blocuri.Aloca(sizeof(API_TabelStariStraturi));
        auto* tabel = new (*bloc) API_TabelStariStraturi();
        for (const auto& [index, stare] : StarileCombinatiei(atribut)) tabel->Add(index, stare);
        definitii.layer_statItems = tabel;
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        if (definitii.layer_statItems == nullptr) return true;
        GSHandle bloc = blocuri.ManerulAdresei(definitii.layer_statItems);
        if (bloc == nullptr) return false;  // a table the caller made: not the host's to give back
        definitii.layer_statItems->~API_TabelStariStraturi();
        blocuri.Elibereaza(bloc);
        return true;
    }

    static GSErrCode Ia(const Model&, Blocuri&, Atribut& atribut, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        return definitii != nullptr ? CuTabelul(atribut, inregistrare, *definitii) : NoError;
    }
};

}  // namespace
}  // namespace atribute

std::vector<std::pair<int, API_LayerStat>> StarileCombinatiei(const Atribut& combinatie) {
    std::vector<std::pair<int, API_LayerStat>> stari;
    const CampuriCitite campuri(combinatie.campuri);
    const rapidjson::Value* lista = campuri.Membru("straturi");
    if (lista == nullptr || !lista->IsArray()) return stari;
    for (const rapidjson::Value& rand : lista->GetArray()) {
        if (!rand.IsArray() || rand.Size() != 3 || !rand[0].IsInt() || !rand[1].IsUint() || !rand[2].IsInt()) continue;
        API_LayerStat stare;
        stare.lFlags = static_cast<std::uint16_t>(rand[1].GetUint() & 0xFFFF);
        stare.conClassId = rand[2].GetInt();
        stari.emplace_back(rand[0].GetInt(), stare);
    }
    return stari;
}

constinit const DescriptorAtribut kAtributCombinatieStraturi = DescriptorAtributDin<atribute::CombinatieStraturi>();

}  // namespace simulata
