/*
 * Turns a label request into a description or into a label in the model. Both entry points read
 * the keys into a fresh request and then look the element up, so they refuse in the same order.
 * Refusals about the text, size or point wait in `refuz` until the lookup has succeeded, so a
 * caller that reads the keys must also call RezolvaEticheta or it will miss them.
 */
#include "modelare/documentatie/Eticheta.hpp"

#include "Api/ApelElemente.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/ajutoare/texte/NumesteFelulLaPlural.hpp"
#include "model/PuneTextulInElement.hpp"
#include "modelare/documentatie/CititoriText.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

std::string CitesteCerereaDeEticheta(const rapidjson::Value& operatie, CerereDeEticheta& cerere) {
    cerere = CerereDeEticheta{};
    // The refusals keep the order the keys are checked in, the element's own between them.
    const std::string eroare_guid = comenzi::CitireOperatie(operatie).NumeOptional("guid", cerere.guid).Refuz();
    const std::string eroare_text = CitesteTextul(operatie, cerere.text, false);
    // The size is read only after a good text; otherwise `marime` stays 0.
    const std::string eroare_marime = eroare_text.empty() ? CitesteMarimea(operatie, cerere.marime) : std::string();
    cerere.cu_punct = comenzi::CitireOperatie(operatie).Exista("punct");
    const std::string eroare_punct = cerere.cu_punct ? CitestePunct(operatie, "punct", cerere.punct) : std::string();
    // One refusal is kept, in the order text, size, point: a bad size together with a bad point
    // reports the size.
    cerere.refuz = !eroare_text.empty() ? eroare_text : !eroare_marime.empty() ? eroare_marime : eroare_punct;
    if (!eroare_guid.empty()) return eroare_guid;
    if (cerere.guid.empty()) return "dai `guid`-ul elementului etichetat";
    return {};
}

// The guid must be in the header before the host is asked. The call then supplies the type and
// story that the description and the new label use.
std::string RezolvaEticheta(CerereDeEticheta& cerere) {
    cerere.etichetat.guid.DinText(cerere.guid);
    if (api::AntetElement(&cerere.etichetat) != NoError) return "elementul " + cerere.guid + " nu există în model";
    return cerere.refuz;
}

std::string DescrieEticheta(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeEticheta cerere;
    if (std::string eroare = CitesteCerereaDeEticheta(operatie, cerere); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaEticheta(cerere); !eroare.empty()) return eroare;
    // The change belongs to the labelled element's story.
    schimbare.etaj = cerere.etichetat.floorInd;
    const std::string loc = cerere.cu_punct ? ", textul la (" + FormateazaNumar(cerere.punct.x) + "; " +
                                                  FormateazaNumar(cerere.punct.y) + ")"
                                            : ", unde o pune Archicad";
    const std::string continut =
        cerere.text.empty() ? " (conținutul din unealta Label)" : ": " + RezumaTextul(cerere.text);
    // The first 8 characters of the guid are enough to point at the element in a sentence.
    schimbare.descriere = "Etichetă pe " + NumesteFelulLaPlural(cerere.etichetat.typeID) + " " +
                          cerere.etichetat.guid.InText().substr(0, 8) + continut + loc;
    return {};
}

std::string ExecutaEticheta(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeEticheta cerere;
    if (std::string eroare = CitesteCerereaDeEticheta(operatie, cerere); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaEticheta(cerere); !eroare.empty()) return eroare;
    MemoPropriu memo;  // given back on every path
    API_Element eticheta;
    eticheta.header.typeID = API_LabelID;
    if (const GSErrCode cod = api::ElementImplicit(&eticheta, &memo.memo); cod != NoError)
        return ExplicaRefuzul(cod);
    // Set after the defaults, so that the label lies on its element's story and not on the tool's.
    eticheta.header.floorInd = cerere.etichetat.floorInd;
    API_LabelType& l = eticheta.label;
    l.parentType = cerere.etichetat.typeID;
    l.parent = cerere.etichetat.guid;
    // The pointer starts at the middle of the element in plan; without its box, where the tool starts it.
    API_Box3D cutie;
    // The middle of the box: xMin 2 and xMax 6 put the start at x = 4. If the box cannot be had,
    // `begC` keeps the default.
    if (api::CutiaElementului(cerere.etichetat.typeID, &cerere.etichetat.guid, &cutie) == NoError)
        l.begC = {(cutie.xMin + cutie.xMax) * 0.5, (cutie.yMin + cutie.yMax) * 0.5};
    // The two placements exclude each other: with a given point the host's own placing is switched
    // off.
    l.createAtDefaultPosition = !cerere.cu_punct;
    // The bend and the end share the given point, so the pointer runs straight to it from `begC`.
    if (cerere.cu_punct) l.midC = l.endC = cerere.punct;
    // Without words of its own the label keeps the tool's class, content and pointer setting, and
    // `marime` is not applied.
    if (!cerere.text.empty()) {
        l.labelClass = APILblClass_Text;
        if (cerere.marime > 0.0) l.u.size = cerere.marime;
        PuneTextulInElement(memo.memo, cerere.text, eticheta);
        // Its own words are meant to point at the element: the pointer is drawn.
        l.hasLeaderLine = true;
    }
    if (const GSErrCode cod = api::CreeazaElementul(&eticheta, &memo.memo); cod != NoError)
        return ExplicaRefuzul(cod);
    // The guid is taken only after a successful creation, so `noi` lists a label that exists.
    schimbare.noi.push_back(eticheta.header.guid);
    return {};
}

}  // namespace modelare
