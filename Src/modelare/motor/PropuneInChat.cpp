#include "modelare/motor/PropuneInChat.hpp"

#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "serviciu/Propuneri.hpp"
#include "json/Raspuns.hpp"
#include "citire/ArataElementele.hpp"
#include "citire/Selectia.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"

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

// What the operation resolved when it was prepared: its type, and the attribute, library part or story it found, by
// index and by name as listed. Two preparations that resolve the same write the same text.
std::string CeARezolvat(const Operatie& operatie) {
    return operatie.tip + "\n" + std::to_string(operatie.index_atribut) + "\n" + operatie.nume_atribut.InUtf8();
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
    for (const Operatie& operatie : operatii) {
        const std::string text = CeARezolvat(operatie);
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
        if (descrieri[i] != operatii[i].descriere || rezolvate[i] != CeARezolvat(operatii[i]))
            return std::string(kNepotrivita);
    // Each operation builds what the user approved: a file or source changed since is refused when it runs.
    for (std::size_t i = 0; i < operatii.size(); ++i) operatii[i].setare.amprenta = amprente[i];
    return {};
}

}  // namespace modelare
