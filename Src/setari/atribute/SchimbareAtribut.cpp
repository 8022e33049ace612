/*
 * Carries out the copy, change and deletion of an attribute in two steps. The Propune functions
 * check the operation and write its description into `schimbare`; the Aplica functions find the
 * attribute again and pass it to ModificaAtributul or StergeAtributele. The propose steps rely on
 * `gasit`, which must be resolved before they run. Each returns "" on success and otherwise the
 * text of the refusal.
 */
#include "setari/atribute/SchimbareAtribut.hpp"

#include <cstddef>

#include "model/ExplicaRefuzul.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace setari {

void CitesteNumeleAtributului(comenzi::CitireOperatie& citire, NumeleAtributului& numele) {
    citire.NumeDeCautat("nume", numele.nume).NumeDat("nume_nou", numele.nume_nou).NumeDeCautat("din", numele.din);
}

std::string ExistaDeja(const FrazeAtribut& fraze, const std::string& nume) {
    return std::string(fraze.fel) + " " + CiteazaText(nume) + " există deja";
}

std::string NuExistaAtributul(const OperatieAtribut& o) {
    return "nu există " + std::string(o.fraze->fel) + " " + CiteazaNumele(o.numele.nume);
}

std::string PropuneCopiaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare) {
    // The names the project has, a dozen at most, follow the refusal of a `din` it lacks.
    constexpr std::size_t kEnumerate = 12;
    const NumeleAtributului& numele = o.numele;
    API_Attribute sursa;
    // An empty `din` is refused without a look-up. GasesteAtributulNumit accepts project
    // attributes alone, so a `din` that only an earlier operation creates is refused here too.
    if (numele.din.empty() || !GasesteAtributulNumit(o.fraze->tip, numele.din, sursa))
        return std::string(o.fraze->copia_fara_sursa) + EnumeraAtributele(o.fraze->tip, kEnumerate);
    if (o.gasit.gasit) return ExistaDeja(*o.fraze, o.gasit.NumeAfisat());
    // Noted after both refusals, so a rejected copy leaves no name for later operations to rely
    // on.
    NoteazaNumeCreat(o.fraze->tip, numele.nume);
    schimbare.descriere = std::string(o.fraze->copia_noua) + " " + CiteazaText(numele.nume) + ", copie a lui " +
                          CiteazaNumele(numele.din) + o.text;
    return "";
}

std::string PropuneSchimbareaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare) {
    const std::string& nume_nou = o.numele.nume_nou;
    // Either a new name or another change is enough; only the lack of both is refused.
    if (nume_nou.empty() && !o.schimba_ceva) return std::string(o.fraze->fara_schimbare);
    // Answers "" for an empty new name, so a change without a rename passes. The index lets the
    // attribute take its own name in another spelling.
    if (std::string refuz = RefuzulNumeluiNou(o.fraze->tip, nume_nou, IndexulAles(schimbare), o.fraze->fel);
        !refuz.empty())
        return refuz;
    schimbare.descriere = std::string(o.fraze->fel_mare) + " " + CiteazaText(o.gasit.NumeAfisat()) +
                          (nume_nou.empty() ? "" : " → " + CiteazaText(nume_nou)) + o.text;
    return "";
}

std::string PropuneStergereaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare) {
    NoteazaStergerea(schimbare);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE " + std::string(o.fraze->fel) + " " + CiteazaText(o.gasit.NumeAfisat()) +
                          std::string(o.fraze->urmarea_stergerii);
    return "";
}

std::string AplicaAtributulNou(OperatieAtribut& o, SchimbareSetare&) {
    API_Attribute sursa;
    // When the section sets `sursa`, its answer alone decides and `din` is not looked up.
    if (o.sursa ? !o.sursa(sursa) : !GasesteAtributulNumit(o.fraze->tip, o.numele.din, sursa))
        return std::string(o.fraze->sursa_disparuta);
    // Only the index of `sursa` is used: ModificaAtributul reads the record afresh, so values a
    // section's finder puts elsewhere in it do not reach the copy. Those belong in `editare`.
    return ModificaAtributul(o.fraze->tip, sursa.header.index, true, o.numele.nume, o.editare);
}

std::string AplicaSchimbareaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare) {
    API_Attribute gasit;
    // Looked up again because the attribute may have gone since the propose step.
    if (!GasesteAtributulAles(schimbare, gasit)) return std::string(o.fraze->disparut);
    // An empty `nume_nou` keeps the present name, as ModificaAtributul replaces it only with a
    // non-empty one.
    return ModificaAtributul(o.fraze->tip, gasit.header.index, false, o.numele.nume_nou, o.editare);
}

std::string AplicaStergereaAtributului(OperatieAtribut& o, SchimbareSetare& schimbare) {
    API_Attribute gasit;
    if (!GasesteAtributulAles(schimbare, gasit)) return std::string(o.fraze->disparut);
    // Of the header found, only the type and index reach the host.
    const GSErrCode cod = StergeAtributele(gasit.header);
    return modelare::RefuzulApelului(cod);
}

}  // namespace setari
