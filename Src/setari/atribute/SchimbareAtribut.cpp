#include "setari/atribute/SchimbareAtribut.hpp"

#include "model/ExplicaRefuzul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace setari {

void CitesteNumeleAtributului(comenzi::CitireOperatie& citire, NumeleAtributului& numele) {
    citire.NumeOptional("nume", numele.nume).NumeOptional("nume_nou", numele.nume_nou).NumeOptional("din", numele.din);
}

bool ExistaAtributul(API_AttrTypeID tip, const std::string& nume) {
    API_Attribute gasit;
    return GasesteAtributul(tip, nume, gasit) || EsteNumeCreat(tip, nume);
}

std::string ExistaDeja(const FrazeAtribut& fraze, const std::string& nume) {
    return std::string(fraze.fel) + " " + CiteazaText(nume) + " există deja";
}

std::string PropuneSchimbareaSauStergerea(const FrazeAtribut& fraze, const NumeleAtributului& numele, bool exista,
                                          bool schimba_ceva, const std::string& text, SchimbareSetare& schimbare) {
    const std::string& nume = numele.nume;
    if (!exista) return "nu există " + std::string(fraze.fel) + " " + CiteazaText(nume);
    if (schimbare.actiune == "modifica") {
        const std::string& nume_nou = numele.nume_nou;
        if (nume_nou.empty() && !schimba_ceva) return std::string(fraze.fara_schimbare);
        schimbare.descriere = std::string(fraze.fel_mare) + " " + CiteazaText(nume) +
                              (nume_nou.empty() ? "" : " → " + CiteazaText(nume_nou)) + text;
        return "";
    }
    if (schimbare.actiune == "sterge") {
        schimbare.sterge = true;
        schimbare.descriere = "ȘTERGE " + std::string(fraze.fel) + " " + CiteazaText(nume) +
                              std::string(fraze.urmarea_stergerii);
        return "";
    }
    return std::string(fraze.actiuni);
}

std::string AplicaCopiaSchimbareaSauStergerea(const FrazeAtribut& fraze, const NumeleAtributului& numele,
                                              const SchimbareSetare& schimbare,
                                              const std::function<bool(API_Attribute& sursa)>& sursa,
                                              const EditareAtribut& editare) {
    const std::string& nume = numele.nume;
    API_Attribute gasit;
    if (schimbare.actiune == fraze.actiune_noua) {
        if (!sursa(gasit)) return std::string(fraze.sursa_disparuta);
        return ModificaAtributul(fraze.tip, gasit.header.index, true, nume, editare);
    }
    if (!GasesteAtributul(fraze.tip, nume, gasit)) return std::string(fraze.disparut);
    if (schimbare.actiune == "sterge") {
        const GSErrCode cod = StergeAtributele(gasit.header);
        return cod == NoError ? "" : modelare::ExplicaRefuzul(cod);
    }
    return ModificaAtributul(fraze.tip, gasit.header.index, false, numele.nume_nou, editare);
}

}  // namespace setari
