// The section "straturi": the project's layers read, made, changed one by one or by a pattern, and deleted with
// the elements on them.
#include <algorithm>
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/NumeleStraturilorPdf.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/NumaraElemente.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "model/PotrivesteMasca.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::size_t kStraturiCitite = 1000;

// The state a request asks of a layer: each item with whether it was given.
struct StareCerutaStrat {
    bool are_ascuns = false, ascuns = false;
    bool are_blocat = false, blocat = false;
    bool are_wireframe = false, wireframe = false;
    bool are_grup = false;
    std::int32_t grup = 1;
    bool Gol() const { return !are_ascuns && !are_blocat && !are_wireframe && !are_grup; }
};

// What an operation on the layers says: the layer by `nume` or the layers by `tipar`, the new name and the state.
struct ParametriStraturi {
    std::string nume, tipar, nume_nou;
    StareCerutaStrat stare;
};

std::string CitesteParametriiStraturilor(const rapidjson::Value& op, ParametriStraturi& p) {
    comenzi::CitireOperatie citire(op);
    StareCerutaStrat& stare = p.stare;
    citire.Bool("ascuns", stare.ascuns, &stare.are_ascuns).Bool("blocat", stare.blocat, &stare.are_blocat);
    citire.Bool("wireframe", stare.wireframe, &stare.are_wireframe);
    constexpr std::string_view kGrupGresit = "`grup_intersectie` e un număr întreg de la 1";
    citire.IntregDat("grup_intersectie", stare.grup, kGrupGresit, &stare.are_grup);
    if (stare.are_grup && (stare.grup < 1 || stare.grup > 99999)) citire.Refuza(kGrupGresit);
    citire.NumeDeCautat("nume", p.nume).NumeOptional("tipar", p.tipar).NumeDat("nume_nou", p.nume_nou);
    return citire.Refuz();
}

std::string TextulStariiCerute(const StareCerutaStrat& s) {
    std::string text;
    if (s.are_ascuns) text += s.ascuns ? ", ascuns" : ", vizibil";
    if (s.are_blocat) text += s.blocat ? ", blocat" : ", deblocat";
    if (s.are_wireframe) text += s.wireframe ? ", wireframe" : ", fără wireframe";
    if (s.are_grup) text += ", grupul de intersecție " + std::to_string(s.grup);
    return text;
}

// The layers `tipar` (a mask) names, in the host's order.
std::vector<AtributCuNume> StraturilePotrivite(const std::string& tipar) {
    std::vector<AtributCuNume> gasite;
    const GS::UniString masca = comenzi::UniStringDinUtf8(tipar);
    for (AtributCuNume& strat : ListeazaAtributele(API_LayerID))
        if (PotrivesteMasca(masca, strat.nume)) gasite.push_back(std::move(strat));
    return gasite;
}

// The layers a change names, each carried to the apply in `schimbare.atribute`: the one `nume` names (the look-up
// by name), or those the mask `tipar` matches, in the host's order, then those earlier operations of the request
// make. Those the project has go into `gasite`; the count of all is `total`. "" or the look-up's refusal.
std::string AlegeStraturile(const ParametriStraturi& p, SchimbareSetare& schimbare, std::vector<AtributCuNume>& gasite,
                            std::size_t& total) {
    if (!p.nume.empty()) {
        AtributGasit gasit;
        if (std::string refuz = AlegeAtributul(API_LayerID, p.nume, schimbare, gasit); !refuz.empty()) return refuz;
        if (gasit.in_proiect) gasite.push_back(gasit.atribut);
        total = gasit.gasit ? 1 : 0;
        return "";
    }
    gasite = StraturilePotrivite(p.tipar);
    for (const AtributCuNume& strat : gasite)
        schimbare.atribute.push_back({API_LayerID, IndexCaNumar(strat.atribut.header.index), strat.nume});
    for (GS::UniString& creat : NumeleCreate(API_LayerID, comenzi::UniStringDinUtf8(p.tipar)))
        schimbare.atribute.push_back({API_LayerID, 0, std::move(creat)});
    total = schimbare.atribute.size();
    return "";
}

bool EstePeStrat(const API_Elem_Head& antet, const void* strat) {
    return antet.layer == *static_cast<const API_AttributeIndex*>(strat);
}

void PuneBitul(std::uint32_t& flaguri, std::uint32_t bit, bool are, bool valoare) {
    if (are) flaguri = valoare ? (flaguri | bit) : (flaguri & ~bit);
}

// Whether the request asks of the layer flags, a group or a name other than its own.
bool SeSchimba(const AtributCuNume& strat, const ParametriStraturi& p) {
    const StareCerutaStrat& stare = p.stare;
    std::uint32_t flaguri = strat.atribut.header.flags;
    PuneBitul(flaguri, APILay_Hidden, stare.are_ascuns, stare.ascuns);
    PuneBitul(flaguri, APILay_Locked, stare.are_blocat, stare.blocat);
    PuneBitul(flaguri, APILay_ForceToWire, stare.are_wireframe, stare.wireframe);
    return flaguri != strat.atribut.header.flags || (stare.are_grup && stare.grup != strat.atribut.layer.conClassId) ||
           (!p.nume_nou.empty() && comenzi::UniStringDinUtf8(p.nume_nou) != strat.nume);
}

// The PDF redraws know their layers by name. A layer given a redraw's name would be emptied by that redraw's
// deletion; a layer a story is parked on, renamed, would have the story taken for a drawing. Such a layer keeps
// every other change, and a drawn layer may still be renamed out of the prefix: that keeps the drawing.
std::string RefuzulRedenumirii(const std::string& numele, const std::string& nume_nou) {
    if (modelare::IncepeStratulCu(nume_nou, modelare::kPrefixStraturiPdf))
        return "stratul " + CiteazaNumele(numele) + " nu poate lua un nume care începe cu „KERVO-PDF ”: așa se numesc "
               "straturile desenelor din PDF";
    if (modelare::IncepeStratulCu(numele, modelare::kPrefixStraturiPdf) && modelare::EsteNumeDeStratAscuns(numele))
        return "stratul " + CiteazaNumele(numele) + " nu se redenumește: ține etajul ascuns de un desen din PDF";
    return "";
}

std::string PropuneModificarea(ParametriStraturi& p, SchimbareSetare& schimbare) {
    const std::string& nume = p.nume;
    const std::string& tipar = p.tipar;
    const StareCerutaStrat& stare = p.stare;
    if (nume.empty() && tipar.empty())
        return "la modificarea straturilor dai `nume` (unul) sau `tipar` (de pildă „A-Mob*”)";
    std::vector<AtributCuNume> gasite;
    std::size_t total = 0;
    if (std::string refuz = AlegeStraturile(p, schimbare, gasite, total); !refuz.empty()) return refuz;
    if (total == 0) return "niciun strat nu se potrivește cu " + CiteazaNumele(!nume.empty() ? nume : tipar);
    const std::size_t create = total - gasite.size();
    // One layer by its own name: the one found, else the name the earlier operation that makes it gives it.
    const std::string unul = total != 1 ? std::string() : NumeInDialog(schimbare.atribute.front().nume);
    const std::string& nume_nou = p.nume_nou;
    if (!nume_nou.empty()) {
        if (total > 1) return "`nume_nou` merge doar pe un singur strat";
        std::string ocupat;
        if (std::string refuz = HotarasteNumeleNou(API_LayerID, nume_nou, IndexulAles(schimbare), ocupat); !refuz.empty())
            return refuz;
        if (!ocupat.empty()) return "există deja un strat " + CiteazaText(ocupat);
        if (std::string refuz = RefuzulRedenumirii(unul, nume_nou); !refuz.empty()) return refuz;
    }
    if (nume_nou.empty() && stare.Gol())
        return "la modificarea straturilor dai măcar unul din: nume_nou, ascuns, blocat, wireframe, grup_intersectie";
    std::string descriere = total == 1 ? "Stratul " + CiteazaText(unul)
                                       : std::to_string(total) + " straturi (" + CiteazaText(tipar) + ")";
    const std::string stari = TextulStariiCerute(stare);
    if (!nume_nou.empty()) descriere += ": nume → " + CiteazaText(nume_nou) + stari;
    else descriere += ":" + stari.substr(1);
    // Layers that have what is asked already: the dialog promises no Undo that would find nothing.
    if (create == 0 && std::none_of(gasite.begin(), gasite.end(), [&](const AtributCuNume& s) { return SeSchimba(s, p); })) {
        descriere += " (așa e deja)";
        schimbare.anulare = modelare::Anulare::Nimic();
    }
    schimbare.descriere = std::move(descriere);
    return "";
}

std::string PropuneStratulNou(ParametriStraturi& p, SchimbareSetare& schimbare) {
    const std::string& nume = p.nume;
    if (nume.empty()) return "stratul nou cere `nume`";
    NumeHotarat existent;
    if (std::string refuz = HotarasteNumele(API_LayerID, "nume", nume, ScopulNumelui::Face, existent); !refuz.empty())
        return refuz;
    if (existent.Exista())
        return "stratul " + CiteazaText(NumeInDialog(existent.atribut.nume)) + " există deja: folosește actiune modifica";
    NoteazaNumeCreat(API_LayerID, nume);
    schimbare.descriere = "Strat nou " + CiteazaText(nume) + TextulStariiCerute(p.stare);
    return "";
}

std::string PropuneStergerea(ParametriStraturi& p, SchimbareSetare& schimbare) {
    const std::string& nume = p.nume;
    if (nume.empty()) return "la ștergere dai `nume`, exact (nu tipar)";
    AtributGasit gasit;
    if (std::string refuz = AlegeAtributul(API_LayerID, nume, schimbare, gasit); !refuz.empty()) return refuz;
    if (!gasit.in_proiect) return "nu există stratul " + CiteazaNumele(nume);
    const API_AttributeIndex index = gasit.atribut.atribut.header.index;
    if (index == 1) return "stratul ARCHICAD Layer nu se poate șterge";
    const std::size_t numar = NumaraElemente(&EstePeStrat, &index, kLimitaNumarare);
    NoteazaStergerea(schimbare);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE stratul " + CiteazaText(gasit.NumeAfisat()) +
                          (numar >= 1 ? " și cele " + std::to_string(numar) + " elemente de pe el" : " (e gol)");
    return "";
}

std::string AplicaStratulNou(ParametriStraturi& p, SchimbareSetare&) {
    const StareCerutaStrat& stare = p.stare;
    API_Attribute strat{};
    strat.header.typeID = API_LayerID;
    GS::UniString numele = comenzi::UniStringDinUtf8(p.nume);
    strat.header.uniStringNamePtr = &numele;
    if (stare.are_ascuns && stare.ascuns) strat.header.flags |= APILay_Hidden;
    if (stare.are_blocat && stare.blocat) strat.header.flags |= APILay_Locked;
    if (stare.are_wireframe && stare.wireframe) strat.header.flags |= APILay_ForceToWire;
    strat.layer.conClassId = stare.are_grup ? stare.grup : 1;
    const GSErrCode cod = api::CreeazaAtributul(&strat);
    return modelare::RefuzulApelului(cod);
}

std::string AplicaModificarea(ParametriStraturi& p, SchimbareSetare& schimbare) {
    const StareCerutaStrat& stare = p.stare;
    const std::string& nume_nou = p.nume_nou;
    const GS::UniString numele_nou = comenzi::UniStringDinUtf8(nume_nou);
    std::size_t schimbate = 0;
    GSErrCode ultimul = NoError;
    // Each layer the propose step named, still under its name: one deleted or renamed since, by an earlier
    // operation of the request, refuses the change.
    std::vector<AtributCuNume> straturi;
    for (std::size_t k = 0; k < schimbare.atribute.size(); ++k) {
        API_Attribute strat;
        if (!GasesteAtributulAles(schimbare, strat, k))
            return "stratul " + CiteazaText(NumeInDialog(schimbare.atribute[k].nume)) + " nu mai există sub acest nume";
        straturi.push_back({strat, schimbare.atribute[k].nume});
    }
    if (straturi.empty()) return "stratul nu mai există";
    std::size_t la_fel = 0;
    for (const AtributCuNume& strat : straturi) {
        // A layer that has already what is asked is left alone: no change to undo.
        if (!SeSchimba(strat, p)) {
            ++la_fel;
            continue;
        }
        API_Attribute copie = strat.atribut;
        GS::UniString numele = nume_nou.empty() ? strat.nume : numele_nou;
        // The host's own layer keeps the name the host stores for it.
        copie.header.uniStringNamePtr = nume_nou.empty() ? nullptr : &numele;
        PuneBitul(copie.header.flags, APILay_Hidden, stare.are_ascuns, stare.ascuns);
        PuneBitul(copie.header.flags, APILay_Locked, stare.are_blocat, stare.blocat);
        PuneBitul(copie.header.flags, APILay_ForceToWire, stare.are_wireframe, stare.wireframe);
        if (stare.are_grup) copie.layer.conClassId = stare.grup;
        if (const GSErrCode c = api::SchimbaAtributul(&copie); c == NoError) ++schimbate;
        else ultimul = c;
    }
    if (la_fel == straturi.size()) {
        schimbare.neschimbat = true;
        return "";
    }
    if (ultimul != NoError) {
        if (schimbate == 0) return modelare::ExplicaRefuzul(ultimul);
        schimbare.atentie = "doar " + std::to_string(schimbate) + " straturi s-au schimbat (cod " +
                            std::to_string(ultimul) + " la celelalte)";
    }
    return "";
}

std::string AplicaStergerea(ParametriStraturi&, SchimbareSetare& schimbare) {
    API_Attribute gasit;
    if (!GasesteAtributulAles(schimbare, gasit)) return "stratul nu mai există";
    const GSErrCode cod = StergeAtributele(gasit.header);
    return modelare::RefuzulApelului(cod);
}

constexpr ActiuneSectiune<ParametriStraturi> kActiuniStraturi[] = {
    {"creeaza", PropuneStratulNou, AplicaStratulNou},
    {"modifica", PropuneModificarea, AplicaModificarea},
    {"sterge", PropuneStergerea, AplicaStergerea},
};
constexpr std::string_view kAlteActiuniStraturi = "la straturi, `actiune` e creeaza, modifica sau sterge";

}  // namespace

void CitesteStraturi(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> straturi = ListeazaAtributele(API_LayerID);
    obiect.Intreg("numar", static_cast<std::int32_t>(straturi.size()));
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (std::size_t i = 0; i < straturi.size() && i < kStraturiCitite; ++i) {
            const AtributCuNume& strat = straturi[i];
            const std::uint32_t f = strat.atribut.header.flags;
            lista.Obiect([&](comenzi::Raspuns& s) {
                s.Text("nume", NumeDeAfisat(strat.nume))
                    .Bool("ascuns", (f & APILay_Hidden) != 0)
                    .Bool("blocat", (f & APILay_Locked) != 0)
                    .Bool("wireframe", (f & APILay_ForceToWire) != 0)
                    .Intreg("grup_intersectie", strat.atribut.layer.conClassId);
                if ((f & APILay_Xref) != 0) s.Bool("xref", true);
            });
        }
    });
    if (straturi.size() > kStraturiCitite) obiect.Bool("trunchiat", true);
}

std::string PropuneStraturi(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriStraturi p;
    if (std::string eroare = CitesteParametriiStraturilor(op, p); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniStraturi, p, schimbare, kAlteActiuniStraturi);
}

std::string AplicaStraturi(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriStraturi p;
    if (std::string eroare = CitesteParametriiStraturilor(op, p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniStraturi, p, schimbare, kAlteActiuniStraturi);
}

}  // namespace setari
