// The section "hasuri": the fills read, a fill copied whole from another, renamed, its usages chosen, deleted.
// A new fill is always a copy: the section never builds a pattern.
#include <string>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "setari/Formateaza.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/SchimbareAtribut.hpp"

namespace setari {

// The usages a request asks for, each with whether it was given.
struct FolosireCeruta {
    // A usage counts only when its `are_` flag is true; otherwise the value beside it means
    // nothing and the fill keeps what it has. So false with `are_` set asks for the usage to be
    // switched off, which is not the same as leaving it out.
    bool are_taietura = false, taietura = false;
    bool are_desen = false, desen = false;
    bool are_acoperire = false, acoperire = false;
    bool Gol() const { return !are_taietura && !are_desen && !are_acoperire; }
};

namespace {

constexpr FrazeAtribut kFrazeHasuri = {
    .tip = API_FilltypeID,
    .actiune_noua = "copiaza",
    .fel = "hașura",
    .fel_mare = "Hașura",
    .fara_schimbare = "la modificare dai nume_nou, taietura, desen sau acoperire",
    .urmarea_stergerii = " (elementele care o folosesc trec pe alta)",
    .actiuni = "la hașuri, `actiune` e copiaza, modifica sau sterge (o hașură nouă = copia uneia existente)",
    .sursa_disparuta = "hașura-sursă nu mai există",
    .disparut = "hașura nu mai există",
    .copia_fara_sursa = "copia cere `din` = numele unei hașuri existente; merg: ",
    .copia_noua = "Hașură nouă",
};

// What an operation on the fills says: the frame's part (its names) and the usages.
struct ParametriHasuri {
    // The phrase table is held by pointer, so it must outlive every request. The change flag, the
    // text and the edit stay at their defaults here until the propose or apply step fills them.
    OperatieAtribut atribut{.fraze = &kFrazeHasuri};
    FolosireCeruta folosire;
};

// Both steps read the request through here. The reader is asked for its refusal once, after the
// last key.
std::string CitesteParametriiHasurilor(const rapidjson::Value& op, ParametriHasuri& p) {
    comenzi::CitireOperatie citire(op);
    CitesteNumeleAtributului(citire, p.atribut.numele);
    FolosireCeruta& f = p.folosire;
    citire.Bool("taietura", f.taietura, &f.are_taietura).Bool("desen", f.desen, &f.are_desen);
    citire.Bool("acoperire", f.acoperire, &f.are_acoperire);
    return citire.Refuz();
}

// Each part begins with a comma, so the result can only follow other words. It is empty when no
// usage is given.
std::string TextulFolosirii(const FolosireCeruta& f) {
    std::string text;
    if (f.are_taietura) text += ", tăietură: " + FormateazaDaNu(f.taietura);
    if (f.are_desen) text += ", desen: " + FormateazaDaNu(f.desen);
    if (f.are_acoperire) text += ", acoperire: " + FormateazaDaNu(f.acoperire);
    return text;
}

std::string NumeleTipuluiDeHasura(std::int32_t tip) {
    // The position in this table is the host's subtype number: 0 gives "vectoriala", 6 gives
    // "imagine". Reordering it would mislabel the fills.
    static constexpr const char* kNume[] = {"vectoriala", "simbol", "plina", "goala", "gradient_liniar", "gradient_radial",
                                            "imagine"};
    // The bound 7 is the table's length and must change with it; -1 or 7 gives "alta".
    return tip >= 0 && tip < 7 ? kNume[tip] : "alta";
}

// The usages are captured by value, so the edit does not depend on the caller's parameters staying
// alive.
EditareAtribut EditareaFolosirii(const FolosireCeruta& f) {
    return [f](API_Attribute& a, API_AttributeDefExt&) {
        auto pune = [&](std::uint32_t bit, bool are, bool da) {
            // Only the bit of a given usage is touched. With the wall and cover bits set and
            // `desen` true, the drawing bit joins them; with `acoperire` false, only the cover bit
            // goes.
            if (are) a.header.flags = da ? (a.header.flags | bit) : (a.header.flags & ~bit);
        };
        pune(APIFill_ForWalls, f.are_taietura, f.taietura);
        pune(APIFill_ForPoly, f.are_desen, f.desen);
        pune(APIFill_ForCover, f.are_acoperire, f.acoperire);
        return std::string();
    };
}

}  // namespace

void CitesteHasuri(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> hasuri = ListeazaAtributele(API_FilltypeID);
    obiect.Lista("lista", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& h : hasuri) {
            const std::uint32_t f = h.atribut.header.flags;
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", h.nume)
                    .Text("tip", NumeleTipuluiDeHasura(h.atribut.filltype.subType))
                    .Bool("taietura", (f & APIFill_ForWalls) != 0)
                    .Bool("desen", (f & APIFill_ForPoly) != 0)
                    .Bool("acoperire", (f & APIFill_ForCover) != 0)
                    .Bool("cu_scara_planului", (f & APIFill_ScaleWithPlan) != 0);
                // Written only when true, so a reader must take a missing `procent` as no.
                if (h.atribut.filltype.percentFill) o.Bool("procent", true);
            });
        }
    });
}

namespace {

constexpr ActiuneSectiune<ParametriHasuri> kActiuniHasuri[] = {
    kCopiazaAtributul<ParametriHasuri>,
    kModificaAtributul<ParametriHasuri>,
    kStergeAtributul<ParametriHasuri>,
};

}  // namespace

std::string PropuneHasuri(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriHasuri p;
    if (std::string eroare = CitesteParametriiHasurilor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    if (o.numele.nume.empty()) return "la hașuri dai `nume`";
    // Counts usages given, not usages that differ: `taietura` false alone already makes the
    // request a change.
    o.schimba_ceva = !p.folosire.Gol();
    o.text = TextulFolosirii(p.folosire);
    return PropuneActiuneaAtributului(kActiuniHasuri, p, schimbare);
}

std::string AplicaHasuri(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriHasuri p;
    if (std::string eroare = CitesteParametriiHasurilor(op, p); !eroare.empty()) return eroare;
    OperatieAtribut& o = p.atribut;
    // The request was read afresh, so the edit is built here, before the shared apply step that
    // receives it inside `p`.
    o.editare = EditareaFolosirii(p.folosire);
    return AplicaActiuneaAtributului(kActiuniHasuri, p, schimbare);
}

}  // namespace setari
