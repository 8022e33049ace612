// The seeds of the command fuzz targets reach their commands' work: each, run as its target runs it on the sample
// house (`distribuie`: any command, every consent refused or, after a "+", given; `modifica`: the change command,
// a request a line, consented to; `transfer`: the file received, imported with consent; `desen_pdf`: a redraw
// proposed, then its batches), is answered without an error and, for a change, with no operation refused. A seed
// whose name begins with "refuz" is a refusal kept on purpose and is only run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Modifica.hpp"
#include "json/ParseazaJson.hpp"

namespace {

namespace fs = std::filesystem;

// What the `distribuie` target does not run (the exports), and what only the connection thread carries: the
// dispatcher alone answers those with an error by design.
const std::set<std::string> kNeRulate = {"ia_planse", "plan_etaj", "foaie", "vedere_3d"};
const std::set<std::string> kPrinLegatura = {"fisiere", "deschide", "importa", "sablon_urca", "sablon_deschide"};

std::string Continutul(const fs::path& cale) {
    std::ifstream fisier(cale, std::ios::binary);
    return {std::istreambuf_iterator<char>(fisier), {}};
}

// "" when the reply is a JSON object with no operation refused, else what is wrong.
std::string Greseala(const std::string& raspuns) {
    if (raspuns.starts_with("eroare")) return raspuns;
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(raspuns, document) || !document.IsObject()) return "nu e un obiect JSON: " + raspuns;
    const auto erori = document.FindMember("erori");
    if (erori != document.MemberEnd() && erori->value.IsArray() && !erori->value.Empty())
        return "operatii refuzate: " + raspuns;
    return "";
}

// The seed's lines, as the targets that take a command a line split it.
std::vector<std::string> Randurile(const std::string& text) {
    std::vector<std::string> randuri;
    std::istringstream flux(text);
    for (std::string rand; std::getline(flux, rand);) randuri.push_back(rand);
    return randuri;
}

bool EsteRefuzPastrat(const fs::path& samanta) { return samanta.filename().string().starts_with("refuz"); }

TEST(SeminteleFuzz, ComenzileRaspundFaraEroare) {
    for (const auto& intrare : fs::directory_iterator(fs::path(KERVO_CORPUS_FUZZ) / "distribuie")) {
        SCOPED_TRACE(intrare.path().filename().string());
        const std::string text = Continutul(intrare.path());
        const std::size_t rand_nou = text.find('\n');
        std::string nume = text.substr(0, rand_nou);
        // A leading "+" is the user's yes to the consents, as the target reads it.
        const bool accepta = nume.starts_with('+');
        if (accepta) nume.erase(0, 1);
        const std::string parametri = rand_nou == std::string::npos ? "" : text.substr(rand_nou + 1);
        if (kNeRulate.contains(nume)) continue;
        teste::CasaDeModificat casa;
        casa.Raspunde(accepta);
        const std::string greseala = Greseala(casa.Ruleaza(nume, parametri));
        if (!EsteRefuzPastrat(intrare.path()) && !kPrinLegatura.contains(nume)) {
            EXPECT_EQ(greseala, "");
        }
    }
}

TEST(SeminteleFuzz, ModificariFacuteFaraRefuz) {
    for (const auto& intrare : fs::directory_iterator(fs::path(KERVO_CORPUS_FUZZ) / "modifica")) {
        SCOPED_TRACE(intrare.path().filename().string());
        teste::CasaDeModificat casa;
        // As the target does: the attribute import's sources read first.
        ASSERT_EQ(Greseala(casa.Ruleaza("setari", R"({"sectiuni":["import_atribute"]})")), "");
        for (const std::string& cerere : Randurile(Continutul(intrare.path()))) {
            casa.Raspunde(true);
            const std::string greseala = Greseala(casa.Modifica(cerere));
            if (!EsteRefuzPastrat(intrare.path())) {
                EXPECT_EQ(greseala, "");
            }
        }
    }
}

TEST(SeminteleFuzz, TransferuriConstruite) {
    const fs::path descarcari = fs::path(std::getenv("HOME")) / "Downloads";
    fs::create_directories(descarcari);
    for (const auto& intrare : fs::directory_iterator(fs::path(KERVO_CORPUS_FUZZ) / "transfer")) {
        SCOPED_TRACE(intrare.path().filename().string());
        fs::copy_file(intrare.path(), descarcari / "primit.kervo", fs::copy_options::overwrite_existing);
        teste::CasaDeModificat casa;
        casa.Raspunde(true);
        const std::string greseala = Greseala(casa.Modifica(
            R"({"operatii":[{"tip":"setare","sectiune":"transfer","actiune":"importa","nume":"primit"}]})"));
        if (!EsteRefuzPastrat(intrare.path())) {
            EXPECT_EQ(greseala, "");
        }
    }
    fs::remove(descarcari / "primit.kervo");
}

TEST(SeminteleFuzz, RefacerilePdfDesenate) {
    for (const auto& intrare : fs::directory_iterator(fs::path(KERVO_CORPUS_FUZZ) / "desen_pdf")) {
        SCOPED_TRACE(intrare.path().filename().string());
        const std::vector<std::string> randuri = Randurile(Continutul(intrare.path()));
        ASSERT_FALSE(randuri.empty());
        teste::CasaDeModificat casa;
        const std::string propunere = casa.Ruleaza("desen_pdf", "{\"pregateste\":" + randuri.front() + "}");
        ASSERT_EQ(Greseala(propunere), "");
        std::string id = teste::Json(propunere)["propunere"].GetString();
        for (std::size_t i = 1; i < randuri.size(); ++i) {
            // The user's own doing in the host ("#..."), which the target plays between the commands, is left out.
            if (randuri[i].starts_with('#')) continue;
            std::string lot = randuri[i];
            for (std::size_t la = lot.find("$propunere"); la != std::string::npos; la = lot.find("$propunere"))
                lot.replace(la, std::string_view("$propunere").size(), id);
            casa.Raspunde(true);
            const std::string raspuns = casa.Ruleaza("desen_pdf", lot);
            const std::string greseala = Greseala(raspuns);
            if (!EsteRefuzPastrat(intrare.path())) {
                EXPECT_EQ(greseala, "");
            }
            if (greseala.empty() && raspuns.find("\"propunere\"") != std::string::npos)
                id = teste::Json(raspuns)["propunere"].GetString();
        }
    }
}

}  // namespace
