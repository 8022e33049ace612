// The section "combinatii_straturi": layer combinations with the state of every layer in each, made, changed,
// applied and deleted. A combination is written whole: every layer of the project with its state.
#include <map>
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "model/PotrivesteMasca.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"

namespace setari {

// One layer's state in a combination: hidden, locked, wireframe bits and the intersection group.
struct StareStrat {
    std::uint16_t flaguri = 0;
    std::int32_t grup = 1;
};
using StariStraturi = std::map<std::int32_t, StareStrat>;

namespace {

constexpr std::uint16_t kMascaStare = 0x0013;
constexpr std::size_t kCombinatiiCitite = 100;
constexpr std::size_t kStraturiMaxime = 2000;

bool CitesteStareaStratului(std::string_view cuvant, std::uint16_t& flaguri) {
    static constexpr std::pair<std::string_view, std::uint16_t> kCuvinte[] = {
        {"vizibil", 0}, {"ascuns", 0x0001}, {"blocat", 0x0002}, {"ascuns_blocat", 0x0003}, {"wireframe", 0x0010}};
    for (const auto& [text, biti] : kCuvinte)
        if (text == cuvant) {
            flaguri = biti;
            return true;
        }
    return false;
}

// Definition data the host handed out, given back when the scope ends.
class DefinitiiCombinatie {
public:
    explicit DefinitiiCombinatie(API_AttributeIndex index)
        : date_(api::DefinitiileAtributului(API_LayerCombID, index, &definitii_) == NoError) {
        if (!date_) definitii_ = {};
    }
    ~DefinitiiCombinatie() {
        if (date_) api::ElibereazaDefinitiileAtributului(&definitii_);
    }
    DefinitiiCombinatie(const DefinitiiCombinatie&) = delete;
    DefinitiiCombinatie& operator=(const DefinitiiCombinatie&) = delete;
    const API_TabelStariStraturi* Tabel() const { return definitii_.layer_statItems; }

private:
    API_AttributeDefExt definitii_{};
    bool date_;
};

// The states of a combination for the layers that exist, `straturi` being the project's layers.
StariStraturi StarileCombinatiei(API_AttributeIndex index, const std::vector<AtributCuNume>& straturi) {
    StariStraturi stari;
    const DefinitiiCombinatie definitii(index);
    const API_TabelStariStraturi* tabel = definitii.Tabel();
    if (tabel == nullptr) return stari;
    for (const AtributCuNume& strat : straturi)
        if (const API_LayerStat* stare = tabel->GetPtr(strat.atribut.header.index))
            stari[IndexCaNumar(strat.atribut.header.index)] = {stare->lFlags, stare->conClassId};
    return stari;
}

// What an operation on the combinations says: the states it asks, by layer name or mask in the order written.
struct ParametriCombinatie {
    std::string nume, nume_nou, din;
    bool are_restul = false;
    std::uint16_t restul = 0;
    std::vector<std::pair<std::string, std::uint16_t>> straturi;
};

// `din`, `restul` and `straturi` only where the action writes the layers' states.
std::string CitesteParametriiCombinatiei(const rapidjson::Value& op, const std::string& actiune,
                                         ParametriCombinatie& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeDeCautat("nume", p.nume).NumeDat("nume_nou", p.nume_nou);
    if (actiune != "creeaza" && actiune != "modifica") return citire.Refuz();
    citire.NumeDeCautat("din", p.din);
    if (const std::string restul = citire.TextSauGol("restul"); !restul.empty()) {
        p.are_restul = true;
        if (!CitesteStareaStratului(restul, p.restul)) citire.Refuza("`restul` e vizibil, ascuns, blocat sau wireframe");
    }
    // Far more layers than a project has: a map longer is refused before any of them is looked at.
    citire.Membrii("straturi",
                   {.maxim = kStraturiMaxime,
                    .forma = "`straturi` e un obiect {\"nume sau tipar\": \"vizibil|ascuns|blocat|wireframe\"}",
                    .prea_multe = "cel mult 2000 de straturi în `straturi`", .chei_nume = true},
                   [&](std::string_view nume, comenzi::CitireOperatie& valoare) -> std::string {
        const std::string tipar(nume);
        const std::string rea = "starea stratului " + CiteazaText(tipar) + " e vizibil, ascuns, blocat, wireframe sau ascuns_blocat";
        std::string text;
        std::uint16_t flaguri = 0;
        if (!valoare.Text(text, rea).Refuz().empty()) return "";  // refused, with the sentence, by the read
        if (!CitesteStareaStratului(text, flaguri)) return rea;
        p.straturi.emplace_back(tipar, flaguri);
        return "";
    });
    return citire.Refuz();
}

// The states the combination gets: those of `din` (or of the combination `existenta`), the layers' own for the rest,
// then `restul` and each name or mask of the request over them; `numite` counts the layers the request names, and
// `gasita`, when given, gets the combination `din` found.
std::string CitesteStarileStraturilor(const ParametriCombinatie& p, const API_Attribute* existenta,
                                      StariStraturi& stari, std::size_t& numite, AtributAles* gasita = nullptr) {
    const std::vector<AtributCuNume> straturi = ListeazaAtributele(API_LayerID);
    if (!p.din.empty()) {
        NumeHotarat sursa;
        if (std::string refuz = HotarasteNumele(API_LayerCombID, "din", p.din, ScopulNumelui::Cauta, sursa);
            !refuz.empty())
            return refuz;
        if (sursa.fel != NumeHotarat::Fel::InProiect)
            return "nu există combinația " + CiteazaNumele(p.din) + " (din `din`)";
        stari = StarileCombinatiei(sursa.atribut.atribut.header.index, straturi);
        if (gasita != nullptr)
            *gasita = {API_LayerCombID, IndexCaNumar(sursa.atribut.atribut.header.index), sursa.atribut.nume};
    } else if (existenta != nullptr) {
        stari = StarileCombinatiei(existenta->header.index, straturi);
    }
    for (const AtributCuNume& strat : straturi)
        stari.try_emplace(IndexCaNumar(strat.atribut.header.index),
                          StareStrat{static_cast<std::uint16_t>(strat.atribut.header.flags & kMascaStare),
                                     strat.atribut.layer.conClassId});
    if (p.are_restul)
        for (auto& [index, stare] : stari) stare.flaguri = p.restul;
    numite = 0;
    for (const auto& [tipar, flaguri] : p.straturi) {
        const GS::UniString masca = comenzi::UniStringDinUtf8(tipar);
        std::size_t potrivite = 0;
        for (const AtributCuNume& strat : straturi)
            if (PotrivesteMasca(masca, strat.nume)) {
                stari[IndexCaNumar(strat.atribut.header.index)].flaguri = flaguri;
                ++potrivite;
            }
        const std::size_t create = NumaraNumeCreate(API_LayerID, masca);
        if (potrivite == 0 && create == 0) return "niciun strat nu se potrivește cu " + CiteazaText(tipar);
        numite += potrivite + create;
    }
    return "";
}

// Writes the whole table (every layer of `stari`) with the combination: the host's code.
GSErrCode ScrieCombinatia(API_Attribute& combinatie, const StariStraturi& stari, bool creeaza) {
    API_TabelStariStraturi tabel;
    for (const auto& [index, stare] : stari) tabel.Add(index, API_LayerStat{stare.flaguri, stare.grup});
    combinatie.layerComb.lNumb = static_cast<std::int32_t>(stari.size());
    API_AttributeDefExt definitii{};
    definitii.layer_statItems = &tabel;
    return creeaza ? api::CreeazaAtributulCuDefinitii(&combinatie, &definitii)
                   : api::SchimbaAtributulCuDefinitii(&combinatie, &definitii);
}

// The combination an operation names, as the step found it.
struct CerereCombinatie {
    ParametriCombinatie p;
    API_Attribute gasita;
    bool in_proiect = false;
    bool exista = false;  // in the project, or made by an earlier operation of the request
    std::string numele;   // its name as the dialog shows it: the request's for a new one
};

std::string NuExistaCombinatia(const CerereCombinatie& c) { return "nu există combinația " + CiteazaNumele(c.p.nume); }

// The states the combination gets, over those it has when the project has it (CitesteStarileStraturilor).
std::string StarileCerute(const CerereCombinatie& c, StariStraturi& stari, std::size_t& numite,
                          AtributAles* sursa = nullptr) {
    return CitesteStarileStraturilor(c.p, c.in_proiect ? &c.gasita : nullptr, stari, numite, sursa);
}

// A new or changed combination: every layer's state described, those the request names counted.
std::string PropuneStarile(CerereCombinatie& c, SchimbareSetare& schimbare, bool noua) {
    const ParametriCombinatie& p = c.p;
    StariStraturi stari;
    std::size_t numite = 0;
    AtributAles sursa;
    if (std::string eroare = StarileCerute(c, stari, numite, &sursa); !eroare.empty()) return eroare;
    // The source is a target of the change too: an approval in the chat compares it with what the proposal found.
    if (sursa.index != 0) schimbare.atribute.push_back(std::move(sursa));
    if (noua) NoteazaNumeCreat(API_LayerCombID, p.nume);
    std::size_t ascunse = 0;
    for (const auto& [index, stare] : stari) ascunse += (stare.flaguri & 0x0001) != 0;
    schimbare.descriere = (noua ? "Combinație de straturi nouă " : "Combinația de straturi ") + CiteazaNumele(c.numele) +
                          (p.nume_nou.empty() ? "" : " → " + CiteazaText(p.nume_nou)) + ": " +
                          std::to_string(stari.size() - ascunse) + " straturi vizibile, " + std::to_string(ascunse) +
                          " ascunse" + (numite >= 1 ? " (" + std::to_string(numite) + " schimbate de cerere)" : "");
    return "";
}

std::string PropuneCombinatiaNoua(CerereCombinatie& c, SchimbareSetare& schimbare) {
    if (c.exista) return "combinația " + CiteazaNumele(c.numele) + " există deja: folosește actiune modifica";
    return PropuneStarile(c, schimbare, true);
}

std::string PropuneSchimbareaCombinatiei(CerereCombinatie& c, SchimbareSetare& schimbare) {
    if (!c.exista) return NuExistaCombinatia(c);
    if (std::string refuz = RefuzulNumeluiNou(API_LayerCombID, c.p.nume_nou, IndexulAles(schimbare), "combinația");
        !refuz.empty())
        return refuz;
    return PropuneStarile(c, schimbare, false);
}

std::string PropuneActivareaCombinatiei(CerereCombinatie& c, SchimbareSetare& schimbare) {
    if (!c.exista) return NuExistaCombinatia(c);
    schimbare.descriere = "Combinația de straturi activă → " + CiteazaNumele(c.numele);
    return "";
}

std::string PropuneStergereaCombinatiei(CerereCombinatie& c, SchimbareSetare& schimbare) {
    if (!c.exista) return NuExistaCombinatia(c);
    NoteazaStergerea(schimbare);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE combinația de straturi " + CiteazaNumele(c.numele) + " (straturile rămân)";
    return "";
}

// Made when the project lacks it, else written over: the name stays unless `nume_nou` gives another.
std::string AplicaStarile(CerereCombinatie& c, SchimbareSetare& schimbare) {
    const ParametriCombinatie& p = c.p;
    StariStraturi stari;
    std::size_t numite = 0;
    if (std::string eroare = StarileCerute(c, stari, numite); !eroare.empty()) return eroare;
    API_Attribute combinatie = c.in_proiect ? c.gasita : API_Attribute{};
    combinatie.header.typeID = API_LayerCombID;
    // A change keeps the combination's own name, however the request spelt it.
    GS::UniString numele = !p.nume_nou.empty()                               ? comenzi::UniStringDinUtf8(p.nume_nou)
                           : c.in_proiect && !schimbare.atribute.empty() ? schimbare.atribute.front().nume
                                                                         : comenzi::UniStringDinUtf8(p.nume);
    combinatie.header.uniStringNamePtr = &numele;
    return modelare::RefuzulApelului(ScrieCombinatia(combinatie, stari, !c.in_proiect));
}

std::string AplicaActivareaCombinatiei(CerereCombinatie& c, SchimbareSetare&) {
    if (!c.in_proiect) return "combinația nu mai există";
    return modelare::RefuzulApelului(api::AplicaCombinatiaDeStraturi(c.gasita.header.index));
}

std::string AplicaStergereaCombinatiei(CerereCombinatie& c, SchimbareSetare&) {
    if (!c.in_proiect) return "combinația nu mai există";
    return modelare::RefuzulApelului(StergeAtributele(c.gasita.header));
}

constexpr ActiuneSectiune<CerereCombinatie> kActiuniCombinatiiStraturi[] = {
    {"creeaza", PropuneCombinatiaNoua, AplicaStarile},
    {"modifica", PropuneSchimbareaCombinatiei, AplicaStarile},
    {"activeaza", PropuneActivareaCombinatiei, AplicaActivareaCombinatiei},
    {"sterge", PropuneStergereaCombinatiei, AplicaStergereaCombinatiei},
};
constexpr std::string_view kAlteActiuniCombinatiiStraturi =
    "la combinații, `actiune` e creeaza, modifica, activeaza sau sterge";

}  // namespace

void CitesteCombinatiiStraturi(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> straturi = ListeazaAtributele(API_LayerID);
    std::map<std::int32_t, std::string> nume;
    for (const AtributCuNume& strat : straturi) nume[IndexCaNumar(strat.atribut.header.index)] = NumeDeAfisat(strat.nume);
    const std::vector<AtributCuNume> combinatii = ListeazaAtributele(API_LayerCombID);
    obiect.Intreg("numar", static_cast<std::int32_t>(combinatii.size()));
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (std::size_t i = 0; i < combinatii.size() && i < kCombinatiiCitite; ++i) {
            const AtributCuNume& c = combinatii[i];
            const StariStraturi stari = StarileCombinatiei(c.atribut.header.index, straturi);
            std::vector<std::string> ascunse, blocate, wireframe;
            bool grupuri = false;
            for (const auto& [index, stare] : stari) {
                if (stare.flaguri & 0x0001) ascunse.push_back(nume[index]);
                if (stare.flaguri & 0x0002) blocate.push_back(nume[index]);
                if (stare.flaguri & 0x0010) wireframe.push_back(nume[index]);
                grupuri = grupuri || stare.grup != 1;
            }
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", c.nume)
                    .Bool("activa", (c.atribut.header.flags & APILayerComb_InEffect) != 0)
                    .Intreg("vizibile", static_cast<std::int32_t>(stari.size() - ascunse.size()))
                    .Texte("ascunse", ascunse)
                    .Texte("blocate", blocate)
                    .Texte("wireframe", wireframe);
                if (grupuri)
                    o.Obiect("grupuri_intersectie", [&](comenzi::Raspuns& g) {
                        for (const auto& [index, stare] : stari)
                            if (stare.grup != 1) g.Intreg(nume[index], stare.grup);
                    });
            });
        }
    });
}

std::string PropuneCombinatiiStraturi(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereCombinatie c;
    if (std::string eroare = CitesteParametriiCombinatiei(op, schimbare.actiune, c.p); !eroare.empty()) return eroare;
    if (c.p.nume.empty()) return "la combinații dai `nume`";
    // The combination the other actions act on, resolved once and carried to the apply; for a new one, the one that
    // has its name already.
    AtributGasit gasit;
    const bool nou = schimbare.actiune == "creeaza";
    if (std::string refuz = AlegeAtributulOperatiei(API_LayerCombID, c.p.nume, nou, schimbare, gasit); !refuz.empty())
        return refuz;
    c.exista = gasit.gasit;
    c.in_proiect = gasit.in_proiect;
    c.gasita = gasit.atribut.atribut;
    c.numele = gasit.gasit ? gasit.NumeAfisat() : c.p.nume;
    return PropuneActiunea(kActiuniCombinatiiStraturi, c, schimbare, kAlteActiuniCombinatiiStraturi);
}

std::string AplicaCombinatiiStraturi(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereCombinatie c;
    if (std::string eroare = CitesteParametriiCombinatiei(op, schimbare.actiune, c.p); !eroare.empty()) return eroare;
    // A new one is made; the others act on the combination the propose step resolved, still under its name.
    if (schimbare.actiune != "creeaza") {
        if (!GasesteAtributulAles(schimbare, c.gasita)) return "combinația nu mai există";
        c.in_proiect = c.exista = true;
    }
    return AplicaActiunea(kActiuniCombinatiiStraturi, c, schimbare, kAlteActiuniCombinatiiStraturi);
}

}  // namespace setari
