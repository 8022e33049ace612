// The table operation "cartus": a master layout with the Romanian title block, made and drawn in one undo step of
// its own after the batch's, so that one Undo takes the master back whole; a master of that name already there is
// left as it is and only Project Info is filled.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelMemorie.hpp"
#include "model/Etaje.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/GasesteMasterul.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/documentatie/DeseneazaCartusul.hpp"
#include "modelare/documentatie/ProjectInfoCartus.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/NumeCreate.hpp"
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
    API_RanduriInfo& autotexte;
    std::string umplute, goale;
};

// The steps' bodies: an exception stops here, never in the host's undo call.
GSErrCode CorpulCompletarii(void* date) {
    auto& completare = *static_cast<CompletareProjectInfo*>(date);
    try {
        AsiguraCampurileCartusului(completare.autotexte);
        CompleteazaProjectInfo(completare.parametri, completare.autotexte, completare.umplute, completare.goale);
    } catch (...) {
    }
    return NoError;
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

// The new master: made, given its sheet and drawn inside one step. A refusal on the way fails the step, so the
// host takes back the master with what was drawn on it.
struct MasterNou {
    API_DatabaseInfo& master;
    API_RanduriInfo& autotexte;  // the list the drawing reads, made whole first
    DesenCartus& desen;
    std::string eroare;   // the master could not be made
    std::string atentie;  // its sheet could not be set
};

GSErrCode CorpulMasteruluiNou(void* date) {
    auto& nou = *static_cast<MasterNou*>(date);
    try {
        if (const GSErrCode cod = api::BazaNoua(&nou.master); cod != NoError) {
            nou.eroare = "masterul nu s-a putut face (" + ExplicaRefuzul(cod) + ")";
            return cod;
        }
        PuneFormatul(nou.master, nou.desen.parametri, nou.atentie);
        AsiguraCampurileCartusului(nou.autotexte);
        return DeseneazaCartusul(nou.desen);
    } catch (...) {
        return api::kEroareGenerala;
    }
}

}  // namespace

std::string DescrieCartus(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriCartus parametri;
    if (std::string eroare = CitesteParametriiCartusului(operatie, parametri); !eroare.empty()) return eroare;
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    schimbare.anulare = Anulare::InPasi(1);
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
    // The custom fields are made first inside either step, so that the block can name them and Undo takes them back.
    API_RanduriInfo autotexte = CitesteAutotextele();
    const GS::UniString nume_pas(kPasulCartusului);

    if (API_DatabaseInfo existent; GasesteMasterul(parametri.nume, existent)) {
        setari::NoteazaNumeCreat(setari::kCheieMastereCartus, parametri.nume);
        CompletareProjectInfo completare{parametri, autotexte, {}, {}};
        RuleazaPasAnulabil(nume_pas, CorpulCompletarii, &completare);
        RaporteazaProjectInfo(completare.umplute, completare.goale, schimbare.atentie);
        return "";
    }

    API_DatabaseInfo master;
    master.typeID = APIWind_MasterLayoutID;
    CopiazaNumele(parametri.nume, master.name);
    DesenCartus desen{parametri, master, autotexte, false, {}, {}, {}, {}};
    MasterNou nou{master, autotexte, desen, {}, {}};
    const GSErrCode cod = RuleazaPasAnulabil(nume_pas, CorpulMasteruluiNou, &nou);
    if (!nou.eroare.empty()) return nou.eroare;
    if (!desen.deschis) return "masterul nou nu s-a putut deschide";
    if (cod != NoError) return "cartușul nu s-a putut desena (" + ExplicaRefuzul(cod) + ")";
    // A `plansa` later in the request without a master of its own goes on this one, not on an older KERVO one.
    setari::NoteazaNumeCreat(setari::kCheieMastereCartus, parametri.nume);
    // The frame and the block lie on the master: their layer and status are given there. They are the master's
    // drawing, not new elements the reply lists or marks.
    schimbare.desenate = std::move(desen.desenate);
    schimbare.baza_noi = master;
    Adauga(schimbare.atentie, nou.atentie, "; ");
    if (!desen.fara_autotext.empty())
        Adauga(schimbare.atentie, "fără autotext în acest Archicad: " + desen.fara_autotext +
                                      " (se completează de mână pe master)", "; ");
    RaporteazaProjectInfo(desen.umplute, desen.goale, schimbare.atentie);
    return "";
}

}  // namespace modelare
