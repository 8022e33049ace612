#include "modelare/motor/PropuneInChat.hpp"

#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "serviciu/Propuneri.hpp"
#include "json/Raspuns.hpp"
#include "citire/ArataElementele.hpp"
#include "citire/Selectia.hpp"
#include "citire/IndexulBibliotecii.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "setari/atribute/IaAtributul.hpp"
#include "json/Utf8DinUniString.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"

namespace modelare {

namespace {

using Alocator = rapidjson::Document::AllocatorType;

// The operations as the user approves them: an operation on "the selection" names the elements selected now,
// so that approving later acts on what the user saw, not on whatever is selected then.
rapidjson::Value OperatiileDeAprobat(const rapidjson::Value& operatii_json, Alocator& alocator) {
    rapidjson::Value operatii(operatii_json, alocator);
    bool citita = false;
    std::vector<API_Guid> selectate;
    for (auto& operatie : operatii.GetArray()) {  // json: a copy, rewritten in place, not read
        comenzi::CitireOperatie citire(operatie);
        if (!citire.EsteAdevarat("selectia")) continue;
        if (!citita) selectate = citire::CitesteSelectia(), citita = true;
        rapidjson::Value guiduri(rapidjson::kArrayType);
        for (const API_Guid& guid : selectate) guiduri.PushBack(rapidjson::Value(guid.InText().c_str(), alocator), alocator);
        // The entries are copied whole, each as it was written: the operation reads them when it is prepared.
        citire.Lista("guiduri", {}, [&](comenzi::CitireOperatie& guid) {
            guiduri.PushBack(rapidjson::Value(guid.Valoare(), alocator), alocator);
        });
        operatie.RemoveMember("selectia");
        operatie.RemoveMember("guiduri");
        operatie.AddMember("guiduri", guiduri, alocator);
    }
    return operatii;
}

// The elements the operations name, to highlight: each operation's target, or the wall of a new opening.
std::vector<API_Guid> ElementeleNumite(const std::vector<Operatie>& operatii) {
    std::vector<API_Guid> guiduri;
    for (const Operatie& operatie : operatii) {
        const API_Guid& guid = operatie.guid.IsNull() ? operatie.perete_gazda : operatie.guid;
        if (!guid.IsNull()) guiduri.push_back(guid);
    }
    return guiduri;
}

// What an operation resolved when it was prepared, by the host's ids where things have them: `cheie` compares two
// preparations (the same targets write the same key, a line each), `parti` tells each target in words.
struct Rezolvare {
    std::string cheie;
    std::vector<std::string> parti;
    // `ce` in words; `id` what names it to the host, compared in its place when given (a story's index may move, and
    // it stays the same story).
    void Adauga(const std::string& ce, const std::string& id) {
        cheie += "\n" + (id.empty() ? ce : id);
        parti.push_back(ce);
    }
    // The targets that differ from what `inainte` (a key) held, in words; all of them when the two do not line up.
    std::string CeDifera(std::string_view inainte) const {
        std::vector<std::string_view> vechi, noi;
        const auto linii = [](std::string_view text, std::vector<std::string_view>& iesire) {
            for (std::size_t la = 0; la <= text.size();) {
                const std::size_t capat = std::min(text.find('\n', la), text.size());
                iesire.push_back(text.substr(la, capat - la));
                la = capat + 1;
            }
        };
        linii(inainte, vechi);
        linii(cheie, noi);
        std::string text;
        for (std::size_t i = 0; i < parti.size(); ++i)
            if (vechi.size() != noi.size() || vechi[i + 1] != noi[i + 1]) text += (text.empty() ? "" : "; ") + parti[i];
        return text;
    }
};

// The project's stories, read once for all the operations.
class Etajele {
public:
    Etajele() : etaje_(setari::EtajeleProiectului(nullptr)) {}
    // The story at `index` now, by its id and name ("etajul 1 „Etaj 1”").
    void Adauga(Rezolvare& r, short index) const {
        for (const setari::EtajCitit& etaj : etaje_)
            if (etaj.index == index) {
                r.Adauga("etajul " + std::to_string(index) + " " + setari::CiteazaNumele(etaj.nume),
                         "etaj " + std::to_string(etaj.id) + " " + etaj.nume);
                return;
            }
        r.Adauga("etajul " + std::to_string(index), "");
    }

private:
    std::vector<setari::EtajCitit> etaje_;
};

// An attribute of the project by its type and index, named as listed, with its GUID.
void AdaugaAtributul(Rezolvare& r, API_AttrTypeID tip, std::int32_t index, const GS::UniString& nume) {
    const std::string text = comenzi::Utf8DinUniString(nume);
    const API_Guid guid = setari::GuidulAtributului(tip, index);
    r.Adauga((tip == API_LayerID ? "stratul " : "atributul ") + std::to_string(index) + " " +
                 setari::CiteazaNumele(text),
             "atribut " + std::to_string(static_cast<int>(tip)) + " " +
                 (guid.IsNull() ? std::to_string(index) : guid.InText()) + " " + text);
}

// What the operation resolved: its type, the story it works on (where it stands now, by id and name), the attribute,
// library part or story it found by name, the attributes and stories a settings section resolved, and the layer of its
// new elements (one the request makes is a target of its own).
Rezolvare CeARezolvat(const Operatie& operatie, const Etajele& etaje) {
    Rezolvare r;
    r.cheie = operatie.tip;
    // A settings operation's story is the one in view; the stories section names its own below.
    if (operatie.tip != "setare") etaje.Adauga(r, operatie.etaj);
    if (operatie.index_atribut != 0 || !operatie.nume_atribut.IsEmpty()) {
        std::string ce = setari::CiteazaNumele(comenzi::Utf8DinUniString(operatie.nume_atribut));
        if (operatie.index_atribut != 0) ce += " (" + std::to_string(operatie.index_atribut) + ")";
        r.Adauga(ce, "");
    }
    // A library part by its main id (a newer revision of it is the same part): a library added since may give
    // another part of that name, even at the same index.
    if (operatie.index_piesa != 0) {
        const std::string id = citire::IdulPrincipal(operatie.id_piesa);
        r.Adauga("piesa de bibliotecă " + std::to_string(operatie.index_piesa) + " " +
                     setari::CiteazaNumele(comenzi::Utf8DinUniString(operatie.nume_atribut)),
                 id.empty() ? "" : "piesa " + id);
    }
    for (const setari::AtributAles& atribut : operatie.setare.atribute)
        AdaugaAtributul(r, atribut.tip, atribut.index, atribut.nume);
    for (const setari::EtajAles* ales : {&operatie.setare.etaj_index, &operatie.setare.etaj_fata_de})
        if (ales->ales) etaje.Adauga(r, ales->index);
    if (operatie.strat_ales.index != 0)
        AdaugaAtributul(r, API_LayerID, operatie.strat_ales.index, operatie.strat_ales.nume);
    else if (!operatie.strat_ales.nume.IsEmpty())
        r.Adauga("un strat nou " + setari::CiteazaNumele(comenzi::Utf8DinUniString(operatie.strat_ales.nume)),
                 "strat nou " + comenzi::Utf8DinUniString(operatie.strat_ales.nume));
    return r;
}

}  // namespace

std::string PropuneInChat(const std::vector<Operatie>& operatii, const rapidjson::Value& operatii_json,
                          const std::string& cererea_omului, const std::string& motiv_plan) {
    rapidjson::Document continut(rapidjson::kObjectType);
    Alocator& alocator = continut.GetAllocator();
    continut.AddMember("operatii", OperatiileDeAprobat(operatii_json, alocator), alocator);
    continut.AddMember("cererea_omului", rapidjson::Value(cererea_omului.data(), static_cast<rapidjson::SizeType>(cererea_omului.size()), alocator), alocator);
    // What the user was shown, to compare with the operations prepared again when they approve.
    rapidjson::Value descrieri(rapidjson::kArrayType);
    // Whole texts, a NUL included: a cut one would not match the same text prepared again.
    for (const Operatie& operatie : operatii)
        descrieri.PushBack(rapidjson::Value(operatie.descriere.data(),
                                            static_cast<rapidjson::SizeType>(operatie.descriere.size()), alocator),
                           alocator);
    continut.AddMember("descrieri", descrieri, alocator);
    // And what each resolved: the same words may name another attribute by then (one renamed, another made under
    // the old name), which approving must not act on.
    rapidjson::Value rezolvate(rapidjson::kArrayType);
    const Etajele etaje;
    for (const Operatie& operatie : operatii) {
        const std::string text = CeARezolvat(operatie, etaje).cheie;
        rezolvate.PushBack(rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), alocator),
                           alocator);
    }
    continut.AddMember("rezolvate", rezolvate, alocator);
    // The files and sources the operations read, by their digests then: what the user approves is what they saw,
    // whatever lies on disk when "da" comes.
    rapidjson::Value amprente(rapidjson::kArrayType);
    for (const Operatie& operatie : operatii)
        amprente.PushBack(rapidjson::Value(operatie.setare.amprenta.c_str(), alocator), alocator);
    continut.AddMember("amprente", amprente, alocator);
    const std::string id = legatura::CreeazaPropunere(kFelPropunere, ScrieJsonInText(continut));

    const std::vector<API_Guid> guiduri = ElementeleNumite(operatii);
    std::int32_t evidentiate = 0;
    if (!guiduri.empty()) {
        try {
            const std::string raspuns = citire::ArataElementele(
                guiduri, "galben_fosforescent", "propunere Kervo: se schimba doar dupa \"da\" in chat");
            legatura::ScrieInJurnal("propunere " + id + ": " + raspuns);
            evidentiate = static_cast<std::int32_t>(guiduri.size());
        } catch (const comenzi::Eroare& eroare) {
            legatura::ScrieInJurnal("propunere " + id + ": evidentierea n-a mers: " + eroare.what());
        }
    }

    comenzi::Raspuns raspuns;
    raspuns.Bool("modificat", false).Text("propunere", id).Intreg("valabila_minute", 10).Intreg("evidentiate", evidentiate);
    if (!motiv_plan.empty()) raspuns.Text("in_afara_planului", motiv_plan);
    raspuns.Lista("schimbari", [&](comenzi::Raspuns& lista) {
        for (const Operatie& operatie : operatii)
            lista.Obiect([&](comenzi::Raspuns& o) { o.Text("tip", operatie.tip).Text("descriere", operatie.descriere); });
    });
    return raspuns.Gata();
}

std::string VerificaPropunerea(const rapidjson::Value& continut, std::vector<Operatie>& operatii) {
    // One text per operation, each the operation's description now; any other form does not match either.
    constexpr std::string_view kNepotrivita =
        "propunerea nu se mai potrivește cu modelul (s-a schimbat de la propunere); propune din nou";
    const comenzi::RegulaListei regula{.lipsa = kNepotrivita, .forma = kNepotrivita, .element = kNepotrivita};
    std::vector<std::string> descrieri, rezolvate, amprente;
    comenzi::CitireOperatie citire(continut);
    citire.Texte("descrieri", descrieri, regula).Texte("rezolvate", rezolvate, regula).Texte("amprente", amprente, regula);
    if (!citire.Refuz().empty() || descrieri.size() != operatii.size() || rezolvate.size() != operatii.size() ||
        amprente.size() != operatii.size())
        return std::string(kNepotrivita);
    for (std::size_t i = 0; i < operatii.size(); ++i)
        if (descrieri[i] != operatii[i].descriere) return std::string(kNepotrivita);
    // The same words may find other targets now: the refusal says what the operation would act on.
    const Etajele etaje;
    for (std::size_t i = 0; i < operatii.size(); ++i)
        if (const Rezolvare acum = CeARezolvat(operatii[i], etaje); rezolvate[i] != acum.cheie)
            return std::string(kNepotrivita) + " (operația " + std::to_string(i + 1) + ": acum " +
                   acum.CeDifera(rezolvate[i]) + ")";
    // Each operation builds what the user approved: a file or source changed since is refused when it runs.
    for (std::size_t i = 0; i < operatii.size(); ++i) operatii[i].setare.amprenta = amprente[i];
    return {};
}

}  // namespace modelare
