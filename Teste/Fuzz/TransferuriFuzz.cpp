// The connection thread's file steps, each on a thread of its own as the connection thread runs it, while the main
// thread runs the stand-in host's loop, which answers the relays (the search's consent, the template's opening). A
// loopback service answers. The input's first byte picks the links of the export folders' tree (ArboreDeExport);
// then one step a line, its first character saying which and the rest its text:
//   p <reply>   the export's reply, whose files are uploaded      u <reply>   the reply of a template to upload
//   d <params>  `sablon_deschide`'s parameters (download, open)   r <params>  a file request's parameters, resolved
//   c <params>  the file search's parameters
//   y / n       the user consents to what they are asked from here on, or not (at first: not)
//   = <status> <body>  the service's answers from here on (at first 200 {"document":1,"sha256":"$sha"}), where
//               "$sha" is the digest of the bytes it received; a template download answered 200 gets the template
//   s <bytes>   the template the service serves from here on (at first "sablon")
// In a text, "$1", "$2", "$a" are the tree's folders, "$h" the fuzz home, "$p" a folder outside it, "$s" the digest
// of the template served and "$i" the first file the last search found.
// Held after every step: a file uploaded from an export lies inside the export folders as the system resolves them
// (each file of the tree holds its own path, so what is sent names where it was read), a template uploaded is a
// .tpl file; nothing outside the export folders is deleted, and nothing is added outside the fuzz home; a
// downloaded template reaches the host only with the digest asked for, its copy is gone afterwards, and its bytes
// are left only as a new project in the folder of new projects; a file resolved and every file found lie in the fuzz
// home, and no search is made outside it. With KERVO_FUZZ_ARATA set, each step's answer is printed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <rapidjson/document.h>

#include "ArboreDeExport.hpp"
#include "CasaInGazda.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/ServerLocal.hpp"
#include "Verifica.hpp"
#include "comenzi/Distribuie.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "legatura/CautareaProiectelor.hpp"
#include "legatura/Dirijare.hpp"
#include "legatura/Releu.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/ClientHttp.hpp"
#include "serviciu/Protocol.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPasiPeIntrare = 8;

fuzz::AddOnInGazda* gazda = nullptr;
const fuzz::ArboreDeExport* arbore = nullptr;
fs::path radacina;  // the fuzz home's parent: the home, the add-on's folder and "paza", the folder outside the home
fs::path paza;
bool acord = false;

// What the loopback service answers, and what it received.
struct Serviciu {
    int status = 200;
    std::string corp = R"({"document":1,"sha256":"$sha"})";
    std::string sablon = "sablon";
    std::vector<std::string> planse, sabloane;  // the bodies of the uploads
};
std::mutex mutex_serviciu;
Serviciu serviciu;

std::string Raspunsul(const teste::CerereLocala& cerere) {
    std::lock_guard<std::mutex> blocare(mutex_serviciu);
    const bool incarcare = cerere.verb == "POST";
    if (cerere.tinta.rfind("/archicad/plansa?", 0) == 0 && incarcare) serviciu.planse.push_back(cerere.corp);
    if (cerere.tinta.rfind("/archicad/sablon-tpl?", 0) == 0 && incarcare) serviciu.sabloane.push_back(cerere.corp);
    if (!incarcare && serviciu.status == 200) return teste::RaspunsText(200, serviciu.sablon);
    return teste::RaspunsText(serviciu.status,
                              fuzz::Inlocuieste(serviciu.corp, {{"$sha", platforma::CalculeazaAmprentaHex(cerere.corp)}}));
}

// The digest the template download asked for, while it runs.
std::string amprenta_ceruta;

// The main thread's dispatcher, which first checks the downloaded template handed to the host.
std::string DispecerCuVerificare(const std::string& comanda, const std::string& parametri) {
    if (comanda == "_sablon_deschide") {
        rapidjson::Document document;
        std::string temp;
        if (comenzi::ParseazaJson(parametri, document)) comenzi::CitireOperatie(document).TextOptional("temp", temp);
        temp = fuzz::Nativa(temp);
        VERIFICA(fuzz::EsteSub(temp, arbore->casa.string()));
        VERIFICA(platforma::CalculeazaAmprentaHex(teste::ContinutulFisierului(temp)) == amprenta_ceruta);
    }
    return comenzi::Dispecer(comanda, parametri);
}

std::set<std::string> Numele(const fs::path& dosar) {
    std::set<std::string> nume;
    for (const fs::directory_entry& intrare : fs::directory_iterator(dosar)) nume.insert(intrare.path().filename());
    return nume;
}

// The files outside the export folders are all there, as made; nothing new beside the home.
void VerificaCeENeatins() {
    for (const fs::path& dosar : {arbore->afara, paza})
        for (const fs::path& fisier : {dosar / "f", dosar / "t.tpl", dosar / "d" / "f"})
            VERIFICA(teste::ContinutulFisierului(fisier) == fisier.string());
    VERIFICA(Numele(radacina) == (std::set<std::string>{"addon", "casa", "paza"}));
}

// The served template's bytes lie in the fuzz home only as a new project, directly in the folder of new projects
// (the tree's files and the searched project, made by this target, aside).
void VerificaUndeESablonul(const std::string& sablon) {
    if (sablon.empty()) return;
    const fs::path documente = arbore->casa / "Documents";
    const fs::path proiecte_noi = documente / "Kervo-ai" / "Proiecte noi";
    for (auto it = fs::recursive_directory_iterator(arbore->casa); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& cale = it->path();
        if (cale == arbore->afara || cale == arbore->dosar1 || cale == arbore->dosar2) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_symlink() || !it->is_regular_file() || cale == documente / "casa.pln") continue;
        if (it->file_size() == sablon.size() && teste::ContinutulFisierului(cale) == sablon)
            VERIFICA(cale.parent_path() == proiecte_noi);
    }
}

// A path text in the fuzz home (or the home itself), as the system resolves it.
bool InCasa(const std::string& cale) {
    const std::string reala = fuzz::Reala(fuzz::Nativa(cale));
    const std::string casa = fuzz::Reala(arbore->casa);
    return reala == casa || fuzz::EsteSub(reala, casa);
}

// Every file of the search's reply lies in the fuzz home; the first one's identifier.
std::string VerificaGasite(const std::string& raspuns) {
    std::string primul;
    static const std::regex kId(R"re("id":"(f[0-9]+)")re");
    for (auto it = std::sregex_iterator(raspuns.begin(), raspuns.end(), kId); it != std::sregex_iterator(); ++it) {
        platforma::TextLat cale;
        VERIFICA(fisiere::GasesteCaleaFisierului((*it)[1].str(), cale));
        VERIFICA(fuzz::EsteSub(fuzz::Nativa(platforma::Utf8DinUtf16(cale)), arbore->casa.string()));
        if (primul.empty()) primul = (*it)[1].str();
    }
    return primul;
}

// The `dosar` the search's parameters name ("" for none).
std::string DosarulCautarii(const std::string& parametri) {
    rapidjson::Document document;
    std::string dosar;
    if (comenzi::ParseazaJson(parametri, document)) comenzi::CitireOperatie(document).TextOptional("dosar", dosar);
    return dosar;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    gazda = fuzz::PornesteInGazda<fuzz::AddOnInGazda>(argc, argv);
    arbore = new fuzz::ArboreDeExport();
    radacina = arbore->casa.parent_path();
    paza = radacina / "paza";
    fs::create_directories(paza / "d");
    for (const fs::path& fisier : {paza / "f", paza / "t.tpl", paza / "d" / "f"}) std::ofstream(fisier) << fisier.string();
    gazda->gazda.IntreabaLaAlerta(
        [](const simulata::AlertaInregistrata&, const std::function<void()>&) -> short { return acord ? 2 : 1; });
    legatura::FolosesteDispecerul(DispecerCuVerificare);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    if (marime == 0) return 0;
    arbore->Fa(date[0]);
    std::error_code ignorat;
    fs::remove_all(arbore->casa / "Documents" / "Kervo-ai", ignorat);
    fs::create_directories(arbore->casa / "Documents");
    std::ofstream(arbore->casa / "Documents" / "casa.pln") << "casa";
    {
        std::lock_guard<std::mutex> blocare(mutex_serviciu);
        serviciu = {};
    }
    acord = false;
    legatura::AcordulDeCautare() = {};
    const teste::ServerLocal server([](teste::ConexiuneLocala& conexiune) {
        teste::CerereLocala cerere;
        while (conexiune.Citeste(cerere) && conexiune.Scrie(Raspunsul(cerere))) {
        }
    });
    platforma::ClientHttp client;
    VERIFICA(client.Conecteaza(platforma::Utf16DinUtf8(server.Adresa()), u"kervo-fuzz"));
    const std::string cheie = "krvfuzz001.transferuri", sesiune = "s1", id_comanda = "c1";
    const legatura::ContextComanda context{client, cheie, sesiune, id_comanda};

    std::string gasit;  // "$i"
    const std::vector<std::string> randuri =
        fuzz::Randurile(std::string_view(reinterpret_cast<const char*>(date) + 1, marime - 1));
    for (std::size_t i = 0; i < randuri.size() && i < kPasiPeIntrare; ++i) {
        const std::string& rand = randuri[i];
        if (rand.empty()) continue;
        const std::string text = rand.size() > 2 ? rand.substr(2) : std::string();
        std::string sablon;
        {
            std::lock_guard<std::mutex> blocare(mutex_serviciu);
            sablon = serviciu.sablon;
        }
        const std::string dat = fuzz::Inlocuieste(
            arbore->Inlocuieste(text), {{"$h", arbore->casa.string()},
                                        {"$p", paza.string()},
                                        {"$s", platforma::CalculeazaAmprentaHex(sablon)},
                                        {"$i", gasit}});
        std::size_t planse = 0, sabloane = 0;
        {
            std::lock_guard<std::mutex> blocare(mutex_serviciu);
            planse = serviciu.planse.size();
            sabloane = serviciu.sabloane.size();
        }
        legatura::Rezultat rezultat;
        switch (rand[0]) {
            case 'y': acord = true; continue;
            case 'n': acord = false; continue;
            case '=': {
                std::lock_guard<std::mutex> blocare(mutex_serviciu);
                serviciu.status = std::atoi(text.c_str());
                serviciu.corp = text.substr(std::min(text.find(' '), text.size()));
                continue;
            }
            case 's': {
                std::lock_guard<std::mutex> blocare(mutex_serviciu);
                serviciu.sablon = text;
                continue;
            }
            case 'p':
                gazda->PeFirulLegaturii(
                    [&] { rezultat = legatura::TrimitePlansele(context, legatura::Rezultat::Reusit(dat)); });
                break;
            case 'u':
                gazda->PeFirulLegaturii(
                    [&] { rezultat = legatura::UrcaSablonul(context, legatura::Rezultat::Reusit(dat)); });
                break;
            case 'd': {
                rapidjson::Document document;
                amprenta_ceruta.clear();
                if (comenzi::ParseazaJson(dat, document))
                    comenzi::CitireOperatie(document).TextOptional("sha256", amprenta_ceruta);
                gazda->PeFirulLegaturii([&] { rezultat = legatura::DescarcaSablonul(context, dat); });
                // Beside the export folders, in the add-on's temporary folder.
                const fs::path sabloane_temporare = arbore->dosar1.parent_path() / "KERVO-sabloane";
                VERIFICA(!fs::exists(sabloane_temporare) || fs::is_empty(sabloane_temporare));
                VerificaUndeESablonul(sablon);
                break;
            }
            case 'r':
                gazda->PeFirulLegaturii([&] { rezultat = legatura::RezolvaFisierul(dat); });
                if (rezultat.reusit) {
                    const std::string cale = legatura::CitesteTextDinRaspuns(rezultat.raspuns, "cale");
                    VERIFICA(fuzz::EsteSub(fuzz::Nativa(cale), arbore->casa.string()));
                }
                break;
            case 'c': {
                // The search walks only folders of the fuzz home.
                const std::string dosar = DosarulCautarii(dat);
                if (!dosar.empty() && !InCasa(dosar)) continue;
                gazda->PeFirulLegaturii([&] { rezultat = legatura::ComandaFisiere(dat); });
                if (rezultat.reusit) gasit = VerificaGasite(rezultat.raspuns);
                break;
            }
            default: continue;
        }
        if (std::getenv("KERVO_FUZZ_ARATA") != nullptr)
            std::fprintf(stderr, "%c: %s\n", rand[0], rezultat.reusit ? rezultat.raspuns.c_str() : rezultat.eroare.c_str());
        gazda->VerificaRegulileGazdei();
        VerificaCeENeatins();
        std::lock_guard<std::mutex> blocare(mutex_serviciu);
        for (std::size_t k = planse; k < serviciu.planse.size(); ++k)
            VERIFICA(fuzz::EsteSub(serviciu.planse[k], arbore->dosar1.string()) ||
                     fuzz::EsteSub(serviciu.planse[k], arbore->dosar2.string()));
        for (std::size_t k = sabloane; k < serviciu.sabloane.size(); ++k) {
            const std::string& corp = serviciu.sabloane[k];
            VERIFICA(!fuzz::EsteSub(corp, radacina.string()) || corp.ends_with(".tpl"));
        }
    }
    return 0;
}
