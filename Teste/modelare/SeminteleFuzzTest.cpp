// The seeds of the command fuzz targets reach their commands' work: each, run as its target runs it on the sample
// house (`distribuie`: any command, every consent refused; `modifica`: the change command, consented to), is
// answered without an error and, for a change, with no operation refused. A seed whose name begins with "refuz"
// is a refusal kept on purpose and is only run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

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

bool EsteRefuzPastrat(const fs::path& samanta) { return samanta.filename().string().starts_with("refuz"); }

TEST(SeminteleFuzz, ComenzileRaspundFaraEroare) {
    for (const auto& intrare : fs::directory_iterator(fs::path(KERVO_CORPUS_FUZZ) / "distribuie")) {
        SCOPED_TRACE(intrare.path().filename().string());
        const std::string text = Continutul(intrare.path());
        const std::size_t rand_nou = text.find('\n');
        const std::string nume = text.substr(0, rand_nou);
        const std::string parametri = rand_nou == std::string::npos ? "" : text.substr(rand_nou + 1);
        if (kNeRulate.contains(nume)) continue;
        teste::CasaDeModificat casa;
        casa.Raspunde(false);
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
        casa.Raspunde(true);
        const std::string greseala = Greseala(casa.Modifica(Continutul(intrare.path())));
        if (!EsteRefuzPastrat(intrare.path())) {
            EXPECT_EQ(greseala, "");
        }
    }
}

}  // namespace
