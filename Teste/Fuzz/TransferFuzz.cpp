// A collaborator's transfer file built into the sample house in the stand-in host, with the user saying yes: the
// input is the file's bytes, put in the fuzz home's Downloads folder, where the section looks for files received.
// The change command reads it, describes it, builds it inside its undo step, answers a JSON object or fails with
// comenzi::Eroare, releases every host block and calls the host only from the main thread; and the user's Undo of
// every step it made brings the model back to the house as it was opened. Each of the project's stories the file
// gives no level ends where it stood, or the reply names it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;
std::filesystem::path fisierul;  // Downloads/primit.kervo in the fuzz home

// The story indices to which the file gives a level: its `atribute.etaje.lista` entries with an integer `index` and
// a number `cota_m`, as far as the bytes are JSON.
std::set<int> IndiciCuCota(std::string_view date) {
    std::set<int> indici;
    rapidjson::Document document;
    document.Parse(date.data(), date.size());
    if (!document.IsObject() || !document.HasMember("atribute") || !document["atribute"].IsObject()) return indici;
    const rapidjson::Value& atribute = document["atribute"];
    if (!atribute.HasMember("etaje") || !atribute["etaje"].IsObject()) return indici;
    const rapidjson::Value& etaje = atribute["etaje"];
    if (!etaje.HasMember("lista") || !etaje["lista"].IsArray()) return indici;
    for (const rapidjson::Value& etaj : etaje["lista"].GetArray())
        if (etaj.IsObject() && etaj.HasMember("index") && etaj["index"].IsInt() && etaj.HasMember("cota_m") &&
            etaj["cota_m"].IsNumber())
            indici.insert(etaj["index"].GetInt());
    return indici;
}

// Each story the house had, by its id, that moved although the file gives its index no level: the reply names it
// ("etajul <index> „<nume>” a rămas la …").
void VerificaEtajele(const std::vector<simulata::Etaj>& inainte, const std::set<int>& cu_cota, const std::string& raspuns) {
    if (raspuns.empty()) return;
    for (const simulata::Etaj& dupa : casa->gazda.Modelul().etaje)
        for (const simulata::Etaj& vechi : inainte) {
            if (vechi.id != dupa.id || cu_cota.contains(vechi.index) || std::abs(vechi.nivel - dupa.nivel) <= 1e-6) continue;
            VERIFICA(raspuns.find("etajul " + std::to_string(dupa.index) + " ") != std::string::npos);
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    casa = fuzz::PornesteInGazda<fuzz::CasaInGazda>(argc, argv);
    // Downloads as the add-on finds it on this system: the home's own, no user-dirs file naming another.
    const std::filesystem::path descarcari = std::filesystem::path(std::getenv("HOME")) / "Downloads";
    std::filesystem::create_directories(descarcari);
    fisierul = descarcari / "primit.kervo";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    {
        std::ofstream iesire(fisierul, std::ios::binary | std::ios::trunc);
        iesire.write(reinterpret_cast<const char*>(date), static_cast<std::streamsize>(marime));
        VERIFICA(iesire.good());
    }
    const std::vector<simulata::Etaj> inainte = casa->gazda.Modelul().etaje;
    const std::set<int> cu_cota = IndiciCuCota({reinterpret_cast<const char*>(date), marime});
    casa->ModificaAcceptatSiAnulat(
        {R"({"operatii":[{"tip":"setare","sectiune":"transfer","actiune":"importa","nume":"primit"}]})"},
        [&](const std::string& raspuns) { VerificaEtajele(inainte, cu_cota, raspuns); });
    return 0;
}
