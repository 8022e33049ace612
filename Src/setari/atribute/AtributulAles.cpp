#include "setari/atribute/AtributulAles.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeleAsemanatoare.hpp"

namespace setari {

std::string AtributGasit::NumeAfisat() const { return NumeDeAfisat(atribut.nume); }

std::string AlegeAtributul(API_AttrTypeID tip, std::string_view nume, SchimbareSetare& schimbare, AtributGasit& gasit) {
    gasit = AtributGasit{};
    AtributCautat cautat = CautaAtributul(tip, nume);
    if (!cautat.asemanatoare.empty()) return RefuzulAsemanatoarelor(nume, cautat.asemanatoare);
    AtributAles ales{.tip = tip, .index = 0, .nume = {}};
    if (cautat.gasit) {
        gasit.in_proiect = true;
        gasit.atribut = std::move(cautat.atribut);
        ales.index = IndexCaNumar(gasit.atribut.atribut.header.index);
        ales.nume = gasit.atribut.nume;
    } else if (GS::UniString notat; GasesteNumeleCreat(tip, nume, notat)) {
        gasit.atribut.atribut.header.typeID = tip;
        gasit.atribut.nume = notat;
        ales.nume = std::move(notat);
    } else {
        return "";
    }
    if (std::string refuz = RefuzulStergeriiAnterioare(ales); !refuz.empty()) return refuz;
    gasit.gasit = true;
    schimbare.atribute.push_back(std::move(ales));
    return "";
}

std::string RefuzulStergeriiAnterioare(const AtributAles& ales) {
    if (!EsteAtributSters(ales.tip, ales.index, ales.nume)) return "";
    return CiteazaText(NumeDeAfisat(ales.nume)) +
           (ales.index != 0 ? " (indexul " + std::to_string(ales.index) + ")" : std::string()) +
           " e șters de o operație de mai devreme a cererii";
}

void NoteazaStergerea(const SchimbareSetare& schimbare, std::size_t k) {
    if (k >= schimbare.atribute.size()) return;
    const AtributAles& ales = schimbare.atribute[k];
    NoteazaAtributSters(ales.tip, ales.index, ales.nume);
}

bool GasesteAtributulAles(const SchimbareSetare& schimbare, API_Attribute& gasit, std::size_t k) {
    return k < schimbare.atribute.size() && GasesteAtributulAles(schimbare.atribute[k], gasit);
}

bool GasesteAtributulAles(const AtributAles& ales, API_Attribute& gasit) {
    if (ales.index == 0) {
        // Made by an earlier operation: only its exact name is that one.
        AtributCautat cautat = CautaAtributul(ales.tip, comenzi::Utf8DinUniString(ales.nume));
        if (!cautat.gasit || cautat.atribut.nume != ales.nume) return false;
        gasit = cautat.atribut.atribut;
        return true;
    }
    API_Attribute atribut{};
    atribut.header.typeID = ales.tip;
    atribut.header.index = static_cast<API_AttributeIndex>(ales.index);
    GS::UniString nume;
    if (!IaAtributul(atribut, nume)) return false;
    if (ales.tip == API_LayerID && EsteNumeleStratuluiGazdei(nume)) nume = GS::UniString(kNumeleStratuluiGazdei);
    if (nume != ales.nume) return false;
    gasit = atribut;
    return true;
}

}  // namespace setari
