// The section "creioane": the pen sets, the pens of the one in effect on the model, pens changed in one set all
// or nothing, a set copied from another and a set not in use deleted.
#include <algorithm>
#include <cmath>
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
#include "setari/CuloareHex.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/AtributulAles.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"
#include "setari/atribute/NumeleAsemanatoare.hpp"
#include "setari/atribute/ModificaAtributul.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace setari {

// One pen as this section reads and writes it; the three flags say what a request gives.
struct Creion {
    // An index of 0 is outside the 1 to 255 that CitesteCreionul accepts, so a pen whose index was
    // not filled in can't pass for a real one.
    std::int32_t index = 0;
    // Set when a request is read. ListeazaCreioaneleSetului fills the values of a pen read from
    // the host but leaves these flags false, so they can't be used to tell whether such a pen has
    // a colour or a width.
    bool are_culoare = false, are_grosime = false, are_descriere = false;
    Culoare culoare;
    // Millimetres on paper. A request may give 0 to 5, both ends included.
    double grosime = 0.0;
    // UTF-8 here. The host keeps the text in a fixed field in its code page, so both directions go
    // through GS::UniString.
    std::string descriere;
};

namespace {

// The limit handed to EnumeraAtributele when a refusal lists the sets that would work, which keeps
// the message short in a project with many sets.
constexpr std::size_t kSeturiEnumerate = 12;

// Takes the first set flagged for the model. The flag for the layout isn't looked at, and `set`
// keeps its old content when the result is false.
bool GasesteSetulActivPeModel(AtributCuNume& set) {
    for (AtributCuNume& s : ListeazaAtributele(API_PenTableID))
        if (s.atribut.penTable.inEffectForModel) {
            set = std::move(s);
            return true;
        }
    return false;
}

// The set named `cerut` (the look-up by name: CautaAtributul), or the one in effect on the model when `cerut` is
// empty.
std::string GasesteSetulDeCreioane(const std::string& cerut, AtributCuNume& set, std::string_view membru = "set") {
    // An empty name is a valid request here, meaning the set in effect on the model. Callers that
    // need an explicit name must test for it themselves, as PropuneStergerea does.
    if (cerut.empty())
        return GasesteSetulActivPeModel(set) ? "" : "nu găsesc setul de creioane activ pe model";
    NumeHotarat hotarat;
    if (std::string refuz = HotarasteNumele(API_PenTableID, membru, cerut, ScopulNumelui::Cauta, hotarat); !refuz.empty())
        return refuz;
    // `set` is filled just for a name resolved to a set in the project. Any other outcome without
    // a refusal of its own falls through to the message that lists the existing sets.
    if (hotarat.fel == NumeHotarat::Fel::InProiect) {
        set = std::move(hotarat.atribut);
        return "";
    }
    return "nu există setul de creioane " + CiteazaNumele(cerut) + "; merg: " +
           EnumeraAtributele(API_PenTableID, kSeturiEnumerate);
}

// The set a change or deletion acts on, resolved once and carried to the apply in `schimbare.atribute`: the one
// `set` names, or one an earlier operation of the request makes (`set.atribut` then cleared, `creat` true), or
// the one in effect on the model. "" or the refusal.
std::string AlegeSetul(const std::string& cerut, SchimbareSetare& schimbare, AtributCuNume& set, bool& creat) {
    // Cleared first, so that the early returns below leave the caller with a definite value.
    creat = false;
    if (cerut.empty()) {
        if (std::string eroare = GasesteSetulDeCreioane(cerut, set); !eroare.empty()) return eroare;
        // The set in effect is recorded by index and name, so the apply step works on the set that
        // was described and doesn't ask again which one is in effect by then.
        schimbare.atribute.push_back({API_PenTableID, IndexCaNumar(set.atribut.header.index), set.nume});
        return "";
    }
    AtributGasit gasit;
    if (std::string refuz = AlegeAtributul(API_PenTableID, cerut, schimbare, gasit, "set"); !refuz.empty()) return refuz;
    // The name matches neither a set in the project nor one made earlier in the request. The plain
    // look-up is run for its refusal, which lists the sets that exist.
    if (!gasit.gasit) return GasesteSetulDeCreioane(cerut, set);
    set = gasit.atribut;
    creat = !gasit.in_proiect;
    return "";
}

// One entry of `creioane`, and its piece of the description.
std::string CitesteCreionul(comenzi::CitireOperatie& intrare, Creion& c, std::string& text) {
    // `are_index` separates a missing or unusable index from a given one. The pen and `text` are
    // filled as the checks go, so after a refusal neither should be used.
    bool are_index = false;
    intrare.IntregOptional("index", c.index, &are_index);
    if (!are_index || c.index < 1 || c.index > 255) return "fiecare creion are `index` de la 1 la 255";
    const std::string culoare = intrare.TextSauGol("culoare");
    if (!culoare.empty()) {
        // The text is parsed into `c.culoare`, but the description further down repeats the colour
        // as the request spelled it.
        if (!CitesteCuloareaHex(culoare, c.culoare)) return "`culoare` e #RRGGBB";
        c.are_culoare = true;
    }
    if (intrare.Are("grosime_mm")) {
        // `Are` says that the key is present and `numar` that it held a number. A key with, say, a
        // text value is therefore refused instead of being treated as not given.
        bool numar = false;
        intrare.NumarOptional("grosime_mm", c.grosime, &numar);
        if (!numar || c.grosime < 0.0 || c.grosime > 5.0)
            return "`grosime_mm` e în milimetri pe hârtie, între 0 și 5";
        c.are_grosime = true;
    }
    // Presence is what counts, not content: an empty description is a change too, and clears the
    // pen's text when applied.
    c.are_descriere = intrare.Are("descriere");
    // The refusal is already held by `intrare`, so it isn't returned a second time. The empty
    // result here doesn't mean that the entry was accepted.
    if (!intrare.NumeOptional("descriere", c.descriere).Refuz().empty()) return "";
    const std::string index = std::to_string(c.index);
    if (!c.are_culoare && !c.are_grosime && !c.are_descriere)
        return "creionul " + index + ": dai culoare, grosime_mm sau descriere";
    // `text` is shared by all entries of the list, so the separator goes in front of each piece
    // but the first: "creionul 3 …; creionul 7 …".
    if (!text.empty()) text += "; ";
    text += "creionul " + index;
    if (c.are_culoare) text += " " + culoare;
    if (c.are_grosime) text += " " + modelare::FormateazaNumar(c.grosime, 2) + " mm";
    if (c.are_descriere) text += " " + CiteazaText(c.descriere);
    return "";
}

// What an operation on the pen sets says: the set, the new set's name and source, the pens and their description.
struct ParametriCreioane {
    // Empty when not given. An empty `set` or `din` stands for the set in effect on the model,
    // except on deletion, while an empty `nume` is refused when a set is created.
    std::string set, nume, din;
    std::vector<Creion> creioane;
    std::string text;
};

// Run by both the propose and the apply step on the same operation, since the parsed parameters
// aren't carried between them. It must therefore depend on nothing but `op` and `actiune`.
std::string CitesteParametriiCreioanelor(const rapidjson::Value& op, const std::string& actiune, ParametriCreioane& p) {
    comenzi::CitireOperatie citire(op);
    citire.NumeDeCautat("set", p.set).NumeDeCautat("nume", p.nume).NumeDeCautat("din", p.din);
    // The list of pens belongs to "modifica" alone. For the other actions `creioane` stays empty
    // and the key isn't looked at.
    if (actiune != "modifica") return citire.Refuz();
    constexpr std::string_view kLista = "la modificare dai `creioane`: [{index, culoare, grosime_mm, descriere}]";
    // One entry per pen index at most: a longer list repeats an index, and is refused before any item is read.
    citire.Lista("creioane", {.minim = 1, .maxim = 255, .lipsa = kLista, .forma = kLista,
                              .prea_multe = "`creioane` are cel mult 255 de intrări, una pe index (1-255)",
                              .prea_putine = kLista},
                 [&](comenzi::CitireOperatie& intrare) -> std::string {
        Creion c;
        if (std::string eroare = CitesteCreionul(intrare, c, p.text); !eroare.empty()) return eroare;
        p.creioane.push_back(std::move(c));
        return "";
    });
    return citire.Refuz();
}

// Copies the pens out of the host's block into values that own their strings, so the result stays
// valid after the caller releases `definitii`.
std::vector<Creion> ListeazaCreioaneleSetului(const API_AttributeDefExt& definitii) {
    std::vector<Creion> creioane;
    const std::size_t numar = api::NumarInBloc(definitii.penItems, sizeof(API_Pen));
    // Must come before the handle is dereferenced: with no pens there may be no block behind it.
    if (numar == 0) return creioane;
    const auto* pens = reinterpret_cast<const API_Pen*>(*definitii.penItems);
    for (std::size_t i = 0; i < numar; ++i) {
        Creion c;
        c.index = pens[i].index;
        c.culoare = {pens[i].rgb.f_red, pens[i].rgb.f_green, pens[i].rgb.f_blue};
        c.grosime = pens[i].width;
        // The length is bounded by the field's size, so a description that fills the whole field
        // without a closing zero is still read within it.
        const std::size_t lungime = strnlen(pens[i].description, sizeof pens[i].description);
        c.descriere = GS::UniString::DinCodulImplicit({pens[i].description, lungime}).InUtf8();
        creioane.push_back(std::move(c));
    }
    return creioane;
}

// The edit of a set's pens, on the fetched copy: a pen the set lacks writes nothing. Only the pens the change names
// are handed back, so that no other pen's description goes through the host's code page and back.
std::string PuneCreioaneleInSet(const std::vector<Creion>& cerute, API_Attribute&, API_AttributeDefExt& definitii) {
    const std::size_t numar = api::NumarInBloc(definitii.penItems, sizeof(API_Pen));
    // Points into the fetched block, which has to stay allocated until the named pens have been
    // copied into `numite`.
    auto* pens = numar == 0 ? nullptr : reinterpret_cast<API_Pen*>(*definitii.penItems);
    std::vector<API_Pen> numite;
    for (const Creion& c : cerute) {
        API_Pen* pen = pens == nullptr ? nullptr
                                       : std::find_if(pens, pens + numar, [&](const API_Pen& p) { return p.index == c.index; });
        // Covers both a set without pens (null) and a search that reached the end. Returning here
        // leaves the handle in `definitii` as it was, although pens named earlier may already be
        // altered in the fetched copy.
        if (pen == nullptr || pen == pens + numar) return "creionul " + std::to_string(c.index) + " nu e în set";
        if (c.are_culoare) pen->rgb = {c.culoare.rosu, c.culoare.verde, c.culoare.albastru};
        if (c.are_grosime) pen->width = c.grosime;
        if (c.are_descriere) {
            // Converted first, then cut: the code page's bytes are whole characters.
            const std::string octeti = comenzi::UniStringDinUtf8(c.descriere).ToCodulImplicit();
            const std::size_t lungime = std::min(octeti.size(), sizeof pen->description - 1);
            // The whole field is cleared before the copy, so nothing of a longer old description
            // remains. The length is capped at one byte less than the field, which keeps a closing
            // zero in place.
            std::memset(pen->description, 0, sizeof pen->description);
            std::memcpy(pen->description, octeti.data(), lungime);
        }
        // A pen named twice gives one record with both changes. With a colour for pen 5 and later
        // a width for pen 5, the second pass starts from the pen already recoloured, adds the
        // width and overwrites its entry in `numite`.
        const auto deja = std::find_if(numite.begin(), numite.end(), [&](const API_Pen& p) { return p.index == c.index; });
        if (deja == numite.end())
            numite.push_back(*pen);
        else
            *deja = *pen;
    }
    GSHandle scrise = nullptr;
    // The new block is allocated before the old one is released, so a failed allocation returns
    // with `definitii` still holding its original pens.
    if (const GSErrCode cod = api::AlocaManer(numite.size() * sizeof(API_Pen), &scrise)) return modelare::RefuzulGazdei(cod);
    if (!numite.empty()) std::memcpy(*scrise, numite.data(), numite.size() * sizeof(API_Pen));
    // After the swap `definitii` owns the new block. The old one is released here because its
    // handle is overwritten on the next line, and `pens` must not be used from this point on.
    api::ElibereazaManer(definitii.penItems);
    definitii.penItems = scrise;
    return "";
}

// Settles the set and the description but doesn't look for the pens in the set. A pen the set
// lacks is refused by PuneCreioaneleInSet when the change is applied.
std::string PropuneSchimbarea(ParametriCreioane& p, SchimbareSetare& schimbare) {
    AtributCuNume set;
    bool creat = false;
    if (std::string eroare = AlegeSetul(p.set, schimbare, set, creat); !eroare.empty()) return eroare;
    schimbare.descriere = "Setul de creioane " + CiteazaText(NumeInDialog(set.nume)) + ": " + p.text;
    return "";
}

std::string AplicaSchimbarea(ParametriCreioane& p, SchimbareSetare& schimbare) {
    API_Attribute set;
    // Finds the set through what AlegeSetul recorded in `schimbare`, not through `p.set`, which
    // may be empty. The refusal covers a set that can no longer be found that way.
    if (!GasesteAtributulAles(schimbare, set)) return "setul de creioane nu mai există sub acest nume";
    return ModificaAtributul(API_PenTableID, set.header.index, false, "",
                             [&](API_Attribute& a, API_AttributeDefExt& d) { return PuneCreioaneleInSet(p.creioane, a, d); });
}

// The name is noted as created after the last check, so a refused operation leaves no name behind
// for later operations of the request to rely on.
std::string PropuneSetulNou(ParametriCreioane& p, SchimbareSetare& schimbare) {
    if (p.nume.empty()) return "setul nou cere `nume`";
    NumeHotarat existent;
    if (std::string refuz = HotarasteNumele(API_PenTableID, "nume", p.nume, ScopulNumelui::Face, existent);
        !refuz.empty())
        return refuz;
    if (existent.Exista()) return "setul " + CiteazaText(NumeInDialog(existent.atribut.nume)) + " există deja";
    AtributCuNume sursa;
    // The source of a new set: `din`, else the set in effect on the model.
    if (std::string eroare = GasesteSetulDeCreioane(p.din, sursa, "din"); !eroare.empty()) return eroare;
    NoteazaNumeCreat(API_PenTableID, p.nume);
    schimbare.descriere =
        "Set de creioane nou " + CiteazaText(p.nume) + ", copie a lui " + CiteazaText(NumeInDialog(sursa.nume));
    return "";
}

std::string AplicaSetulNou(ParametriCreioane& p, SchimbareSetare&) {
    AtributCuNume set;
    // The source isn't carried over from the propose step. It is looked up again, so without `din`
    // the copy is made from the set in effect at the moment of applying.
    if (std::string eroare = GasesteSetulDeCreioane(p.din, set, "din"); !eroare.empty()) return eroare;
    return ModificaAtributul(API_PenTableID, set.atribut.header.index, true, p.nume,
                             [](API_Attribute& a, API_AttributeDefExt&) {
                                 // The fetched record carries the source's flags. Without clearing
                                 // them, a copy of the set in effect would be handed over as in
                                 // effect too.
                                 a.penTable.inEffectForModel = false;
                                 a.penTable.inEffectForLayout = false;
                                 return std::string();
                             });
}

std::string PropuneStergerea(ParametriCreioane& p, SchimbareSetare& schimbare) {
    // Deletion has no default set. Without a name both paths end in a refusal: that no set in
    // effect was found, or that `set` must be given.
    if (p.set.empty()) {
        AtributCuNume activ;
        if (std::string eroare = GasesteSetulDeCreioane(p.set, activ); !eroare.empty()) return eroare;
        return "la ștergere dai `set` (numele)";
    }
    AtributCuNume set;
    bool creat = false;
    if (std::string eroare = AlegeSetul(p.set, schimbare, set, creat); !eroare.empty()) return eroare;
    if (creat) return GasesteSetulDeCreioane(p.set, set);
    // Either use is enough to refuse, model or layout. This test must stay ahead of the lines that
    // mark the change as a deletion.
    if (set.atribut.penTable.inEffectForModel || set.atribut.penTable.inEffectForLayout)
        return "setul " + CiteazaText(NumeInDialog(set.nume)) + " e folosit acum: nu se șterge";
    NoteazaStergerea(schimbare);
    schimbare.sterge = true;
    schimbare.descriere = "ȘTERGE setul de creioane " + CiteazaText(NumeInDialog(set.nume));
    return "";
}

std::string AplicaStergerea(ParametriCreioane&, SchimbareSetare& schimbare) {
    API_Attribute set;
    if (!GasesteAtributulAles(schimbare, set)) return "setul de creioane nu mai există sub acest nume";
    const GSErrCode cod = StergeAtributele(set.header);
    return modelare::RefuzulApelului(cod);
}

// The names are matched against the request's `actiune`. "modifica" is also spelled out in
// CitesteParametriiCreioanelor, which reads the pens for that action alone, so the two must change
// together.
constexpr ActiuneSectiune<ParametriCreioane> kActiuniCreioane[] = {
    {"modifica", PropuneSchimbarea, AplicaSchimbarea},
    {"creeaza", PropuneSetulNou, AplicaSetulNou},
    {"sterge", PropuneStergerea, AplicaStergerea},
};
// Handed to both dispatchers as the text for an action that isn't in the table.
constexpr std::string_view kAlteActiuniCreioane = "la creioane, `actiune` e modifica, creeaza sau sterge";

}  // namespace

void CitesteCreioane(comenzi::Raspuns& obiect) {
    const std::vector<AtributCuNume> seturi = ListeazaAtributele(API_PenTableID);
    obiect.Lista("seturi", [&](comenzi::Raspuns& lista) {
        for (const AtributCuNume& s : seturi)
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("nume", s.nume)
                    .Bool("activ_pe_model", s.atribut.penTable.inEffectForModel)
                    .Bool("activ_pe_plansa", s.atribut.penTable.inEffectForLayout);
            });
    });
    const auto activ = std::find_if(seturi.begin(), seturi.end(),
                                    [](const AtributCuNume& s) { return s.atribut.penTable.inEffectForModel; });
    // The names of the sets are already written at this point. Without a set in effect, or when
    // its definitions can't be fetched, the answer ends there, with neither `setul_citit` nor
    // `creioane`.
    if (activ == seturi.end()) return;
    API_AttributeDefExt definitii{};
    if (api::DefinitiileAtributului(API_PenTableID, activ->atribut.header.index, &definitii) != NoError) return;
    const std::vector<Creion> creioane = ListeazaCreioaneleSetului(definitii);
    // Can be released before the output is written, because `creioane` holds copies and no
    // pointers into the block.
    api::ElibereazaDefinitiileAtributului(&definitii);
    obiect.Text("setul_citit", activ->nume);
    obiect.Lista("creioane", [&](comenzi::Raspuns& lista) {
        for (const Creion& c : creioane)
            lista.Lista([&](comenzi::Raspuns& creion) {
                // A pen is written as a bare array, so the order is the format: index, colour,
                // width in millimetres to three decimals, description.
                creion.Intreg(c.index).Text(FormateazaCuloareaHex(c.culoare)).Rotunjit(c.grosime, 3).Text(c.descriere);
            });
    });
}

std::string PropuneCreioane(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriCreioane p;
    if (std::string eroare = CitesteParametriiCreioanelor(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniCreioane, p, schimbare, kAlteActiuniCreioane);
}

// The operation is parsed afresh, while the set that was chosen comes from `schimbare` as the
// propose step left it.
std::string AplicaCreioane(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    ParametriCreioane p;
    if (std::string eroare = CitesteParametriiCreioanelor(op, schimbare.actiune, p); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniCreioane, p, schimbare, kAlteActiuniCreioane);
}

}  // namespace setari
