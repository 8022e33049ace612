// The table operation "cartus": a master layout with the Romanian title block, made outside the batch's undo
// step and drawn in a step of its own; a master of that name already there is left as it is and only Project
// Info is filled.
#include <algorithm>
#include <string>
#include <vector>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelPasi.hpp"
#include "model/Etaje.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/GasesteMasterul.hpp"
#include "modelare/documentatie/DeseneazaCartusul.hpp"
#include "modelare/documentatie/ProjectInfoCartus.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/NumeCreate.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

constexpr char16_t kPasulCartusului[] = u"KERVO: cartușul RO";

// The master's margins, millimetres: room to bind on the left.
constexpr double kMargineStangaMaster = 20.0, kMargineSusMaster = 10.0, kMargineDreaptaMaster = 10.0,
                 kMargineJosMaster = 10.0;

std::string MilimetriIntregi(double valoare) { return std::to_string(static_cast<long long>(valoare)); }

// The name into the host's field: at most its length less the terminator, never half a surrogate pair.
void CopiazaNumele(const std::string& nume, char16_t (&camp)[API_UniLongNameLen]) {
    const platforma::TextLat taiat = platforma::TaieUtf16(comenzi::UniStringDinUtf8(nume).Unitati(), API_UniLongNameLen - 1);
    std::copy(taiat.begin(), taiat.end(), camp);
    camp[taiat.size()] = u'\0';
}

struct CompletareProjectInfo {
    const ParametriCartus& parametri;
    const API_RanduriInfo& autotexte;
    std::string umplute, goale;
};

// The steps' bodies: an exception stops here, never in the host's undo call.
GSErrCode CorpulCompletarii(void* date) {
    auto& completare = *static_cast<CompletareProjectInfo*>(date);
    try {
        CompleteazaProjectInfo(completare.parametri, completare.autotexte, completare.umplute, completare.goale);
    } catch (...) {
    }
    return NoError;
}

GSErrCode CorpulDesenului(void* date) {
    try {
        return DeseneazaCartusul(*static_cast<DesenCartus*>(date));
    } catch (...) {
        return api::kEroareGenerala;
    }
}

// The new master's sheet and margins. The settings come with the layout's own fields as a block, released at
// once on every path and not handed back, so the change carries none.
void PuneFormatul(const API_DatabaseInfo& master, const ParametriCartus& parametri, std::string& atentie) {
    API_LayoutInfo format;
    api::SetarilePlansei(&format, &master.databaseUnId);
    api::ManerGazda date_proprii(format.customData);
    date_proprii.Elibereaza();
    format.customData = nullptr;
    format.sizeX = parametri.latime;
    format.sizeY = parametri.inaltime;
    format.leftMargin = kMargineStangaMaster;
    format.topMargin = kMargineSusMaster;
    format.rightMargin = kMargineDreaptaMaster;
    format.bottomMargin = kMargineJosMaster;
    if (const GSErrCode cod = api::SchimbaSetarilePlansei(&format, &master.databaseUnId); cod != NoError)
        atentie = "formatul masterului n-a putut fi pus (" + ExplicaRefuzul(cod) + ")";
}

}  // namespace

std::string DescrieCartus(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCartus parametri;
    if (std::string eroare = CitesteParametriiCartusului(operatie, parametri); !eroare.empty()) return eroare;
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    schimbare.separat = true;
    if (API_DatabaseInfo master; GasesteMasterul(parametri.nume, master))
        schimbare.atentie = "masterul " + setari::CiteazaText(parametri.nume) + " există deja: rămâne cum e";
    schimbare.descriere = "Master " + setari::CiteazaText(parametri.nume) + " (" + parametri.Formatul() + ", " +
                          MilimetriIntregi(parametri.latime) + " × " + MilimetriIntregi(parametri.inaltime) +
                          " mm) cu chenar și cartușul RO în dreapta jos, completat din Project Info";
    if (!parametri.valori.empty())
        schimbare.descriere += "; câmpurile goale din Project Info se completează din dosar, cele completate rămân";
    return "";
}

std::string ExecutaCartus(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCartus parametri;
    if (std::string eroare = CitesteParametriiCartusului(operatie, parametri); !eroare.empty()) return eroare;
    // The custom fields come before either step, so that the block can name them.
    API_RanduriInfo autotexte = CitesteAutotextele();
    AsiguraCampurileCartusului(autotexte);
    const GS::UniString nume_pas(kPasulCartusului);

    if (API_DatabaseInfo existent; GasesteMasterul(parametri.nume, existent)) {
        setari::NoteazaNumeCreat(setari::kCheieMastereCartus, parametri.nume);
        CompletareProjectInfo completare{parametri, autotexte, {}, {}};
        api::RuleazaPasAnulabil(&nume_pas, CorpulCompletarii, &completare);
        RaporteazaProjectInfo(completare.umplute, completare.goale, schimbare.atentie);
        return "";
    }

    API_DatabaseInfo master;
    master.typeID = APIWind_MasterLayoutID;
    CopiazaNumele(parametri.nume, master.name);
    if (const GSErrCode cod = api::BazaNoua(&master); cod != NoError)
        return "masterul nu s-a putut face (" + ExplicaRefuzul(cod) + ")";
    // A `plansa` later in the request without a master of its own goes on this one, not on an older KERVO one.
    setari::NoteazaNumeCreat(setari::kCheieMastereCartus, parametri.nume);
    PuneFormatul(master, parametri, schimbare.atentie);

    DesenCartus desen{parametri, master, autotexte, false, {}, {}, {}};
    const GSErrCode cod = api::RuleazaPasAnulabil(&nume_pas, CorpulDesenului, &desen);
    if (!desen.deschis) return "masterul nou nu s-a putut deschide";
    if (cod != NoError) return "cartușul nu s-a putut desena (" + ExplicaRefuzul(cod) + ")";
    if (!desen.fara_autotext.empty())
        Adauga(schimbare.atentie, "fără autotext în acest Archicad: " + desen.fara_autotext +
                                      " (se completează de mână pe master)", "; ");
    RaporteazaProjectInfo(desen.umplute, desen.goale, schimbare.atentie);
    return "";
}

}  // namespace modelare
