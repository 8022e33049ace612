// The section "transfer": the open project written as a transfer file for a collaborator, after the request's undo
// step, leaving the project as it is; and a collaborator's transfer file built into the open project inside it.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fisiere/DosareleKervo.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "json/CitireOperatie.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Timp.hpp"
#include "setari/ActiuniSectiunii.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/FisierPentruOameni.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"
#include "setari/transfer/SchimbarileExistente.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

constexpr std::size_t kFisiereListate = 50;
constexpr std::size_t kNumeMaxim = 120;

// The characters no file name holds, for the import's own check of `nume`.
bool AreCaracterInterzis(const std::string& nume) {
    return nume.find_first_of("\\/:*?\"<>|") != std::string::npos;
}

// The system's own trees, its devices and its views of running programs: no folder a user keeps files in.
constexpr std::u16string_view kDosareleSistemului[] = {u"/dev", u"/proc", u"/sys"};

// A full path of this computer's disks, the device namespace and the system's own trees left out, where a folder is:
// the tree is told by where the path really leads, its links followed, as the system will follow them.
bool EsteDosarAlUtilizatorului(const std::string& unde) {
    const platforma::TextLat lat = platforma::Utf16DinUtf8(unde);
    if (!platforma::EsteCaleAbsolutaLocala(lat) || !platforma::EsteDosar(lat)) return false;
    const platforma::TextLat complet = platforma::AflaCaleaReala(lat);
    for (const std::u16string_view sistem : kDosareleSistemului)
        if (complet.starts_with(sistem) && (complet.size() == sistem.size() || complet[sistem.size()] == u'/'))
            return false;
    return !complet.empty();
}

// Where transfer files wait: the collaborators' folder, then Downloads; an empty one is left out.
std::vector<std::string> DosareleDeTransfer() {
    std::vector<std::string> dosare;
    if (std::string colaboratori = fisiere::PregatesteDosarulPentruColaboratori(); !colaboratori.empty())
        dosare.push_back(std::move(colaboratori));
    if (const platforma::TextLat descarcari = platforma::AflaDosarSpecial(2); !descarcari.empty())
        dosare.push_back(platforma::Utf8DinUtf16(descarcari));
    return dosare;
}

// What a transfer says of its file: the file to write (exporta), or the file received and where it is (importa).
// The name of a file received is held to a file's name of its own: its hidden characters alone are a name's refusal.
std::string CitesteFisierulTransferului(const rapidjson::Value& op, const std::string& actiune, FisierCerut& fisier) {
    comenzi::CitireOperatie citire(op);
    if (actiune == "importa")
        citire.NumeTaiat("nume", fisier.nume, std::string::npos).NumeOptional("unde", fisier.unde);
    else
        CitesteFisierulCerut(citire, fisier);
    return citire.Refuz();
}

std::string StabilesteFisierulDeExport(const FisierCerut& fisier, std::string& tinta) {
    const SursaNumelui sursa = fisier.nume.empty() ? SursaNumelui::Proiectul : SursaNumelui::Cererea;
    std::string nume = fisier.nume;
    if (sursa == SursaNumelui::Proiectul) {
        if (fisiere::CitesteCaleaProiectului().empty())
            return "proiectul n-are încă nume: dai `nume` (numele fișierului de transfer)";
        nume = TaieExtensia(fisiere::CitesteNumeleProiectului());
    }
    nume = TaieExtensia(nume);
    if (nume.empty()) return NumeDeFisierGresit(sursa);
    if (std::string refuz = VerificaNumeleFisierului(nume, sursa); !refuz.empty()) return refuz;
    if (!fisier.unde.empty() && !EsteDosarAlUtilizatorului(fisier.unde))
        return "folderul " + CiteazaCalea(fisier.unde) + " nu există";
    // The collaborators' folder is made only when it is the one used.
    const std::string implicit =
        fisier.unde.empty() ? fisiere::PregatesteDosarulPentruColaboratori() : std::string();
    std::string dosar;
    if (std::string eroare = StabilesteDosarul(fisier.unde, implicit, dosar); !eroare.empty()) return eroare;
    std::string cale = platforma::UnesteCaiUtf8(dosar, nume + ".kervo");
    if (std::string eroare = VerificaSuprascrierea(fisier.suprascrie, cale); !eroare.empty()) return eroare;
    tinta = std::move(cale);
    return "";
}

std::string GasesteFisierulDeImport(const FisierCerut& fisier, std::string& cale) {
    std::string nume = fisier.nume;
    if (nume.empty()) return "dai `nume`: fișierul .kervo primit (din citirea secțiunii)";
    if (nume.size() < 6 || nume.compare(nume.size() - 6, 6, ".kervo") != 0) nume += ".kervo";
    if (nume.size() > kNumeMaxim || AreCaracterInterzis(nume))
        return "`nume` e doar numele fișierului, fără dosar (dosarul vine în `unde`)";
    // A name the system keeps for a device ("nul", "com1") would open the device, as it would for the export.
    if (!EsteNumeDeFisierBun(TaieExtensia(nume))) return NumeDeFisierGresit(SursaNumelui::Cererea);
    std::vector<std::string> dosare;
    if (const std::string& unde = fisier.unde; !unde.empty()) {
        // Read before the user consents: only a folder of the user's, never a share or the device namespace.
        if (!EsteDosarAlUtilizatorului(unde)) return "folderul " + CiteazaCalea(unde) + " nu există";
        dosare.push_back(unde);
    } else {
        dosare = DosareleDeTransfer();
    }
    for (const std::string& dosar : dosare) {
        std::string candidat = platforma::UnesteCaiUtf8(dosar, nume);
        if (platforma::EsteFisier(platforma::Utf16DinUtf8(candidat))) {
            cale = std::move(candidat);
            return "";
        }
    }
    return "nu găsesc " + CiteazaText(nume) + " în Documente › Kervo-ai › Pentru colaboratori sau în Descărcări";
}

std::string PropuneExportul(FisierCerut& fisier, SchimbareSetare& schimbare) {
    std::string tinta;
    if (std::string eroare = StabilesteFisierulDeExport(fisier, tinta); !eroare.empty()) return eroare;
    schimbare.descriere = "Proiectul deschis se scrie ca fișier de transfer Kervo în " + CiteazaCalea(tinta) +
                          NotaDeSuprascriere(tinta) +
                          " (etajele, creioanele, straturile și desenul 2D). Proiectul nu se schimbă.";
    return "";
}

std::string AplicaExportul(FisierCerut& fisier, SchimbareSetare& schimbare) {
    std::string tinta, rezumat;
    std::string eroare = StabilesteFisierulDeExport(fisier, tinta);
    if (eroare.empty()) eroare = ScrieFisierulDeTransfer(tinta, rezumat);
    legatura::ScrieInJurnal("transfer exporta: " + tinta + " | " + (eroare.empty() ? rezumat : eroare));
    if (!eroare.empty()) return eroare;
    schimbare.atentie = "fișierul e " + CiteazaCalea(tinta) + " (" + rezumat +
                        "); colaboratorul îl pune în Descărcări sau în Documente › Kervo-ai › Pentru colaboratori "
                        "și cere importul";
    return "";
}

std::string PropuneImportul(FisierCerut& fisier, SchimbareSetare& schimbare) {
    std::string cale;
    if (std::string eroare = GasesteFisierulDeImport(fisier, cale); !eroare.empty()) return eroare;
    auto citit = std::make_shared<FisierDeTransfer>();
    if (std::string eroare = CitesteFisierulDeTransfer(cale, *citit, &schimbare.amprenta); !eroare.empty())
        return eroare;
    schimbare.descriere = "Se construiește în proiectul deschis " + DescrieFisierulDeTransfer(*citit) +
                          ". Straturile și etajele care lipsesc se adaugă, creioanele iau valorile din fișier." +
                          DescrieSchimbarileExistente(citit->document);
    schimbare.fisier_citit = std::move(citit);
    schimbare.amprenta_citita = schimbare.amprenta;
    return "";
}

std::string AplicaImportul(FisierCerut& fisier, SchimbareSetare& schimbare) {
    std::string cale;
    if (std::string eroare = GasesteFisierulDeImport(fisier, cale); !eroare.empty()) return eroare;
    // The file as this request's propose step read it: parsed once, and built as it was described.
    std::shared_ptr<const FisierDeTransfer> citit = schimbare.fisier_citit;
    std::string amprenta = schimbare.amprenta_citita;
    std::string eroare;
    if (citit == nullptr) {
        auto nou = std::make_shared<FisierDeTransfer>();
        eroare = CitesteFisierulDeTransfer(cale, *nou, &amprenta);
        citit = std::move(nou);
    }
    // The user consented to the file described: one changed since is not built.
    if (eroare.empty() && amprenta != schimbare.amprenta)
        eroare = "fișierul " + CiteazaCalea(cale) + " s-a schimbat după ce ai văzut ce aduce: cere importul din nou";
    std::string rezultat;
    if (eroare.empty()) eroare = ConstruiesteDinTransfer(*citit, rezultat);
    legatura::ScrieInJurnal("transfer importa: " + cale + " | " + (eroare.empty() ? rezultat : eroare));
    if (!eroare.empty()) return eroare;
    schimbare.atentie = rezultat;
    return "";
}

constexpr ActiuneSectiune<FisierCerut> kActiuniTransfer[] = {
    {"exporta", PropuneExportul, AplicaExportul},
    {"importa", PropuneImportul, AplicaImportul},
};
constexpr std::string_view kAlteActiuniTransfer = "la transfer, `actiune` e exporta sau importa";

}  // namespace

std::string TaieExtensia(const std::string& nume) {
    const std::size_t punct = nume.rfind('.');
    return punct != std::string::npos && nume.size() - punct <= 6 ? nume.substr(0, punct) : nume;
}

void CitesteTransfer(comenzi::Raspuns& obiect) {
    obiect.Text("proiect", fisiere::CitesteNumeleProiectului())
        .Text("folder_implicit", fisiere::PregatesteDosarulPentruColaboratori())
        .Lista("fisiere", [](comenzi::Raspuns& lista) {
            std::size_t listate = 0;
            for (const std::string& dosar : DosareleDeTransfer()) {
                if (listate >= kFisiereListate) break;
                platforma::EnumeraDosarul(platforma::Utf16DinUtf8(dosar), [&](const platforma::Intrare& intrare) {
                    // A link may lead to a device or a pipe: only the files themselves are offered.
                    if (intrare.dosar || intrare.reparse || platforma::AflaExtensia(intrare.nume) != u"kervo")
                        return true;
                    lista.Obiect([&](comenzi::Raspuns& f) {
                        f.Text("nume", platforma::Utf8DinUtf16(intrare.nume))
                            .Text("unde", dosar)
                            .Numar("marime_mb", std::round(static_cast<double>(intrare.marime) / 10485.76) / 100.0)
                            .Text("modificat", platforma::FormateazaTimpul(intrare.modificat_unix, false));
                    });
                    return ++listate < kFisiereListate;
                });
            }
        })
        .Text("nota",
              "Lotul 1: etajele, creioanele, straturile și desenul 2D (linii, arce, polilinii, hașuri, texte). "
              "Pereții, plăcile, obiectele, cotele și planșele vin în loturile următoare: până atunci, pentru ele, "
              "IFC (export_ifc).");
}

std::string PropuneTransfer(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    // A file written for people goes after the request's undo step, whatever comes of it.
    if (schimbare.actiune == "exporta") schimbare.anulare = modelare::Anulare::InPasi(0);
    FisierCerut fisier;
    if (std::string eroare = CitesteFisierulTransferului(op, schimbare.actiune, fisier); !eroare.empty()) return eroare;
    return PropuneActiunea(kActiuniTransfer, fisier, schimbare, kAlteActiuniTransfer);
}

std::string AplicaTransfer(const rapidjson::Value& op, SchimbareSetare& schimbare) {
    FisierCerut fisier;
    if (std::string eroare = CitesteFisierulTransferului(op, schimbare.actiune, fisier); !eroare.empty()) return eroare;
    return AplicaActiunea(kActiuniTransfer, fisier, schimbare, kAlteActiuniTransfer);
}

}  // namespace setari
