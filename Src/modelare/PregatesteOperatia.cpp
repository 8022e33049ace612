/*
 * Validates one operation's JSON and fills the `Operatie` that is run later. Control goes from the
 * general checks to a branch chosen by `tip`, and for existing elements through a read of the
 * element first. The layer and renovation options are handled last, since they depend on the type
 * and extend the sentence the branch wrote. Each step returns "" or the error text, and the first
 * error ends the preparation, possibly with some fields already filled.
 */
#include "modelare/PregatesteOperatia.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "ApelElementeDetalii.hpp"
#include "json/MembriJson.hpp"
#include "model/PlanAprobat.hpp"
#include "modelare/DateleElementului.hpp"
#include "modelare/Editari.hpp"
#include "modelare/Muta.hpp"
#include "modelare/Obiect.hpp"
#include "modelare/OperatiiNedisponibile.hpp"
#include "modelare/Perete.hpp"
#include "modelare/PregatesteElementeNoi.hpp"
#include "modelare/SchimbariProiect.hpp"
#include "modelare/Sterge.hpp"
#include "modelare/TabelOperatii.hpp"
#include "modelare/TexteOperatiei.hpp"
#include "modelare/UsaFereastra.hpp"
#include "setari/OperatiaSetare.hpp"

namespace modelare {

namespace {

// Compares whole names, so "hasura_implicita" does not match "hasura".
bool Intre(std::string_view tip, std::initializer_list<std::string_view> tipuri) {
    return std::find(tipuri.begin(), tipuri.end(), tip) != tipuri.end();
}

// The types that act on an existing element, named by `guid`.
std::string PregatesteElementul(const rapidjson::Value& intrare, Operatie& operatie) {
    const auto membru = intrare.FindMember("guid");
    if (membru == intrare.MemberEnd() || !membru->value.IsString())
        return "operația " + operatie.tip + " cere `guid`-ul elementului";
    const std::string text(membru->value.GetString(), membru->value.GetStringLength());
    // Text that gives the null GUID is refused below without a call to the host.
    operatie.guid.DinText(text);
    API_Element element;
    element.header.guid = operatie.guid;
    if (operatie.guid.IsNull() || api::CitesteElementul(&element) != NoError)
        return "elementul " + text + " nu mai e în model";
    // The story comes from the element itself, not from the JSON, and is set before the branches
    // run.
    operatie.etaj = element.header.floorInd;
    const std::string& tip = operatie.tip;
    if (tip == "sterge") return PregatesteSterge(element, operatie);
    if (tip == "muta") return PregatesteMuta(element, intrare, operatie);
    if (tip == "dimensiuni") return PregatesteDimensiuni(element, intrare, operatie);
    if (Intre(tip, {"hasura", "material", "compozit"})) return PregatesteHasuraMaterialCompozit(element, intrare, operatie);
    if (tip == "clasificare") return PregatesteClasificare(element, intrare, operatie);
    if (tip == "zona") return PregatesteZona(element, intrare, operatie);
    if (tip == "proprietate") return PregatesteProprietate(element, intrare, operatie);
    // The caller's list and the branches above cover the same nine types. A type added to that
    // list needs a branch here too, or it ends in this text.
    return TextOperatieNedisponibila(tip);
}

}  // namespace

// Picks the preparation by `tip`, in order: unknown names are refused, then come the table's
// operations, settings, new elements and project changes, and last the edits of an existing
// element.
std::string PregatesteDupaTip(const rapidjson::Value& intrare, Operatie& operatie) {
    if (!intrare.IsObject()) return "operație fără `tip`";
    const auto membru = intrare.FindMember("tip");
    if (membru == intrare.MemberEnd() || !membru->value.IsString()) return "operație fără `tip`";
    // Stored before anything else is decided, because the preparation functions build their texts
    // from `operatie.tip`.
    operatie.tip.assign(membru->value.GetString(), membru->value.GetStringLength());
    const std::string& tip = operatie.tip;
    if (!EsteTipCunoscut(tip))
        return "operație necunoscută: " + tip +
               " (merg: perete, usa, fereastra, obiect, stalp, scara, placa, incapere, zona, proprietate, muta, "
               "dimensiuni, sterge)";
    if (EsteOperatieDinTabel(tip)) {
        // A table operation's run function takes the JSON as well as the `Schimbare`, so the
        // operation carries both.
        operatie.json_operatie = ScrieJsonInText(intrare);
        const std::string eroare = DescrieOperatieDinTabel(intrare, operatie.schimbare);
        // The sentence and the story are copied up to the operation even when describing failed;
        // the returned error decides whether they count.
        operatie.descriere = operatie.schimbare.descriere;
        operatie.etaj = operatie.schimbare.etaj;
        return eroare;
    }
    if (tip == "setare") {
        operatie.json_setare = ScrieJsonInText(intrare);
        const std::string eroare = setari::PropuneOperatiaSetare(intrare, operatie.setare);
        operatie.descriere = operatie.setare.descriere;
        operatie.etaj = operatie.setare.etaj;
        return eroare;
    }
    if (tip == "perete") return PregatestePerete(intrare, operatie);
    if (tip == "stalp") return PregatesteStalp(intrare, operatie);
    if (tip == "grinda") return PregatesteGrinda(intrare, operatie);
    if (tip == "placa") return PregatestePlaca(intrare, operatie);
    if (tip == "acoperis") return PregatesteAcoperis(intrare, operatie);
    if (tip == "invelitoare") return PregatesteInvelitoare(intrare, operatie);
    if (tip == "scara") return PregatesteScara(intrare, operatie);
    if (tip == "usa" || tip == "fereastra") return PregatesteUsaFereastra(intrare, operatie);
    if (tip == "obiect") return PregatesteObiect(intrare, operatie);
    if (tip == "etaj") return PregatesteEtaj(intrare, operatie);
    if (tip == "etaj_nou") return PregatesteEtajNou(intrare, operatie);
    if (tip == "strat") return PregatesteStrat(intrare, operatie);
    if (tip == "combinatie_straturi") return PregatesteCombinatieStraturi(intrare, operatie);
    if (tip == "unitati") return PregatesteUnitati(intrare, operatie);
    if (tip == "hasura_implicita") return PregatesteHasuraImplicita(intrare, operatie);
    if (tip == "georeferentiere") return PregatesteGeoreferentiere(intrare, operatie);
    if (Intre(tip, {"sterge", "dimensiuni", "hasura", "material", "compozit", "clasificare", "muta", "zona",
                    "proprietate"}))
        return PregatesteElementul(intrare, operatie);
    // Catches a type that passed the name check but has no branch above, as "incapere" has none.
    return TextOperatieNedisponibila(tip);
}

std::string PregatesteOperatia(const rapidjson::Value& intrare, Operatie& operatie) {
    // Must come first: it proves that `intrare` is an object, which the member lookups below
    // require, and it sets the `tip` and the sentence they build on.
    if (std::string eroare = PregatesteDupaTip(intrare, operatie); !eroare.empty()) return eroare;
    // A null member counts as given: the assistant named the option, so it is checked.
    const bool are_strat = intrare.HasMember("strat");
    const bool are_renovare = intrare.HasMember("renovare");
    if (!are_strat && !are_renovare) return {};
    if (std::find(TipuriElementNou.begin(), TipuriElementNou.end(), operatie.tip) == TipuriElementNou.end() &&
        !EsteOperatieDinTabel(operatie.tip))
        return "`strat` și `renovare` merg doar pe elementele noi (perete, pereti, usa, fereastra, incapere, placa...)";
    std::string sufix;
    if (are_strat) {
        const rapidjson::Value& strat = intrare.FindMember("strat")->value;
        // A null `strat` passes the presence test above and is refused here, as it is not a
        // string.
        if (!strat.IsString() || strat.GetStringLength() < 1 || strat.GetStringLength() > 120)
            return "`strat` e numele stratului (cel mult 120 de caractere)";
        operatie.strat.assign(strat.GetString(), strat.GetStringLength());
        // The cast matters where `char` is signed: the bytes of a letter such as "ș" would be
        // negative there and would count as control characters.
        if (std::any_of(operatie.strat.begin(), operatie.strat.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 32; }))
            return "`strat` are caractere de control";
        sufix = "strat „" + operatie.strat + "”";
    }
    if (are_renovare) {
        const std::string renovare = comenzi::CitesteTextOptional(intrare, "renovare");
        static constexpr std::array<std::string_view, 3> kStatute = {"existent", "nou", "demolat"};
        const auto gasit = std::find(kStatute.begin(), kStatute.end(), renovare);
        if (gasit == kStatute.end()) return "`renovare` e existent, nou sau demolat";
        // The stored status is the position in `kStatute` plus one: "existent" gives 1, "nou" 2
        // and "demolat" 3. Reordering the array would change the stored numbers.
        operatie.renovare = static_cast<std::int32_t>(gasit - kStatute.begin()) + 1;
        operatie.are_renovare = true;
        if (!sufix.empty()) sufix += ", ";
        sufix += renovare;
    }
    // At least one option was given, so the brackets are never empty. Layer "Pereți" with "nou"
    // adds " (strat „Pereți”, nou)".
    operatie.descriere += " (" + sufix + ")";
    return {};
}

}  // namespace modelare
