/*
 * Resolves a name to an attribute when an operation is proposed and finds the same one again when
 * it is applied. AlegeAtributul appends what it resolved to `schimbare.atribute`, and the apply
 * side reads it back by position, so the order of the calls at propose decides which `k` is which.
 * Index 0 stands for a name an earlier operation makes, which GasesteAtributulAles must search by
 * name, having no index to read. Deletions noted by NoteazaStergerea are what
 * RefuzulStergeriiAnterioare tests before AlegeAtributul accepts an attribute.
 */
#include "setari/atribute/AtributulAles.hpp"

#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace setari {

std::string AtributGasit::NumeAfisat() const { return NumeInDialog(atribut.nume); }

std::string AlegeAtributul(API_AttrTypeID tip, std::string_view nume, SchimbareSetare& schimbare, AtributGasit& gasit,
                           std::string_view membru) {
    gasit = AtributGasit{};
    NumeHotarat hotarat;
    if (std::string refuz = HotarasteNumele(tip, membru, nume, ScopulNumelui::Cauta, hotarat); !refuz.empty())
        return refuz;
    if (!hotarat.Exista()) return "";
    gasit.in_proiect = hotarat.fel == NumeHotarat::Fel::InProiect;
    gasit.atribut = std::move(hotarat.atribut);
    AtributAles ales{.tip = tip,
                     .index = gasit.in_proiect ? IndexCaNumar(gasit.atribut.atribut.header.index) : 0,
                     .nume = gasit.atribut.nume};
    // Comes before the append, so a refusal adds no entry and shifts no later `k`; `gasit.gasit`
    // is still false then, though `gasit.atribut` is already filled.
    if (std::string refuz = RefuzulStergeriiAnterioare(ales); !refuz.empty()) return refuz;
    gasit.gasit = true;
    schimbare.atribute.push_back(std::move(ales));
    return "";
}

std::string AlegeAtributulOperatiei(API_AttrTypeID tip, std::string_view nume, bool nou, SchimbareSetare& schimbare,
                                    AtributGasit& gasit) {
    if (!nou) return AlegeAtributul(tip, nume, schimbare, gasit);
    gasit = AtributGasit{};
    NumeHotarat hotarat;
    if (std::string refuz = HotarasteNumele(tip, "nume", nume, ScopulNumelui::Face, hotarat); !refuz.empty())
        return refuz;
    // A name already taken is no refusal here: the caller gets "" and must look at `gasit.gasit`.
    gasit.gasit = hotarat.Exista();
    gasit.in_proiect = hotarat.fel == NumeHotarat::Fel::InProiect;
    gasit.atribut = std::move(hotarat.atribut);
    return "";
}

std::string RefuzulStergeriiAnterioare(const AtributAles& ales) {
    if (!EsteAtributSters(ales.tip, ales.index, ales.nume)) return "";
    return CiteazaText(NumeInDialog(ales.nume)) +
           (ales.index != 0 ? " (indexul " + std::to_string(ales.index) + ")" : std::string()) +
           " e șters de o operație de mai devreme a cererii";
}

void NoteazaStergerea(const SchimbareSetare& schimbare, std::size_t k) {
    // A name that was not found appended nothing, so `k` may lie past the end; nothing is noted
    // then.
    if (k >= schimbare.atribute.size()) return;
    const AtributAles& ales = schimbare.atribute[k];
    NoteazaAtributSters(ales.tip, ales.index, ales.nume);
}

std::int32_t IndexulAles(const SchimbareSetare& schimbare, std::size_t k) {
    return k < schimbare.atribute.size() ? schimbare.atribute[k].index : 0;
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
    // The propose step recorded this layer under its shown name, while the host gives its own;
    // without the swap the comparison below would fail for it.
    if (ales.tip == API_LayerID && EsteNumeleStratuluiGazdei(nume)) nume = GS::UniString(kNumeleStratuluiGazdei);
    // The index alone is not enough: a rename since the propose step, even only in letter case,
    // gives false.
    if (nume != ales.nume) return false;
    gasit = atribut;
    return true;
}

}  // namespace setari
