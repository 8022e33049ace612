#include <cmath>
#include <initializer_list>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Base64.hpp"
#include "Simulata/FormatProiect/FormatProiectDocumentatie.hpp"
#include "Simulata/FormatProiect/FormatProiectChei.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"

namespace simulata {

namespace {

using namespace format;

// One record of the file (a story, an attribute, an element, ...) as compact JSON on one line, so that the
// file reads and compares one record per line. Remembers the first number that is not finite: JSON has no
// form for it that would load back as the same model.
class Rand {
public:
    Rand(std::string cine, std::string& eroare) : cine_(std::move(cine)), eroare_(eroare) { scriitor_.StartObject(); }

    void Text(const char* cheie, std::string_view text) {
        scriitor_.Key(cheie);
        scriitor_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    void Text(const char* cheie, const GS::UniString& text) { Text(cheie, text.InUtf8()); }

    void Intreg(const char* cheie, long long n) {
        scriitor_.Key(cheie);
        scriitor_.Int64(n);
    }

    void Bool(const char* cheie, bool b) {
        scriitor_.Key(cheie);
        scriitor_.Bool(b);
    }

    void Numar(const char* cheie, double x) {
        scriitor_.Key(cheie);
        ValoareNumerica(cheie, x);
    }

    void Numere(const char* cheie, std::initializer_list<double> numere) {
        scriitor_.Key(cheie);
        scriitor_.StartArray();
        for (const double x : numere) ValoareNumerica(cheie, x);
        scriitor_.EndArray();
    }

    void Numere(const char* cheie, const std::vector<double>& numere) {
        scriitor_.Key(cheie);
        scriitor_.StartArray();
        for (const double x : numere) ValoareNumerica(cheie, x);
        scriitor_.EndArray();
    }

    void Intregi(const char* cheie, const std::vector<long long>& numere) {
        scriitor_.Key(cheie);
        scriitor_.StartArray();
        for (const long long n : numere) scriitor_.Int64(n);
        scriitor_.EndArray();
    }

    void Intregi(const char* cheie, std::initializer_list<long long> numere) {
        scriitor_.Key(cheie);
        scriitor_.StartArray();
        for (const long long n : numere) scriitor_.Int64(n);
        scriitor_.EndArray();
    }

    void Contur(const char* cheie, const std::vector<Punct>& contur) {
        scriitor_.Key(cheie);
        ListaDePuncte(cheie, contur);
    }

    void Goluri(const char* cheie, const std::vector<std::vector<Punct>>& goluri) {
        scriitor_.Key(cheie);
        scriitor_.StartArray();
        for (const auto& gol : goluri) ListaDePuncte(cheie, gol);
        scriitor_.EndArray();
    }

    // An element's "campuri": its kind's typed fields, the common ones, then its bag's members; none when it has
    // none of them.
    void CampuriElement(const Element& element) {
        const DescriptorTip& tip = Descriptorul(element.tip);
        const CampuriComune& comune = element.tipizate.Comune();
        ObiectCampuri(element.campuri, kAdancimeCampuriElement,
                tip.are_campuri(element) || tipuri::AreCampuri(comune), [&](ScriitorCampuri& campuri) {
                    tip.scrie_campuri(element, campuri);
                    tipuri::ScrieCampurile(comune, campuri);
                }, [](std::string_view) { return false; });
    }

    // An attribute's "campuri": its type's typed fields, then its bag's members but those a present field
    // writes (a value the file gave of another type, which the host has set since); none when it has none.
    void CampuriAtribut(const Atribut& atribut) {
        const DescriptorAtribut& tip = *DescriptorulAtributului(atribut.tip);
        ObiectCampuri(atribut.campuri, kAdancimeCampuriAtribut, tip.are_campuri(atribut),
                [&](ScriitorCampuri& campuri) { tip.scrie_campuri(atribut, campuri); },
                [&](std::string_view cheie) { return tip.are_campul(atribut, cheie); });
    }

    // A library part's parameters, in the form of an element's.
    void Parametri(const char* cheie, const Numite<Parametru>& parametri) {
        scriitor_.Key(cheie);
        ScriitorJson scris(scriitor_);
        tipuri::Scrie(scris, parametri);
        if (scris.Nefinit() && eroare_.empty())
            eroare_ = cine_ + " are la `" + *scris.Nefinit() + "` un număr care nu e finit";
    }

    std::string Gata() {
        scriitor_.EndObject();
        return std::string(text_.GetString(), text_.GetSize());
    }

private:
    // The row's "campuri": the typed fields `scrie` writes, then the bag's members but those `scris` says were
    // written; none when there are no typed fields (`tipizate`) and no bag. The bag was checked by the model's
    // rules to be one JSON object within the nesting limit.
    template <typename Scrie, typename Scris>
    void ObiectCampuri(const Campuri& sac_text, unsigned adancime_in_fisier, bool tipizate,
                 Scrie scrie, Scris scris) {
        rapidjson::Document sac;
        std::string ignorat;
        const bool are_sac =
            !sac_text.empty() && ParseazaJson(sac_text, kAdancimeMaxima - adancime_in_fisier, sac, ignorat);
        if (!are_sac && !tipizate) return;
        scriitor_.Key("campuri");
        ScriitorJson campuri(scriitor_);
        tipuri::ScrieObiectul(scriitor_, campuri, are_sac ? &sac : nullptr, scrie, scris);
        if (campuri.Nefinit() && eroare_.empty())
            eroare_ = cine_ + " are la `" + *campuri.Nefinit() + "` un număr care nu e finit";
    }

    void ListaDePuncte(const char* cheie, const std::vector<Punct>& puncte) {
        scriitor_.StartArray();
        for (const Punct& punct : puncte) {
            scriitor_.StartArray();
            ValoareNumerica(cheie, punct.x);
            ValoareNumerica(cheie, punct.y);
            scriitor_.EndArray();
        }
        scriitor_.EndArray();
    }

    void ValoareNumerica(const char* cheie, double x) {
        if (std::isfinite(x)) {
            scriitor_.Double(x);
            return;
        }
        if (eroare_.empty()) eroare_ = cine_ + " are la `" + cheie + "` un număr care nu e finit";
        scriitor_.Null();
    }

    std::string cine_;
    std::string& eroare_;
    rapidjson::StringBuffer text_;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor_{text_};
};

// A list with one record per line, indented under its key.
std::string ListaDeRanduri(const std::vector<std::string>& randuri, const std::string& indent) {
    if (randuri.empty()) return "[]";
    std::string text = "[\n";
    for (std::size_t i = 0; i < randuri.size(); ++i) {
        text += indent + "  " + randuri[i];
        text += i + 1 < randuri.size() ? ",\n" : "\n";
    }
    return text + indent + "]";
}

std::string MembruInText(std::string_view cheie, const std::string& valoare, const std::string& indent) {
    return indent + "\"" + std::string(cheie) + "\": " + valoare;
}

std::string Info(const CampInfoProiect& camp, std::string& eroare) {
    Rand rand("Project Info", eroare);
    rand.Text("eticheta", camp.eticheta);
    rand.Text("cheie", camp.cheie);
    rand.Text("valoare", camp.valoare);
    if (camp.propriu) rand.Bool("propriu", true);
    return rand.Gata();
}

std::string LocatiaInText(const Locatie& locatie, std::string& eroare) {
    Rand rand("locația proiectului", eroare);
    rand.Numar("latitudine", locatie.latitudine);
    rand.Numar("longitudine", locatie.longitudine);
    rand.Numar("altitudine_m", locatie.altitudine);
    rand.Numar("nord_rad", locatie.nord);
    rand.Intreg("fus_orar_minute", locatie.fus_orar);
    rand.Bool("ora_de_vara", locatie.ora_de_vara);
    rand.Intregi("soare", {locatie.an, locatie.luna, locatie.zi, locatie.ora, locatie.minut, locatie.secunda});
    return rand.Gata();
}

std::string GeoreferintaInText(const Georeferinta& geo, std::string& eroare) {
    Rand rand("georeferința proiectului", eroare);
    rand.Text("sistem", geo.sistem);
    rand.Text("descriere", geo.descriere);
    rand.Text("datum", geo.datum);
    rand.Text("datum_vertical", geo.datum_vertical);
    rand.Text("proiectie", geo.proiectie);
    rand.Text("zona", geo.zona);
    rand.Numere("punct_model", {geo.x, geo.y, geo.z});
    rand.Numere("punct_real", {geo.est, geo.nord, geo.cota});
    rand.Numere("axa_x", {geo.abscisa_axei_x, geo.ordonata_axei_x});
    rand.Numar("scara", geo.scara);
    return rand.Gata();
}

std::string EtajInText(const Etaj& etaj, std::string& eroare) {
    Rand rand("etajul " + std::to_string(etaj.index), eroare);
    rand.Intreg("index", etaj.index);
    if (etaj.id != 0) rand.Intreg("id", etaj.id);
    rand.Text("nume", etaj.nume);
    rand.Numar("nivel_m", etaj.nivel);
    if (etaj.inaltime != 0.0) rand.Numar("inaltime_m", etaj.inaltime);
    // Written only when set, so a project that never set it keeps its bytes.
    if (etaj.linia_in_sectiuni) rand.Bool("linia_in_sectiuni", true);
    return rand.Gata();
}

std::string AtributInText(const Atribut& atribut, std::string& eroare) {
    Rand rand("atributul " + Citeaza(atribut.nume), eroare);
    rand.Intreg("index", atribut.index);
    if (!atribut.guid.IsNull()) rand.Text("guid", atribut.guid.InText());
    rand.Text("nume", atribut.nume);
    if (atribut.flaguri.biti != 0) rand.Intreg("flaguri", atribut.flaguri.biti);
    rand.CampuriAtribut(atribut);
    return rand.Gata();
}

// The header always; every other member only when it differs from its default. A tool's default
// (`unealta`) is written without its identity, story, database and owner.
std::string ElementInText(const Element& element, std::string& eroare, bool unealta = false) {
    static const Element kImplicit{};
    Rand rand(unealta ? "unealta " + std::string(CuvantulPentru(kTipuriElemente, element.tip))
                      : "elementul " + element.guid.InText(),
              eroare);
    rand.Text("tip", CuvantulPentru(kTipuriElemente, element.tip));
    if (!unealta) {
        rand.Text("guid", element.guid.InText());
        if (element.baza != kImplicit.baza) rand.Intreg("baza", static_cast<int>(element.baza));
        rand.Intreg("etaj", element.etaj);
    }
    rand.Intreg("strat", element.strat);
    if (element.renovare != kImplicit.renovare) rand.Text("renovare", CuvantulPentru(kRenovari, element.renovare));
    if (!unealta && !element.proprietar.IsNull()) rand.Text("proprietar", element.proprietar.InText());
    if (!unealta && !element.nod.IsNull()) rand.Text("nod", element.nod.InText());
    if (element.legatura_sus != kImplicit.legatura_sus) rand.Intreg("legatura_sus", element.legatura_sus);
    for (const auto& [cheie, camp] : kTexteElement)
        if (element.*camp != kImplicit.*camp) rand.Text(cheie, element.*camp);
    // The two ends of a line go together, so that a line from the origin still shows both.
    const bool are_linie = element.inceput != kImplicit.inceput || element.capat != kImplicit.capat;
    for (const auto& [cheie, camp] : kPuncteElement) {
        const bool din_linie = camp == &Element::inceput || camp == &Element::capat;
        if (din_linie ? are_linie : element.*camp != kImplicit.*camp)
            rand.Numere(cheie, {(element.*camp).x, (element.*camp).y});
    }
    if (!element.contur.empty()) rand.Contur("contur", element.contur);
    if (!element.goluri.empty()) rand.Goluri("goluri", element.goluri);
    for (const auto& [cheie, camp] : kNumereElement)
        if (!(element.*camp == kImplicit.*camp)) rand.Numar(cheie, element.*camp);
    if (element.structura != kImplicit.structura)
        rand.Text("structura", CuvantulPentru(kStructuri, element.structura));
    for (const auto& [cheie, camp] : kIntregiElement)
        if (element.*camp != kImplicit.*camp) rand.Intreg(cheie, element.*camp);
    rand.CampuriElement(element);
    // Teamwork: the element the user reserved.
    if (!unealta && element.rezervat) rand.Bool("rezervat", true);
    return rand.Gata();
}

// A favourite on one line: its name, then its element written as a tool's default.
std::string FavoritaInText(const Favorita& favorita, std::string& eroare) {
    rapidjson::StringBuffer nume;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(nume);
    const std::string utf8 = favorita.nume.InUtf8();
    scriitor.String(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()));
    return "{\"nume\":" + std::string(nume.GetString(), nume.GetSize()) +
           ",\"element\":" + ElementInText(favorita.element, eroare, true) + "}";
}

// An add-on object: its GUID, its add-on's identifier pair, its name, its bytes in Base64 and who holds it.
std::string ObiectAddOnInText(const ObiectAddOn& obiect) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    const std::string guid = obiect.guid.InText(), nume = obiect.nume.InUtf8();
    const std::string continut = InBase64(
        {reinterpret_cast<const unsigned char*>(obiect.continut.data()), obiect.continut.size()});
    scriitor.StartObject();
    scriitor.Key("guid");
    scriitor.String(guid.data(), static_cast<rapidjson::SizeType>(guid.size()));
    scriitor.Key("dezvoltator");
    scriitor.Uint(obiect.dezvoltator);
    scriitor.Key("local");
    scriitor.Uint(obiect.local);
    scriitor.Key("nume");
    scriitor.String(nume.data(), static_cast<rapidjson::SizeType>(nume.size()));
    scriitor.Key("continut");
    scriitor.String(continut.data(), static_cast<rapidjson::SizeType>(continut.size()));
    if (obiect.rezervat) {
        scriitor.Key("rezervat");
        scriitor.Bool(true);
    }
    if (!obiect.rezervat_de.IsEmpty()) {
        const std::string membru = obiect.rezervat_de.InUtf8();
        scriitor.Key("rezervat_de");
        scriitor.String(membru.data(), static_cast<rapidjson::SizeType>(membru.size()));
    }
    scriitor.EndObject();
    return std::string(text.GetString(), text.GetSize());
}

}  // namespace

namespace {

// The "campuri" object a row holds alone: {"campuri":{...}}, or {} for none.
std::string CampurileRandului(const std::string& text) {
    constexpr std::string_view kInceput = "{\"campuri\":";
    return text.size() > kInceput.size() ? text.substr(kInceput.size(), text.size() - kInceput.size() - 1) : "";
}

}  // namespace

std::string ScrieCampurileElementului(const Element& element) {
    std::string eroare;
    Rand rand("", eroare);
    rand.CampuriElement(element);
    return CampurileRandului(rand.Gata());
}

std::string ScrieCampurileAtributului(const Atribut& atribut) {
    std::string eroare;
    Rand rand("", eroare);
    rand.CampuriAtribut(atribut);
    return CampurileRandului(rand.Gata());
}

namespace {

std::string NodInText(const NodLegat& nod, std::string& eroare) {
    Rand rand("nodul " + nod.guid.InText(), eroare);
    rand.Text("guid", nod.guid.InText());
    rand.Text("sursa", nod.sursa);
    rand.Text("nume", nod.nume);
    return rand.Gata();
}

// One classification system on one line, its tree nested in it. Texts only: nothing can be not finite.
void ClaseleInJson(const std::vector<ClasaClasificare>& clase, rapidjson::Writer<rapidjson::StringBuffer>& scriitor) {
    scriitor.StartArray();
    for (const ClasaClasificare& clasa : clase) {
        scriitor.StartObject();
        for (const auto& [cheie, text] : {std::pair("id", &clasa.id), std::pair("nume", &clasa.nume),
                                          std::pair("descriere", &clasa.descriere)}) {
            if (text->IsEmpty() && text != &clasa.id) continue;
            const std::string utf8 = text->InUtf8();
            scriitor.Key(cheie);
            scriitor.String(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()));
        }
        if (!clasa.clase.empty()) {
            scriitor.Key("clase");
            ClaseleInJson(clasa.clase, scriitor);
        }
        scriitor.EndObject();
    }
    scriitor.EndArray();
}

std::string SistemInText(const SistemClasificare& sistem) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    scriitor.StartObject();
    const std::string nume = sistem.nume.InUtf8();
    scriitor.Key("nume");
    scriitor.String(nume.data(), static_cast<rapidjson::SizeType>(nume.size()));
    if (!sistem.versiune.IsEmpty()) {
        const std::string versiune = sistem.versiune.InUtf8();
        scriitor.Key("versiune");
        scriitor.String(versiune.data(), static_cast<rapidjson::SizeType>(versiune.size()));
    }
    scriitor.Key("clase");
    ClaseleInJson(sistem.clase, scriitor);
    scriitor.EndObject();
    return std::string(text.GetString(), text.GetSize());
}

// One of the user's property groups on one line, its definitions in it; a default that is not finite names its
// key in `eroare`.
std::string GrupInText(const GrupProprietati& grup, std::string& eroare) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> json(text);
    ScriitorJson s(json);
    const auto text_nevid = [&](std::string_view cheie, const GS::UniString& valoare) {
        if (valoare.IsEmpty()) return;
        s.Cheie(cheie);
        s.Text(valoare.InUtf8());
    };
    s.IncepeObiect();
    s.Cheie("guid");
    s.Text(grup.guid.InText());
    text_nevid("nume", grup.nume);
    text_nevid("descriere", grup.descriere);
    if (!grup.definitii.empty()) {
        s.Cheie("definitii");
        s.IncepeLista();
        for (const DefinitieProprietate& d : grup.definitii) {
            s.IncepeObiect();
            s.Cheie("guid");
            s.Text(d.guid.InText());
            text_nevid("nume", d.nume);
            text_nevid("descriere", d.descriere);
            s.Cheie("tip");
            s.Intreg(d.tip);
            s.Cheie("colectie");
            s.Intreg(d.colectie);
            s.Cheie("masura");
            s.Intreg(d.masura);
            if (!d.editabila) {
                s.Cheie("editabila");
                s.Bool(false);
            }
            if (d.implicita) {
                s.Cheie("implicita");
                tipuri::Scrie(s, *d.implicita);
            }
            if (!d.optiuni.empty()) {
                s.Cheie("optiuni");
                s.IncepeLista();
                for (const OptiuneProprietate& o : d.optiuni) {
                    s.IncepeObiect();
                    s.Cheie("cheie");
                    s.Text(o.cheie.InText());
                    s.Cheie("text");
                    s.Text(o.text.InUtf8());
                    s.TerminaObiect();
                }
                s.TerminaLista();
            }
            if (!d.disponibila.empty()) {
                s.Cheie("disponibila");
                s.IncepeLista();
                for (const GS::Guid& clasa : d.disponibila) s.Text(clasa.InText());
                s.TerminaLista();
            }
            s.TerminaObiect();
        }
        s.TerminaLista();
    }
    s.TerminaObiect();
    if (eroare.empty() && s.Nefinit())
        eroare = "grupul de proprietăți " + Citeaza(grup.nume) + " are la `" + *s.Nefinit() + "` un număr care nu e finit";
    return std::string(text.GetString(), text.GetSize());
}

std::string AtributeleInText(const std::vector<Atribut>& atribute, std::string& eroare) {
    std::vector<std::string> grupuri;
    for (const auto& [tip, cuvant] : kTipuriAtribute) {
        std::vector<std::string> randuri;
        for (const Atribut& atribut : atribute)
            if (atribut.tip == tip) randuri.push_back(AtributInText(atribut, eroare));
        if (!randuri.empty()) grupuri.push_back(MembruInText(cuvant, ListaDeRanduri(randuri, "    "), "    "));
    }
    if (grupuri.empty()) return "{}";
    std::string text = "{\n";
    for (std::size_t i = 0; i < grupuri.size(); ++i) text += grupuri[i] + (i + 1 < grupuri.size() ? ",\n" : "\n");
    return text + "  }";
}

// --- the working units and the library ------------------------------------------------------------------------

// One preference as its member.
void ScriePreferinta(Rand& rand, const char* cheie, int n) { rand.Intreg(cheie, n); }
void ScriePreferinta(Rand& rand, const char* cheie, short n) { rand.Intreg(cheie, n); }
void ScriePreferinta(Rand& rand, const char* cheie, Procent procent) { rand.Intreg(cheie, procent.valoare); }
void ScriePreferinta(Rand& rand, const char* cheie, bool b) { rand.Bool(cheie, b); }
void ScriePreferinta(Rand& rand, const char* cheie, double x) { rand.Numar(cheie, x); }
void ScriePreferinta(Rand& rand, const char* cheie, const GS::UniString& text) { rand.Text(cheie, text); }
void ScriePreferinta(Rand& rand, const char* cheie, const UnitatiCote& cote) {
    std::vector<long long> numere;
    for (const UnitateCote& c : cote) {
        numere.push_back(c.unitate);
        numere.push_back(c.zecimale);
    }
    rand.Intregi(cheie, numere);
}
// The zone reductions as two lists of one length: their heights and their percentages.
void ScriePreferinta(Rand& rand, const char*, const std::vector<ReducereZona>& reduceri) {
    std::vector<double> sub;
    std::vector<long long> procente;
    for (const ReducereZona& reducere : reduceri) {
        sub.push_back(reducere.sub_m);
        procente.push_back(reducere.procent);
    }
    rand.Numere("reduceri_sub_m", sub);
    rand.Intregi("reduceri_procent", procente);
}

// The working units' first four always; the rest only where the project has its own, so that older files stay as
// they were.
std::string PreferinteleInText(const Preferinte& preferinte, std::string& eroare) {
    Rand rand("preferințele proiectului", eroare);
    Preferinte::Fiecare(preferinte, [&](const char* cheie, const auto& camp, const auto& implicit, bool mereu) {
        if (mereu || !(camp == implicit)) ScriePreferinta(rand, cheie, camp);
    });
    return rand.Gata();
}

std::string PiesaInText(const PiesaBiblioteca& piesa, std::string& eroare) {
    static const PiesaBiblioteca kImplicita{};
    Rand rand("obiectul de bibliotecă " + Citeaza(piesa.nume), eroare);
    rand.Intreg("tip", piesa.tip);
    rand.Text("nume", piesa.nume);
    rand.Text("id", piesa.id);
    if (!piesa.parinte.empty()) rand.Text("parinte", piesa.parinte);
    if (piesa.fara_definitie) rand.Bool("fara_definitie", true);
    if (piesa.sablon) rand.Bool("sablon", true);
    if (!piesa.plasabil) rand.Bool("plasabil", false);
    if (!piesa.cale.IsEmpty()) rand.Text("cale", piesa.cale);
    if (!(piesa.a == kImplicita.a)) rand.Numar("a_m", piesa.a);
    if (!(piesa.b == kImplicita.b)) rand.Numar("b_m", piesa.b);
    if (!(piesa.origine_x == kImplicita.origine_x)) rand.Numar("origine_x_m", piesa.origine_x);
    if (!(piesa.origine_y == kImplicita.origine_y)) rand.Numar("origine_y_m", piesa.origine_y);
    if (!piesa.parametri.empty()) rand.Parametri("parametri", piesa.parametri);
    return rand.Gata();
}

// The files the project loads and its own parts; what the files held is theirs, not the project's.
std::string BibliotecaInText(const Biblioteca& biblioteca, std::string& eroare) {
    std::vector<std::string> membri;
    if (!biblioteca.fisiere.empty()) {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
        scriitor.StartArray();
        for (const GS::UniString& fisier : biblioteca.fisiere) scriitor.String(fisier.InUtf8());
        scriitor.EndArray();
        membri.push_back(MembruInText("fisiere", std::string(text.GetString(), text.GetSize()), "    "));
    }
    std::vector<std::string> piese;
    for (const PiesaBiblioteca& piesa : biblioteca.proprii) piese.push_back(PiesaInText(piesa, eroare));
    if (!piese.empty()) membri.push_back(MembruInText("obiecte", ListaDeRanduri(piese, "    "), "    "));
    std::string text = "{\n";
    for (std::size_t i = 0; i < membri.size(); ++i) text += membri[i] + (i + 1 < membri.size() ? ",\n" : "\n");
    return text + "  }";
}

}  // namespace

bool ScrieProiectul(const Model& model, std::string& text, std::string& eroare) {
    if (std::string regula = VerificaModelul(model); !regula.empty()) {
        eroare = "proiectul nu se poate salva: " + regula;
        return false;
    }
    std::string nefinit;
    std::vector<std::string> info, etaje, elemente, noduri;
    for (const CampInfoProiect& camp : model.proiect.info) info.push_back(Info(camp, nefinit));
    for (const Etaj& etaj : model.etaje) etaje.push_back(EtajInText(etaj, nefinit));
    elemente.reserve(model.elemente.Numar());
    for (const Element& element : model.elemente) elemente.push_back(ElementInText(element, nefinit));
    for (const NodLegat& nod : model.noduri_legate) noduri.push_back(NodInText(nod, nefinit));

    std::vector<std::string> membri = {
        MembruInText("format", "\"" + std::string(kFormat) + "\"", "  "),
        MembruInText("versiune", std::to_string(kVersiune), "  "),
        MembruInText("info_proiect", ListaDeRanduri(info, "  "), "  "),
        MembruInText("locatie", LocatiaInText(model.proiect.locatie, nefinit), "  "),
        MembruInText("georeferinta", GeoreferintaInText(model.proiect.georeferinta, nefinit), "  "),
        MembruInText("etaje", ListaDeRanduri(etaje, "  "), "  "),
        MembruInText("etaj_curent", std::to_string(model.etaj_curent), "  "),
        MembruInText("atribute", AtributeleInText(model.atribute, nefinit), "  "),
        MembruInText("elemente", ListaDeRanduri(elemente, "  "), "  "),
    };
    // Hotlink nodes only when there are some, so that the files of projects without modules stay as they were.
    if (!noduri.empty()) membri.push_back(MembruInText("noduri_legate", ListaDeRanduri(noduri, "  "), "  "));
    // The documentation only when there is some, likewise.
    if (model.documentatie != Documentatie{})
        membri.push_back(MembruInText("documentatie", DocumentatiaInText(model.documentatie, "  "), "  "));
    // The working units and the library, only when the project has its own, for the same reason.
    if (!(model.preferinte == Preferinte{}))
        membri.push_back(MembruInText("preferinte", PreferinteleInText(model.preferinte, nefinit), "  "));
    if (!model.biblioteca.fisiere.empty() || !model.biblioteca.proprii.empty())
        membri.push_back(MembruInText("biblioteca", BibliotecaInText(model.biblioteca, nefinit), "  "));
    // The tools' defaults, only when the project has its own.
    if (!model.implicite.empty()) {
        std::vector<std::string> implicite;
        for (const Element& element : model.implicite) implicite.push_back(ElementInText(element, nefinit, true));
        membri.push_back(MembruInText("implicite", ListaDeRanduri(implicite, "  "), "  "));
    }
    // The favourites, only when the project has some.
    if (!model.favorite.empty()) {
        std::vector<std::string> favorite;
        for (const Favorita& favorita : model.favorite) favorite.push_back(FavoritaInText(favorita, nefinit));
        membri.push_back(MembruInText("favorite", ListaDeRanduri(favorite, "  "), "  "));
    }
    // The classification systems, only when the project has some.
    if (!model.clasificari.empty()) {
        std::vector<std::string> sisteme;
        for (const SistemClasificare& sistem : model.clasificari) sisteme.push_back(SistemInText(sistem));
        membri.push_back(MembruInText("clasificari", ListaDeRanduri(sisteme, "  "), "  "));
    }
    // The user's own property groups, only when the project has some.
    if (!model.grupuri_proprietati.empty()) {
        std::vector<std::string> grupuri;
        for (const GrupProprietati& grup : model.grupuri_proprietati) grupuri.push_back(GrupInText(grup, eroare));
        membri.push_back(MembruInText("grupuri_proprietati", ListaDeRanduri(grupuri, "  "), "  "));
    }
    // The IFC translators, only when the project has some.
    if (!model.traducatori_ifc.empty()) {
        rapidjson::StringBuffer lista;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(lista);
        scriitor.StartArray();
        for (const GS::UniString& nume : model.traducatori_ifc) scriitor.String(nume.InUtf8());
        scriitor.EndArray();
        membri.push_back(MembruInText("traducatori_ifc", std::string(lista.GetString(), lista.GetSize()), "  "));
    }
    // The add-on objects, only when the project has some.
    if (!model.obiecte_addon.empty()) {
        std::vector<std::string> obiecte;
        for (const ObiectAddOn& obiect : model.obiecte_addon) obiecte.push_back(ObiectAddOnInText(obiect));
        membri.push_back(MembruInText("obiecte_addon", ListaDeRanduri(obiecte, "  "), "  "));
    }
    // A Teamwork project says so; others stay as they were.
    if (model.proiect.teamwork) membri.push_back(MembruInText("teamwork", "true", "  "));
    // An archive or a template says what it is, a file of another version which one; projects of this
    // version stay as they were.
    if (model.proiect.fel != FelFisierProiect::Proiect)
        membri.push_back(MembruInText("fel", "\"" + std::string(CuvantulPentru(kFeluriFisier, model.proiect.fel)) + "\"", "  "));
    if (model.proiect.versiune_archicad != kVersiuneaGazdei)
        membri.push_back(MembruInText("archicad", std::to_string(model.proiect.versiune_archicad), "  "));
    if (!nefinit.empty()) {
        eroare = "proiectul nu se poate salva: " + nefinit;
        return false;
    }
    text = "{\n";
    for (std::size_t i = 0; i < membri.size(); ++i) text += membri[i] + (i + 1 < membri.size() ? ",\n" : "\n");
    text += "}\n";
    return true;
}

}  // namespace simulata
