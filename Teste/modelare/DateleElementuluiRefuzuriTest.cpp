// The data edits refused: by the host while the batch runs (a locked layer, the k-th call failing), while
// preparing (a read refused), and the stand-in host's own rules for the two writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Api/ApelClasificari.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelPasi.hpp"
#include "Modifica.hpp"
#include "Comun/Gazda/Campuri.hpp"
#include "Comun/Gazda/Casa.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"

namespace {

using teste::Cerere;
using teste::Json;
namespace casa = teste::casa;


// Each constant holds one ready-made operation that passes preparation on the unaltered house, so
// a failure in the tests below comes from the code or memory shortage they impose. The
// classification and the property go to the same wall.
const std::string kClasa = teste::OperatiaPe("clasificare", casa::kPereteParterN, R"("clasa":"pe-int")");
const std::string kZona = teste::OperatiaPe("zona", casa::kZonaLiving, R"("numar":"009")");
const std::string kProprietate = teste::OperatiaPe("proprietate", casa::kPereteParterN, R"("proprietate":"Portant","valoare":false)");

// The house with the wall's properties and classifications replaced by `campuri`, on the element `guid`.
void CuCampuri(teste::Casa& c, const std::string& guid, const std::string& campuri) {
    // Works on a copy of the model. The host sees nothing of the change until the copy is opened
    // at the end.
    simulata::Model model = c.gazda.Modelul();
    API_Guid g;
    g.DinText(guid);
    const simulata::Element* element = model.elemente.Gaseste(g);
    // A fatal assertion returns only from this helper, so the calling test would go on with the
    // house unaltered.
    ASSERT_NE(element, nullptr);
    // Copied by value because `element` points into the collection from which the original is
    // removed below. The copy keeps its guid, so later requests still find it.
    simulata::Element schimbat = *element;
    teste::PuneCampurile(schimbat, campuri);
    model.elemente.Sterge(g);
    model.elemente.Adauga(schimbat);
    // Opening replaces the host's whole model, so a test that compares models must take its
    // `inainte` after this call.
    c.gazda.DeschideModelul(model);
}

// The host refuses the k-th call of the batch: the operation's line, and the model as it was. A refusal while
// preparing ends the request with the type's sentence; one of the value's text only leaves the old text out.
TEST(DateleElementuluiRefuzuri, ApelulAlKleaRefuzat) {
    // The shape of `raspuns` picks the check: a text starting with "eroare: " is the whole reply,
    // an empty one means the operation succeeds, and any other is the single line expected in
    // `erori`.
    const struct {
        api::IdOperatie operatie;
        // Counted from 1 among the calls of `operatie` alone, so 2 on the zone row lets the first
        // read pass and fails the second.
        int al_catelea;
        std::string intrare;
        std::string raspuns;  // the reply's line of errors, or the whole reply ("eroare: ...")
    } cazuri[] = {
        {api::IdOperatie::ClasificaElementul, 1, kClasa, "operatia 1: cod -2130313211"},
        {api::IdOperatie::SchimbaElementul, 1, kZona, "operatia 1: cod -2130313211"},
        // The zone read again when the batch runs (the first read is the preparation's).
        {api::IdOperatie::CitesteElementul, 2, kZona, "operatia 1: cod -2130313211"},
        {api::IdOperatie::ScrieProprietatea, 1, kProprietate, "operatia 1: cod -2130313211"},
        {api::IdOperatie::SistemeleClasificarii, 1, kClasa,
         "eroare: operatia 1: clasa „pe-int” nu e în sistemele de clasificare ale proiectului; nu s-a modificat nimic"},
        {api::IdOperatie::DefinitiileProprietatilor, 1, kProprietate,
         "eroare: operatia 1: proprietățile elementului nu se pot citi; nu s-a modificat nimic"},
        {api::IdOperatie::ValorileProprietatilor, 1, kProprietate,
         "eroare: operatia 1: valoarea proprietății nu se poate citi; nu s-a modificat nimic"},
        {api::IdOperatie::ValoareaCaText, 1, kProprietate, ""},
    };
    // A fresh house for each row, so neither an imposed code nor a change made by one row reaches
    // the next.
    for (const auto& caz : cazuri) {
        teste::CasaDeModificat c;
        const simulata::Model inainte = c.gazda.Modelul();
        c.gazda.ImpuneCodul(caz.operatie, caz.al_catelea, api::kRefuzat);
        // Set for every row, though the rows refused in preparation end before the batch; the
        // tests that expect only such a refusal do without it.
        c.Raspunde(true);
        const std::string raspuns = c.Modifica(Cerere(caz.intrare));
        // The enum's value is used as the index, so this label is right only while `kOperatii`
        // keeps the order of the enum.
        const std::string& nume = api::kOperatii[static_cast<std::size_t>(caz.operatie)].nume;
        // `rfind` with position 0 looks only at the start of the text, which makes it a prefix
        // test. Such a reply is plain text, so it is compared whole and never parsed as JSON.
        if (caz.raspuns.rfind("eroare: ", 0) == 0) {
            EXPECT_EQ(raspuns, caz.raspuns) << nume;
            EXPECT_EQ(c.gazda.Modelul(), inainte) << nume;
            continue;
        }
        const rapidjson::Document r = Json(raspuns);
        // Looking up a member needs an object. A plain error text stops the test here, with the
        // reply printed, and the remaining rows are not run.
        ASSERT_TRUE(r.IsObject()) << raspuns;
        // Only the old text is lost: the description shows „” where it would stand, while the new
        // value false still appears as „nu”. The model does change here, so it is not compared
        // with `inainte`.
        if (caz.raspuns.empty()) {
            EXPECT_EQ(r["erori"].Size(), 0u) << nume;
            EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "Portant: „” → „nu” (72A5008C…)");
            continue;
        }
        ASSERT_EQ(r["erori"].Size(), 1u) << raspuns;
        EXPECT_EQ(r["erori"][0].GetString(), caz.raspuns) << nume;
        // The batch had already begun for these rows, so this also shows that a failed operation
        // leaves no partial write.
        EXPECT_EQ(c.gazda.Modelul(), inainte) << nume;
    }
}

// Memory short when the host lists the element's definitions: nothing is left allocated and nothing changes.
TEST(DateleElementuluiRefuzuri, FaraMemoriePentruDefinitii) {
    teste::CasaDeModificat c;
    const simulata::Model inainte = c.gazda.Modelul();
    // Armed only once the house is open, so that the allocation to fail belongs to the request.
    // The reply is the same sentence as for a refused definitions call; memory is not named in it.
    c.gazda.EsueazaAlocarea(1);
    EXPECT_EQ(c.Modifica(Cerere(kProprietate)),
              "eroare: operatia 1: proprietățile elementului nu se pot citi; nu s-a modificat nimic");
    c.gazda.EsueazaAlocarea(0);
    EXPECT_EQ(c.gazda.Modelul(), inainte);
}

// An element on a locked layer: each write is refused with the layer's sentence, and the batch goes on.
TEST(DateleElementuluiRefuzuri, StratBlocat) {
    teste::CasaDeModificat c;
    // The polyline is given the property first, otherwise the second operation would end in
    // preparation for want of a definition and never meet the locked layer.
    CuCampuri(c, casa::kPolilinie, R"({"proprietati":[{"nume":"Notă","valoare":"a"}]})");
    const simulata::Model inainte = c.gazda.Modelul();
    c.Raspunde(true);
    // Both operations travel in one request; two errors in the reply prove that the first refusal
    // did not stop the second.
    const rapidjson::Document r = c.ModificaJson(
        Cerere(teste::OperatiaPe("clasificare", casa::kPolilinie, R"("clasa":"PE")") + "," +
               teste::OperatiaPe("proprietate", casa::kPolilinie, R"("proprietate":"Notă","valoare":"b")")));
    ASSERT_EQ(r["erori"].Size(), 2u);
    // Operations are numbered from 1 and the array from 0, so `erori[1]` must begin with "operatia
    // 2: ". Only the beginning is compared; the rest of the sentence is left free.
    for (rapidjson::SizeType i = 0; i < 2; ++i)
        EXPECT_EQ(std::string(r["erori"][i].GetString()).rfind("operatia " + std::to_string(i + 1) + ": elementul e pe un strat BLOCAT", 0), 0u)
            << r["erori"][i].GetString();
    EXPECT_EQ(c.gazda.Modelul(), inainte);
}

// Two definitions of one name in two groups: the first in the host's order is written. A kind the engine does
// not write is refused.
TEST(DateleElementuluiRefuzuri, DouaDefinitiiCuAcelasiNume) {
    teste::CasaDeModificat c;
    // The two names differ only in case and the request asks for "COD", which equals neither, so
    // the test covers both the search that ignores case and the choice between two matches.
    CuCampuri(c, casa::kPereteParterN,
              R"({"proprietati":[{"nume":"Cod","grup":"A","valoare":"a"},{"nume":"cod","grup":"B","valoare":"b"},)"
              R"({"nume":"Variantă","tip":"guid","valoare":"86612C3B-D9CE-5ACF-B116-917C50E07AC9"}]})");
    // This kind is refused in preparation, before any write, which is why the whole request ends
    // with one sentence.
    EXPECT_EQ(c.Modifica(Cerere(teste::OperatiaPe("proprietate", casa::kPereteParterN, R"("proprietate":"variantă","valoare":"x")"))),
              "eroare: operatia 1: tipul proprietății nu e suportat; nu s-a modificat nimic");
    c.Raspunde(true);
    const rapidjson::Document r =
        c.ModificaJson(Cerere(teste::OperatiaPe("proprietate", casa::kPereteParterN, R"("proprietate":"COD","valoare":"x")")));
    EXPECT_EQ(r["facute"].GetInt(), 1);
    // The description repeats the name as the request spelled it, "COD", not as the definition has
    // it, "Cod".
    EXPECT_STREQ(r["schimbari"][0]["descriere"].GetString(), "COD: „a” → „x” (72A5008C…)");
    API_Guid g;
    g.DinText(casa::kPereteParterN);
    // All the fields are compared, which shows that group B's "cod" keeps "b" and that the guid
    // property is untouched.
    EXPECT_EQ(teste::Campurile(*c.gazda.Modelul().elemente.Gaseste(g)),
              R"({"proprietati":[{"nume":"Cod","grup":"A","valoare":"x"},{"nume":"cod","grup":"B","valoare":"b"},)"
              R"({"nume":"Variantă","tip":"guid","valoare":"86612C3B-D9CE-5ACF-B116-917C50E07AC9"}]})");
}

// "proprietate" by the state of the value: only the user's definitions are looked at; the default the element
// keeps is its current text; the host refuses a value for a property not available for the element.
TEST(DateleElementuluiRefuzuri, ProprietateDupaStare) {
    teste::CasaDeModificat c;
    CuCampuri(c, casa::kPereteParterN,
              R"({"proprietati":[{"nume":"Clasă","valoare_implicita":"A1"},)"
              R"({"nume":"Nedisponibilă","valoare":"d","stare":"nedisponibila"},{"nume":"ID","valoare":"f","incorporata":true}]})");
    // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
    // value is "x" each time.
    auto pe_perete = [](const char* proprietate) {
        return Cerere(teste::OperatiaPe("proprietate", casa::kPereteParterN,
                                        std::string(R"("proprietate":")") + proprietate + R"(","valoare":"x")"));
    };
    // "ID" is on the element but built in, so the engine answers as if the element lacked it.
    EXPECT_EQ(c.Modifica(pe_perete("ID")), "eroare: operatia 1: elementul nu are proprietatea „ID”; nu s-a modificat nimic");
    c.Raspunde(true);
    const rapidjson::Document implicita = c.ModificaJson(pe_perete("Clasă"));
    // The order of the two conditions matters: `HasMember` may be asked only of an object.
    ASSERT_TRUE(implicita.IsObject() && implicita.HasMember("facute"));
    EXPECT_EQ(implicita["facute"].GetInt(), 1);
    EXPECT_STREQ(implicita["schimbari"][0]["descriere"].GetString(), "Clasă: „A1” → „x” (72A5008C…)");
    // Taken again here because the write to "Clasă" has just changed the model.
    const simulata::Model inainte = c.gazda.Modelul();
    c.Raspunde(true);
    const rapidjson::Document nedisponibila = c.ModificaJson(pe_perete("Nedisponibilă"));
    ASSERT_TRUE(nedisponibila.IsObject() && nedisponibila.HasMember("facute"));
    // An unavailable property passes preparation and is refused only by the host's write, so the
    // reply is an object with nothing done and one error, not a plain error text.
    EXPECT_EQ(nedisponibila["facute"].GetInt(), 0);
    ASSERT_EQ(nedisponibila["erori"].Size(), 1u);
    EXPECT_STREQ(nedisponibila["erori"][0].GetString(), "operatia 1: cod -2130313211");
    EXPECT_EQ(c.gazda.Modelul(), inainte);
}

// --- the stand-in host's own rules for the two writes --------------------------------------------------------


// The wall's property of that name as the host gives it.
API_Property Proprietatea(const API_Guid& guid, const char16_t* nume) {
    api::ManerGazda definitii;
    std::int32_t numar = 0;
    // `EXPECT_` is used throughout because the fatal `ASSERT_` forms cannot stand in a function
    // that returns a value.
    EXPECT_EQ(api::DefinitiileProprietatilor(&guid, 0, definitii.Adresa(), &numar), NoError);
    const auto* lista = reinterpret_cast<const API_PropertyDefinition*>(*definitii.Get());
    for (std::int32_t i = 0; i < numar; ++i) {
        // An exact comparison, case included, unlike the engine's own search by name.
        if (std::u16string(lista[i].name) != nume) continue;
        API_ListaProprietati valori;
        EXPECT_EQ(api::ValorileProprietatilor(&guid, &lista[i].guid, 1, &valori), NoError);
        // Returned by value, so tests can alter the property freely and hand it back to the host
        // as a write.
        return valori.at(0);
    }
    ADD_FAILURE() << "no such property";
    return {};
}

// The host lists the definitions its filter asks for and gives each value with its state; a value not available
// for the element is not written, the others become the element's own (no longer the default, undefined or old).
TEST(DateleElementuluiRefuzuri, FiltrulSiStarileGazdei) {
    teste::CasaDeModificat c;
    CuCampuri(c, casa::kPereteParterN,
              R"({"proprietati":[{"nume":"Setată","valoare":"a"},{"nume":"Din definiție","valoare_implicita":"b"},)"
              R"({"nume":"Neevaluată","valoare":"c","stare":"neevaluata"},)"
              R"({"nume":"Nedisponibilă","valoare":"d","stare":"nedisponibila"},)"
              R"({"nume":"Nedefinită","valoare":"e","stare":"nedefinita"},{"nume":"ID","valoare":"f","incorporata":true}]})");
    API_Guid perete;
    perete.DinText(casa::kPereteParterN);
    auto nume = [&](std::int32_t filtru, GSErrCode asteptat = NoError) {
        api::ManerGazda definitii;
        // Starts below zero, so if a refused call leaves it alone the loop does not run, the
        // missing list is not read and the result is empty.
        std::int32_t numar = -1;
        EXPECT_EQ(api::DefinitiileProprietatilor(&perete, filtru, definitii.Adresa(), &numar), asteptat) << filtru;
        std::string lista;
        for (std::int32_t i = 0; i < numar; ++i)
            lista += (i ? "," : "") +
                     GS::UniString(reinterpret_cast<const API_PropertyDefinition*>(*definitii.Get())[i].name).InUtf8();
        return lista;
    };
    EXPECT_EQ(nume(API_PropertyDefinitionFilter_UserDefined), "Setată,Din definiție,Neevaluată,Nedisponibilă,Nedefinită");
    EXPECT_EQ(nume(API_PropertyDefinitionFilter_BuiltIn), "ID");
    EXPECT_EQ(nume(API_PropertyDefinitionFilter_All), "Setată,Din definiție,Neevaluată,Nedisponibilă,Nedefinită,ID");
    // 3 and -1 are none of the filters the host accepts; it reports wrong parameters and lists
    // nothing.
    EXPECT_EQ(nume(3, api::kParametriGresiti), "");
    EXPECT_EQ(nume(-1, api::kParametriGresiti), "");

    const struct {
        const char16_t* nume;
        // The property's state and its value's state are separate: "Nedefinită" has a value as a
        // property, yet that value is marked undefined.
        short stare;
        short stare_valoare;
        bool implicita;
        // The model holds "d" and "e" for the last two rows, but the host gives an empty text for
        // both, and without an error.
        const char* text;
    } cazuri[] = {
        {u"Setată", API_Property_HasValue, API_VariantStatusNormal, false, "a"},
        {u"Din definiție", API_Property_HasValue, API_VariantStatusNormal, true, "b"},
        {u"Neevaluată", API_Property_NotEvaluated, API_VariantStatusNormal, false, "c"},
        {u"Nedisponibilă", API_Property_NotAvailable, API_VariantStatusNull, false, ""},
        {u"Nedefinită", API_Property_HasValue, API_VariantStatusUserUndefined, false, ""},
    };
    for (const auto& caz : cazuri) {
        const API_Property p = Proprietatea(perete, caz.nume);
        const std::string eticheta = GS::UniString(caz.nume).InUtf8();
        EXPECT_EQ(p.status, caz.stare) << eticheta;
        EXPECT_EQ(p.value.variantStatus, caz.stare_valoare) << eticheta;
        EXPECT_EQ(p.isDefault, caz.implicita) << eticheta;
        EXPECT_EQ(p.definition.definitionType, API_PropertyCustomDefinitionType) << eticheta;
        GS::UniString text;
        EXPECT_EQ(api::ValoareaCaText(&perete, &p.definition.guid, &text), NoError) << eticheta;
        EXPECT_EQ(text.InUtf8(), caz.text) << eticheta;
    }

    const simulata::Model inainte = c.gazda.Modelul();
    // The value is made well formed in every respect, so the refusal can come only from the
    // property being unavailable for this element.
    API_Property nedisponibila = Proprietatea(perete, u"Nedisponibilă");
    nedisponibila.status = API_Property_HasValue;
    nedisponibila.value.variantStatus = API_VariantStatusNormal;
    nedisponibila.value.singleVariant.type = API_PropertyStringValueType;
    nedisponibila.value.singleVariant.uniStringValue = GS::UniString::DinUtf8("x");
    EXPECT_EQ(teste::PasAnulabil([&] { return api::ScrieProprietatea(&perete, &nedisponibila); }), api::kRefuzat);
    EXPECT_EQ(c.gazda.Modelul(), inainte);
    for (const char16_t* scrisa : {u"Din definiție", u"Neevaluată", u"Nedefinită"}) {
        API_Property p = Proprietatea(perete, scrisa);
        p.status = API_Property_HasValue;
        // Needed for the write to pass: the host rejects a value still marked as default, as the
        // next test shows.
        p.isDefault = false;
        p.value.variantStatus = API_VariantStatusNormal;
        p.value.singleVariant.type = API_PropertyStringValueType;
        p.value.singleVariant.uniStringValue = GS::UniString::DinUtf8("x");
        EXPECT_EQ(teste::PasAnulabil([&] { return api::ScrieProprietatea(&perete, &p); }), NoError);
    }
    // The written default keeps its "b" beside the new "x", and the not evaluated and undefined
    // ones lose their state. The three not written, or refused, are as they were.
    EXPECT_EQ(teste::Campurile(*c.gazda.Modelul().elemente.Gaseste(perete)),
              R"({"proprietati":[{"nume":"Setată","valoare":"a"},{"nume":"Din definiție","valoare":"x","valoare_implicita":"b"},)"
              R"({"nume":"Neevaluată","valoare":"x"},{"nume":"Nedisponibilă","valoare":"d","stare":"nedisponibila"},)"
              R"({"nume":"Nedefinită","valoare":"x"},{"nume":"ID","valoare":"f","incorporata":true}]})");
}

// Calls the host directly, without the change command: first what it reads out, then each refused
// write, and last a write that succeeds and is undone.
TEST(DateleElementuluiRefuzuri, RegulileGazdei) {
    teste::CasaDeModificat c;
    API_Guid perete;
    perete.DinText(casa::kPereteParterN);
    const simulata::Model inainte = c.gazda.Modelul();

    API_Property portant = Proprietatea(perete, u"Portant");
    EXPECT_EQ(portant.definition.valueType, API_PropertyBooleanValueType);
    EXPECT_TRUE(portant.definition.canValueBeEditable);
    EXPECT_EQ(portant.value.variantStatus, API_VariantStatusNormal);
    EXPECT_TRUE(portant.value.singleVariant.boolValue);
    const API_Property calculata = Proprietatea(perete, u"Suprafață netă");
    EXPECT_FALSE(calculata.definition.canValueBeEditable);
    API_Property materiale = Proprietatea(perete, u"Materiale");
    EXPECT_EQ(materiale.definition.collectionType, API_PropertyListCollectionType);
    EXPECT_EQ(materiale.value.listVariant.size(), 3u);

    // The opposite of the current true, so a write that slipped through would show when the model
    // is compared below.
    portant.value.singleVariant.boolValue = false;
    EXPECT_EQ(api::ScrieProprietatea(&perete, &portant), api::kInAfaraPasului) << "only inside an undo step";
    // Each variant starts from the valid `portant` and breaks a single rule, so the code returned
    // can be tied to that rule. Here a text type is set on a yes/no property.
    API_Property gresita = portant;
    gresita.value.singleVariant.type = API_PropertyStringValueType;
    API_Property fara_valoare = portant;
    fara_valoare.value.variantStatus = API_VariantStatusNull;
    API_Property implicita = portant;
    implicita.isDefault = true;
    API_Property straina = portant;
    // The wall's own guid is well formed and exists in the model, but names no property
    // definition.
    straina.definition.guid = perete;
    API_Guid absent;
    absent.DinText(casa::kAbsent);
    // The codes fall into three groups: a malformed value gives wrong parameters, a property that
    // cannot be edited is refused, and an unknown definition or element gives a wrong id.
    const struct {
        const API_Guid* element;
        const API_Property* proprietate;
        GSErrCode cod;
    } cazuri[] = {
        {&perete, &gresita, api::kParametriGresiti},   {&perete, &fara_valoare, api::kParametriGresiti},
        {&perete, &implicita, api::kParametriGresiti}, {&perete, &calculata, api::kRefuzat},
        {&perete, &straina, api::kIdGresit},           {&absent, &portant, api::kIdGresit},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(teste::PasAnulabil([&] { return api::ScrieProprietatea(caz.element, caz.proprietate); }), caz.cod);
    // The wall's guid is no classification item either, yet outside a step the host reports the
    // missing step first; the wrong id appears only inside one.
    EXPECT_EQ(api::ClasificaElementul(&perete, &perete), api::kInAfaraPasului);
    EXPECT_EQ(teste::PasAnulabil([&] { return api::ClasificaElementul(&perete, &perete); }), api::kIdGresit) << "no such item";
    // Must come before the list is written, as that write does change the model.
    EXPECT_EQ(c.gazda.Modelul(), inainte);

    // A list is written whole, in the definition's kind.
    materiale.value.listVariant.resize(1);
    // Only the text is replaced; the entry keeps the type it was read with, which the host checks
    // against the definition.
    materiale.value.listVariant[0].uniStringValue = GS::UniString::DinUtf8("Beton");
    EXPECT_EQ(teste::PasAnulabil([&] { return api::ScrieProprietatea(&perete, &materiale); }), NoError);
    GS::UniString text;
    EXPECT_EQ(api::ValoareaCaText(&perete, &materiale.definition.guid, &text), NoError);
    // Three entries were read and one was written: the text is "Beton" alone, so the old entries
    // were replaced and not merged.
    EXPECT_EQ(text.InUtf8(), "Beton");
    // A single undo is enough to return to `inainte`, so the refused writes above left no steps of
    // their own to undo first.
    ASSERT_TRUE(c.gazda.Anuleaza());
    EXPECT_EQ(c.gazda.Modelul(), inainte);
}

}  // namespace
