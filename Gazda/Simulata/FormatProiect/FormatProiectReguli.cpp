/*
 * Decides whether a model keeps the rules of the project file and returns the first breach as a
 * Romanian sentence, or an empty text when there is none. VerificaModelul runs the documentation
 * check and then one function for each part of the model, stopping at the first that complains.
 * The functions only read the model and share no state; each builds its own sets to find repeats.
 * Bags of fields are kept as JSON text, so CampuriBune parses them again to see that they are
 * whole.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Simulata/FormatProiect/FormatProiectChei.hpp"
#include "Simulata/FormatProiect/FormatProiectDocumentatie.hpp"
#include "Simulata/PliereaLiterelor.hpp"

namespace simulata::format {

namespace {

std::string Numarul(long long n) { return std::to_string(n); }

// A bag of fields must be one JSON object that still fits the file's nesting limit where it is written.
bool CampuriBune(const Campuri& campuri, unsigned adancime_in_fisier) {
    // An empty bag counts as no fields at all and is accepted without parsing.
    if (campuri.empty()) return true;
    rapidjson::Document document;
    std::string ignorat;
    // The bag may nest only as deep as the file's limit leaves room for: with a limit of 10 and a
    // bag written at depth 3, it would get 7 levels. The numbers are unsigned, so the depth passed
    // must not exceed the limit. The parser's reason is dropped because callers word their own.
    return ParseazaJson(campuri, kAdancimeMaxima - adancime_in_fisier, document, ignorat) && document.IsObject();
}

// Storeys must be stored from the lowest up, with indices that follow one another and levels that
// strictly rise. The first index is free: -1, 0, 1 passes, while 0, 2 is refused.
std::string VerificaEtajele(const Model& model) {
    if (model.etaje.empty()) return "proiectul n-are niciun etaj";
    for (std::size_t i = 1; i < model.etaje.size(); ++i) {
        const Etaj& dedesubt = model.etaje[i - 1];
        const Etaj& etaj = model.etaje[i];
        // Comparing neighbours is enough to find repeats: in 0, 1, 0 the last one fails the next
        // test, since 0 is not 1 + 1. This test only gives the adjacent case a clearer message.
        if (etaj.index == dedesubt.index) return "etajul " + Numarul(etaj.index) + " apare de două ori";
        if (etaj.index != dedesubt.index + 1)
            return "etajele au indici care se urmează: după etajul " + Numarul(dedesubt.index) +
                   " nu poate veni etajul " + Numarul(etaj.index);
        // The negated form refuses equal levels and also a NaN, which a plain "less or equal"
        // would let through.
        if (!(etaj.nivel > dedesubt.nivel))
            return "etajul " + Numarul(etaj.index) + " " + Citeaza(etaj.nume) +
                   " trebuie să fie mai sus decât etajul " + Numarul(dedesubt.index);
    }
    // A height of zero is accepted.
    for (const Etaj& etaj : model.etaje)
        if (etaj.inaltime < 0.0) return "etajul " + Numarul(etaj.index) + " are înălțimea negativă";
    if (CautaEtajul(model, model.etaj_curent) == nullptr)
        return "etajul curent " + Numarul(model.etaj_curent) + " nu există";
    return {};
}

// Attributes must be sorted by type and then by index, with no repeats, so each is compared only
// with the one before it.
std::string VerificaAtributele(const Model& model) {
    // The type is part of the key, so a layer and an attribute of another type may share a name,
    // while two layers may not.
    std::set<std::pair<TipAtribut, std::u16string>> nume_folosite;
    for (std::size_t i = 0; i < model.atribute.size(); ++i) {
        const Atribut& atribut = model.atribute[i];
        // An empty word means the table has no such type, so the file could not name the group the
        // attribute belongs to.
        const std::string grup(CuvantulPentru(kTipuriAtribute, atribut.tip));
        if (grup.empty()) return "un atribut are tipul necunoscut " + Numarul(static_cast<short>(atribut.tip));
        if (atribut.index < 1)
            return "atributul " + Citeaza(atribut.nume) + " din " + grup + " are indexul " + Numarul(atribut.index) +
                   "; indicii încep de la 1";
        if (i > 0) {
            const Atribut& inainte = model.atribute[i - 1];
            // Equality is tested before order so that a repeated index gets its own message. Pairs
            // compare the type first: index 1 of a later type may follow index 9 of an earlier
            // one.
            if (std::pair(inainte.tip, inainte.index) == std::pair(atribut.tip, atribut.index))
                return "indexul " + Numarul(atribut.index) + " apare de două ori în " + grup;
            if (std::pair(inainte.tip, inainte.index) > std::pair(atribut.tip, atribut.index))
                return "atributele nu sunt în ordinea tipului și a indexului";
        }
        if (atribut.nume.IsEmpty()) return "atributul " + Numarul(atribut.index) + " din " + grup + " n-are nume";
        // The folded name goes into the set while the message quotes the name as written.
        if (!nume_folosite.emplace(atribut.tip, PliazaLiterele(atribut.nume.Unitati())).second)
            return "numele " + Citeaza(atribut.nume) + " se repetă în " + grup +
                   " (literele mari și mici nu fac diferența)";
        if (!CampuriBune(atribut.campuri, kAdancimeCampuriAtribut))
            return "câmpurile atributului " + Citeaza(atribut.nume) + " din " + grup + " nu sunt un obiect JSON";
    }
    return {};
}

std::string VerificaNodurile(const Model& model) {
    std::set<GS::Guid> guiduri;
    for (const NodLegat& nod : model.noduri_legate) {
        if (nod.guid.IsNull()) return "un nod legat are GUID-ul nul";
        if (!guiduri.insert(nod.guid).second) return "nodul legat " + nod.guid.InText() + " apare de două ori";
    }
    return {};
}

// Checks that whatever an element points to exists in the model: database, storey, layer, owner
// and linked node. A null owner or node means that it has none.
std::string VerificaElementele(const Model& model) {
    for (const Element& element : model.elemente) {
        const std::string cine = "elementul " + element.guid.InText();
        if (CuvantulPentru(kTipuriElemente, element.tip).empty())
            return cine + " are tipul necunoscut " + Numarul(static_cast<short>(element.tip));
        // The floor plan is not looked up, because documentatie.baze lists only the databases
        // besides it.
        if (element.baza != IdBaza::Plan &&
            CautaBazaDupaNumar(model.documentatie, static_cast<int>(element.baza)) == nullptr)
            return cine + " e în baza de date " + Numarul(static_cast<int>(element.baza)) + ", care nu există";
        if (CautaEtajul(model, element.etaj) == nullptr)
            return cine + " e pe etajul " + Numarul(element.etaj) + ", care nu există";
        if (CautaAtributul(model, TipAtribut::Strat, element.strat) == nullptr)
            return cine + " e pe stratul " + Numarul(element.strat) + ", care nu există";
        // Doors and windows stand in a wall; anything else may belong to another element.
        const bool e_tamplarie = element.tip == TipElement::Usa || element.tip == TipElement::Fereastra;
        if (e_tamplarie && element.proprietar.IsNull()) return cine + " e o ușă sau o fereastră fără perete";
        if (!element.proprietar.IsNull()) {
            const Element* proprietar = model.elemente.Gaseste(element.proprietar);
            // An element that names itself as its owner is refused as if the owner were missing.
            if (proprietar == nullptr || proprietar == &element)
                return cine + " ține de elementul " + element.proprietar.InText() + ", care nu există";
            // The owner is known to be there at this point: a door or window without one was
            // turned away above.
            if (e_tamplarie && proprietar->tip != TipElement::Perete)
                return cine + " e o ușă sau o fereastră, dar " + element.proprietar.InText() + " nu e un perete";
        }
        if (!element.nod.IsNull()) {
            const auto& noduri = model.noduri_legate;
            // A plain search through the linked nodes, made only for elements that name one.
            if (std::none_of(noduri.begin(), noduri.end(), [&](const NodLegat& nod) { return nod.guid == element.nod; }))
                return cine + " arată nodul legat " + element.nod.InText() + ", care nu există";
        }
        if (!CampuriBune(element.campuri, kAdancimeCampuriElement))
            return "câmpurile elementului " + element.guid.InText() + " nu sunt un obiect JSON";
    }
    return {};
}

// One default per tool, of a type the file can name, with a bag that is one JSON object.
std::string VerificaImplicitele(const Model& model) {
    // Unlike the model's elements, defaults are identified by their type, so a set of types is
    // enough to find a repeat.
    std::set<TipElement> tipuri;
    for (const Element& element : model.implicite) {
        const std::string cuvant(CuvantulPentru(kTipuriElemente, element.tip));
        if (cuvant.empty()) return "o unealtă are tipul necunoscut " + Numarul(static_cast<short>(element.tip));
        if (!tipuri.insert(element.tip).second) return "unealta `" + cuvant + "` apare de două ori în `implicite`";
        if (!CampuriBune(element.campuri, kAdancimeCampuriElement))
            return "câmpurile uneltei `" + cuvant + "` nu sunt un obiect JSON";
    }
    return {};
}

}  // namespace

std::string Citeaza(const GS::UniString& text) { return "„" + text.InUtf8() + "”"; }

// --- the library -------------------------------------------------------------------------------------------------

std::string VerificaPiesele(const std::vector<PiesaBiblioteca>& piese) {
    for (const PiesaBiblioteca& piesa : piese) {
        const std::string cine = "obiectul de bibliotecă " + Citeaza(piesa.nume);
        if (piesa.id.empty()) return cine + " n-are `id`";
        // The limit counts bytes and not letters: 127 pass and 128 do not, so an id with accented
        // letters reaches it sooner. The parent's id is held to the same limit but may be empty.
        if (piesa.id.size() >= 128 || piesa.parinte.size() >= 128)
            return cine + " are un id mai lung de 127 de octeți";
        if (!platforma::EsteUtf8Valid(piesa.id) || !platforma::EsteUtf8Valid(piesa.parinte))
            return cine + " are un id care nu e UTF-8";
    }
    return {};
}

namespace {

// Library files need only a name; the project's own objects go through VerificaPiesele, which
// stands outside the unnamed namespace so that other code can call it.
std::string VerificaBiblioteca(const Model& model) {
    for (const GS::UniString& fisier : model.biblioteca.fisiere)
        if (fisier.IsEmpty()) return "biblioteca are un fișier fără nume";
    return VerificaPiesele(model.biblioteca.proprii);
}

// Classification systems: names given and not repeated; in each system, every item has an id, not repeated.
std::string VerificaClasificarile(const Model& model) {
    // System names are compared exactly, without folding case, unlike the names of attributes,
    // property groups and favourites.
    std::set<std::u16string> sisteme;
    for (const SistemClasificare& sistem : model.clasificari) {
        if (sistem.nume.IsEmpty()) return "un sistem de clasificare n-are nume";
        if (!sisteme.insert(sistem.nume.Unitati()).second)
            return "sistemul de clasificare " + Citeaza(sistem.nume) + " apare de două ori";
        // Made anew for each system, so two systems may use the same id, while inside one an id
        // may appear once at any level.
        std::set<std::u16string> iduri;
        // A stack of items still to visit replaces recursion, so a deep tree does not use up the
        // call stack. The pointers lead into the model, which does not change during the walk.
        std::vector<const ClasaClasificare*> de_vazut;
        for (const ClasaClasificare& clasa : sistem.clase) de_vazut.push_back(&clasa);
        while (!de_vazut.empty()) {
            const ClasaClasificare* clasa = de_vazut.back();
            de_vazut.pop_back();
            if (clasa->id.IsEmpty()) return "o clasă din sistemul " + Citeaza(sistem.nume) + " n-are id";
            if (!iduri.insert(clasa->id.Unitati()).second)
                return "id-ul " + Citeaza(clasa->id) + " se repetă în sistemul " + Citeaza(sistem.nume);
            for (const ClasaClasificare& copil : clasa->clase) de_vazut.push_back(&copil);
        }
    }
    return {};
}

// The user's property groups as the host keeps them: each with a GUID and a name, no two alike ignoring case; in
// each, its definitions likewise; a list's options only on a choice definition, which has some.
std::string VerificaGrupurileDeProprietati(const Model& model) {
    std::set<std::u16string> grupuri;
    // One set serves groups and definitions alike, so a GUID may not recur anywhere among them.
    std::set<GS::Guid> guiduri;
    for (const GrupProprietati& grup : model.grupuri_proprietati) {
        if (grup.guid.IsNull() || grup.nume.IsEmpty()) return "un grup de proprietăți n-are GUID sau nume";
        if (!grupuri.insert(PliazaLiterele(grup.nume.Unitati())).second || !guiduri.insert(grup.guid).second)
            return "grupul de proprietăți " + Citeaza(grup.nume) + " apare de două ori";
        // Names are gathered per group, so two groups may each have a definition of the same name.
        std::set<std::u16string> definitii;
        for (const DefinitieProprietate& d : grup.definitii) {
            if (d.guid.IsNull() || d.nume.IsEmpty())
                return "o proprietate din grupul " + Citeaza(grup.nume) + " n-are GUID sau nume";
            if (!definitii.insert(PliazaLiterele(d.nume.Unitati())).second || !guiduri.insert(d.guid).second)
                return "proprietatea " + Citeaza(d.nume) + " apare de două ori în grupul " + Citeaza(grup.nume);
            const bool alegere = d.colectie == 3 || d.colectie == 4;
            // The two sides are equal exactly in the wrong cases: a choice without options (true
            // and true) or options on something that is no choice (false and false). A collection
            // of 3 with two options gives true against false and passes.
            if (alegere == d.optiuni.empty())
                return "proprietatea " + Citeaza(d.nume) + (alegere ? " e o listă fără valori" : " are valori fără să fie o listă");
        }
    }
    return {};
}

// Favourites: a name, unique ignoring case across the tools, on an element of a kind the file can name.
std::string VerificaFavoritele(const Model& model) {
    // A single set covers favourites of all element types, so a wall and a door cannot share a
    // favourite's name.
    std::set<std::u16string> nume;
    for (const Favorita& favorita : model.favorite) {
        if (favorita.nume.IsEmpty()) return "o favorită n-are nume";
        if (!nume.insert(PliazaLiterele(favorita.nume.Unitati())).second)
            return "favorita " + Citeaza(favorita.nume) + " apare de două ori";
        if (CuvantulPentru(kTipuriElemente, favorita.element.tip).empty())
            return "favorita " + Citeaza(favorita.nume) + " are tipul necunoscut " +
                   Numarul(static_cast<short>(favorita.element.tip));
        if (!CampuriBune(favorita.element.campuri, kAdancimeCampuriElement))
            return "câmpurile favoritei " + Citeaza(favorita.nume) + " nu sunt un obiect JSON";
    }
    return {};
}

}  // namespace

std::string VerificaModelul(const Model& model) {
    // Called apart from the rest because it takes the documentation and not the model. Running
    // first, it ensures that database numbers are unique before VerificaElementele looks elements
    // up by them.
    if (std::string eroare = VerificaDocumentatia(model.documentatie); !eroare.empty()) return eroare;
    // The order decides which fault is reported when there are several. Storeys, attributes and
    // linked nodes come before the elements that refer to them, so a fault in those lists is named
    // first.
    for (auto verifica : {VerificaEtajele, VerificaAtributele, VerificaNodurile, VerificaElementele, VerificaBiblioteca,
                           VerificaImplicitele, VerificaClasificarile, VerificaGrupurileDeProprietati,
                           VerificaFavoritele}) {
        std::string eroare = verifica(model);
        if (!eroare.empty()) return eroare;
    }
    return {};
}

}  // namespace simulata::format
