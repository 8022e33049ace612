// The section "linii": the line types read, a solid or dashed one made, one renamed or given new dashes, one
// deleted.
#include <cstring>
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/CitireOperatie.hpp"
#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"

namespace setari {

// One requested dash: its length and the gap after it, in millimetres on paper.
struct Liniuta {
    double linie = 0.0;
    double pauza = 0.0;
};

namespace {

constexpr std::size_t kMaximLiniute = 20;

// What an operation on the line types says: the line type, its new name and its dashes.
struct ParametriLinii {
    std::string nume, nume_nou;
    std::vector<Liniuta> liniute;
};

// Both PropuneLinii and AplicaLinii read the operation through this function, so a request meets
// the same limits at both steps. The result is "" or the refusal kept by the reader; callers go on
// only when it is empty.
std::string CitesteParametriiLiniilor(const rapidjson::Value& op, ParametriLinii& p) {
    // One sentence serves for a wrong shape, too many and too few dashes. Its "1-20" is plain
    // text, so it has to be changed together with kMaximLiniute.
    constexpr std::string_view kLista = "`liniute` e o listă (1-20) de {linie_mm, pauza_mm}";
    comenzi::CitireOperatie citire(op);
    citire.NumeDeCautat("nume", p.nume).NumeDat("nume_nou", p.nume_nou);
    // With a minimum of 1, an empty list is refused here. An empty `liniute` vector later on
    // therefore means that no dashes were asked for.
    citire.Lista("liniute", {.minim = 1, .maxim = kMaximLiniute, .forma = kLista, .prea_multe = kLista, .prea_putine = kLista},
                 [&](comenzi::CitireOperatie& element) {
                     Liniuta l;
                     bool are_linie = false, are_pauza = false;
                     element.NumarOptional("linie_mm", l.linie, &are_linie).NumarOptional("pauza_mm", l.pauza, &are_pauza);
                     // Either length may be 0 but not both: 0 and 3 pass, 0 and 0 are refused.
                     // Writing the last test as a negated "greater than" also refuses a sum that
                     // is not a number, which the range comparisons alone would let through.
                     if (!are_linie || !are_pauza || l.linie < 0.0 || l.linie > 100.0 ||
                         l.pauza < 0.0 || l.pauza > 100.0 || !(l.linie + l.pauza > 0.0)) {
                         element.Refuza("fiecare liniuță are linie_mm și pauza_mm (mm pe hârtie, nu ambândouă zero)");
                         return;
                     }
                     p.liniute.push_back(l);
                 });
    return citire.Refuz();
}

// An empty list would give just " mm", so the propose steps test for dashes before calling this.
std::string TextulLiniutelor(const std::vector<Liniuta>& liniute) {
    std::string text;
    for (const Liniuta& l : liniute) {
        if (!text.empty()) text += " / ";
        text += modelare::FormateazaNumar(l.linie, 1) + "-" + modelare::FormateazaNumar(l.pauza, 1);
    }
    return text + " mm";
}

// The dashes into the record and its definition data: a new block of pairs in place of any old one; a dashed,
// fixed-scale line type of definition scale 1. False when the host gives no block.
bool PuneLiniutele(API_Attribute& atribut, API_AttributeDefExt& definitii, const std::vector<Liniuta>& liniute) {
    // The old block is released before a new one is made, because its size fits the old number of
    // pairs. When a line type is changed, the definition data can arrive here with a block already
    // in it.
    if (definitii.ltype_dashItems != nullptr) api::ElibereazaManer(definitii.ltype_dashItems);
    // Cleared before the allocation, so a failure below does not leave the definition data
    // pointing at a released block.
    definitii.ltype_dashItems = nullptr;
    GSHandle bloc = nullptr;
    if (api::AlocaManer(liniute.size() * sizeof(API_DashItems), &bloc) != NoError || bloc == nullptr) return false;
    // A handle points to the block's own pointer, so one dereference reaches the array of pairs.
    auto* perechi = reinterpret_cast<API_DashItems*>(*bloc);
    double perioada = 0.0;
    for (std::size_t i = 0; i < liniute.size(); ++i) {
        perechi[i] = {liniute[i].linie, liniute[i].pauza};
        // The period is the length of one full repeat, gaps included: the dashes 5-2 and 1-2 give
        // 5 + 2 + 1 + 2 = 10.
        perioada += liniute[i].linie + liniute[i].pauza;
    }
    // From here the block belongs to the definition data, and whoever owns that data has to
    // release it.
    definitii.ltype_dashItems = bloc;
    atribut.linetype.period = perioada;
    atribut.linetype.height = 0.0;
    atribut.linetype.type = APILine_DashedLine;
    // This counts pairs, not single lengths, and must agree with the block allocated above: the
    // dashes 5-2 and 1-2 give 2.
    atribut.linetype.nItems = static_cast<std::int32_t>(liniute.size());
    // The two scale flags exclude each other here: the plan-scaled one is removed before the fixed
    // one is set, since the requested lengths are millimetres on paper. The other flags stay as
    // they were.
    atribut.header.flags = (atribut.header.flags & ~APILine_ScaleWithPlan) | APILine_FixScale;
    atribut.linetype.defineScale = 1.0;
    return true;
}

// What the steps found of the line type the operation names.
struct CerereLinie {
    // The only member AplicaLinii fills itself. The apply steps use nothing else from this struct
    // and find the line type again through `schimbare`.
    ParametriLinii p;
    API_Attribute gasita;
    // `gasita` describes a real line type only when this is true; a name made earlier in the same
    // request exists without a record in the project.
    bool in_proiect = false;
    bool exista = false;  // in the project, or made by an earlier operation of the request
    std::string numele;   // its name as the dialog shows it
};

std::string PropuneLiniaNoua(CerereLinie& c, SchimbareSetare& schimbare) {
    const std::string& nume = c.p.nume;
    const std::vector<Liniuta>& liniute = c.p.liniute;
    if (c.exista) return "tipul de linie " + CiteazaText(c.numele) + " există deja";
    // Noted only after the duplicate check, so that later operations of the same request can refer
    // to this name before anything is written.
    NoteazaNumeCreat(API_LinetypeID, nume);
    schimbare.descriere = "Tip de linie nou " + CiteazaText(nume) +
                          (liniute.empty() ? ": plină" : ": întreruptă " + TextulLiniutelor(liniute));
    return "";
}

// Checks a rename, new dashes or both, in a fixed order: something must be asked, then the new
// name must be acceptable, then the line type must be able to take dashes.
std::string PropuneSchimbarea(CerereLinie& c, SchimbareSetare& schimbare) {
    const std::string& nume_nou = c.p.nume_nou;
    const std::vector<Liniuta>& liniute = c.p.liniute;
    if (nume_nou.empty() && liniute.empty()) return "la modificare dai nume_nou și/sau liniute";
    // Runs for a change of dashes alone too, so an empty `nume_nou` has to come through this check
    // without a refusal.
    if (std::string refuz = RefuzulNumeluiNou(API_LinetypeID, nume_nou, IndexulAles(schimbare), "tipul de linie");
        !refuz.empty())
        return refuz;
    // `in_proiect` is tested first because the type in `gasita` counts only for a line type the
    // project has. One made earlier in the same request can thus be renamed, but not given new
    // dashes.
    if (!liniute.empty() && (!c.in_proiect || c.gasita.linetype.type != APILine_DashedLine))
        return "liniuțe noi merg doar pe o linie întreruptă";
    schimbare.descriere = "Tipul de linie " + CiteazaText(c.numele) +
                          (nume_nou.empty() ? "" : " → " + CiteazaText(nume_nou)) +
                          (liniute.empty() ? "" : ", liniuțe " + TextulLiniutelor(liniute));
    return "";
}

// Needs no check of its own, because PropuneLinii has already refused a name that does not exist.
std::string PropuneStergerea(CerereLinie& c, SchimbareSetare& schimbare) {
    NoteazaStergerea(schimbare);
    schimbare.sterge = true;
    schimbare.descriere =
        "ȘTERGE tipul de linie " + CiteazaText(c.numele) + " (elementele care îl folosesc trec pe linia plină)";
    return "";
}

std::string AplicaLiniaNoua(CerereLinie& c, SchimbareSetare&) {
    const std::vector<Liniuta>& liniute = c.p.liniute;
    API_Attribute linie{};
    API_AttributeDefExt definitii{};
    linie.header.typeID = API_LinetypeID;
    // The record keeps only a pointer to this string, so it must live until the create call has
    // returned.
    GS::UniString numele = comenzi::UniStringDinUtf8(c.p.nume);
    linie.header.uniStringNamePtr = &numele;
    linie.header.flags = APILine_FixScale;
    linie.linetype.defineScale = 1.0;
    // A solid line is the starting point; when dashes were given, PuneLiniutele turns the type
    // into a dashed one.
    linie.linetype.type = APILine_SolidLine;
    if (!liniute.empty() && !PuneLiniutele(linie, definitii, liniute)) return "Archicad n-a dat memorie pentru liniuțe";
    // The result is kept in a variable so that the block of dashes is released below whether the
    // host accepted the line type or not.
    const GSErrCode cod = api::CreeazaAtributulCuDefinitii(&linie, &definitii);
    if (definitii.ltype_dashItems != nullptr) api::ElibereazaManer(definitii.ltype_dashItems);
    return modelare::RefuzulApelului(cod);
}

std::string AplicaSchimbarea(CerereLinie& c, SchimbareSetare& schimbare) {
    API_Attribute gasita;
    // The project may have changed since the proposal, so the line type is looked up again instead
    // of relying on an old index.
    if (!GasesteAtributulAles(schimbare, gasita)) return "tipul de linie nu mai există";
    const std::vector<Liniuta>& liniute = c.p.liniute;
    // The dashes are written inside the callback, onto the record and definition data it receives.
    // Without new dashes the callback touches neither, so a plain rename keeps the pattern.
    return ModificaAtributul(API_LinetypeID, gasita.header.index, false, c.p.nume_nou,
                             [&](API_Attribute& a, API_AttributeDefExt& d) {
                                 if (!liniute.empty() && !PuneLiniutele(a, d, liniute))
                                     return std::string("Archicad n-a dat memorie pentru liniuțe");
                                 return std::string();
                             });
}

std::string AplicaStergerea(CerereLinie&, SchimbareSetare& schimbare) {
    API_Attribute gasita;
    if (!GasesteAtributulAles(schimbare, gasita)) return "tipul de linie nu mai există";
    const GSErrCode cod = StergeAtributele(gasita.header);
    return modelare::RefuzulApelului(cod);
}

// Each row ties an action's name to its propose and apply steps. PropuneLinii and AplicaLinii both
// use this table, so a new action needs one row here and its name in the text below.
constexpr ActiuneSectiune<CerereLinie> kActiuniLinii[] = {
    {"creeaza", PropuneLiniaNoua, AplicaLiniaNoua},
    {"modifica", PropuneSchimbarea, AplicaSchimbarea},
    {"sterge", PropuneStergerea, AplicaStergerea},
};
constexpr std::string_view kAlteActiuniLinii = "la linii, `actiune` e creeaza, modifica sau sterge";

}  // namespace

void CitesteLinii(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> linii = ListeazaAtributele(API_LinetypeID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& linie : linii) {
            const API_LinetypeType& tip = linie.atribut.linetype;
            const bool fixa = (linie.atribut.header.flags & APILine_FixScale) != 0;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", linie.nume)
                    .Text("tip", tip.type == APILine_SolidLine    ? "plina"
                                 : tip.type == APILine_DashedLine ? "intrerupta"
                                                                  : "simbol")
                    .Text("scara", fixa ? "fixa (mm pe hartie)" : "cu planul (m la scara de definire)");
                if (!fixa) o.Numar("scara_de_definire", tip.defineScale);
                // Leaves only this line type's entry; the loop goes on with the next one.
                if (tip.type != APILine_DashedLine) return;
                API_AttributeDefExt definitii{};
                // When the definitions cannot be read, the entry still keeps its name, type and
                // scale, just without `liniute`.
                if (api::DefinitiileAtributului(API_LinetypeID, linie.atribut.header.index, &definitii) != NoError) return;
                // The smaller of the two counts is used, so the loop stays within the block: 3
                // pairs in the block and nItems 2 give 2. Raising a negative nItems to 0 first
                // keeps it from turning into a huge unsigned number.
                const std::size_t numar = std::min(api::NumarInBloc(definitii.ltype_dashItems, sizeof(API_DashItems)),
                                                   static_cast<std::size_t>(std::max(tip.nItems, 0)));
                if (numar > 0) {
                    const auto* perechi = reinterpret_cast<const API_DashItems*>(*definitii.ltype_dashItems);
                    o.Lista("liniute", [&](comenzi::Raspuns& l) {
                        // Each dash becomes an inner list of two numbers, the length and then the
                        // gap, rounded to 3 decimals.
                        for (std::size_t i = 0; i < numar; ++i)
                            l.Lista([&](comenzi::Raspuns& p) { p.Rotunjit(perechi[i].dash, 3).Rotunjit(perechi[i].gap, 3); });
                    });
                }
                // Released only after the list is written, because `perechi` points into this
                // block, and also when there were no pairs to show.
                api::ElibereazaDefinitiileAtributului(&definitii);
            });
        }
    });
}

std::string PropuneLinii(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereLinie c;
    if (std::string eroare = CitesteParametriiLiniilor(op, c.p); !eroare.empty()) return eroare;
    if (c.p.nume.empty()) return "la linii dai `nume`";
    // The line type a change or deletion acts on, resolved once and carried to the apply; for a new one, the one
    // that has its name already.
    AtributGasit gasit;
    // Creation looks the name up too, but there a match is the reason to refuse and a missing name
    // is the normal case.
    const bool nou = schimbare.actiune == "creeaza";
    if (std::string refuz = AlegeAtributulOperatiei(API_LinetypeID, c.p.nume, nou, schimbare, gasit); !refuz.empty())
        return refuz;
    c.exista = gasit.gasit;
    c.in_proiect = gasit.in_proiect;
    c.gasita = gasit.atribut.atribut;
    c.numele = gasit.NumeAfisat();
    // Only a new one may take a name the project lacks.
    if (!nou && !c.exista) return "nu există tipul de linie " + CiteazaNumele(c.p.nume);
    return PropuneActiunea(kActiuniLinii, c, schimbare, kAlteActiuniLinii);
}

// Reads the operation afresh and leaves the look-up to the apply steps, so `schimbare` must be the
// one PropuneLinii filled.
std::string AplicaLinii(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    CerereLinie c;
    if (std::string eroare = CitesteParametriiLiniilor(op, c.p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniLinii, c, schimbare, kAlteActiuniLinii);
}

}  // namespace setari
