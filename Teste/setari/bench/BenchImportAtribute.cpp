// The settings section "import_atribute" (`importa`) against the stand-in host with the add-on loaded, from a
// template of N fills or N line types, each named apart: into a project without them (all created) and into one
// that has them all under the same names, with `suprascrie` (all replaced in place). The proposal (the source read
// through the host, its names compared with the project's) and the apply (the source read again, each attribute
// created or replaced) are timed apart, the apply inside one undo step that is undone, untimed, before the next
// run. From 10^3 to 10^4 attributes the time should grow at most 12x: `per_atribut` should stay about flat. Run:
//   bench-import-atribute --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "AnuleazaNecronometrat.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Comun/Gazda/PasAnulabil.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "setari/OperatiaSetare.hpp"
#include "setari/SchimbareSetare.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"
#include "PropuneInBucla.hpp"

namespace {

bool PornesteGazda(benchmark::State& stare, simulata::Gazda& gazda) {
    if (gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) return true;
    stare.SkipWithError("add-on-ul nu a pornit");
    return false;
}

// What the benchmark imports: its kind in the request, the host's type, and one attribute's fields as the source
// gives them and as the project holds them before they are replaced.
struct Fel {
    const char* cheie;
    simulata::TipAtribut tip;
    const char* din_sursa;
    const char* din_proiect;
};
constexpr Fel kFeluri[] = {
    {"hasuri", simulata::TipAtribut::Hasura,
     R"({"fel":"vectoriala","spatiu_x":1.0,"spatiu_y":1.0,"linii":[0.2,0.5235987756,0.05,0.0,0.0,0,0]})",
     R"({"fel":"vectoriala","spatiu_x":2.0,"spatiu_y":2.0,"linii":[0.4,0.7853981634,0.1,0.0,0.0,0,0]})"},
    {"linii", simulata::TipAtribut::Linie, R"({"fel":"intrerupta","segmente_mm":[4.0,1.0,0.0,1.0]})",
     R"({"fel":"intrerupta","segmente_mm":[2.0,0.5,0.0,0.5]})"},
};

// A new project with `n` attributes of the kind, "<cheie> 1" to "<cheie> n", each with the fields given.
bool CuAtribute(const Fel& fel, int n, const char* campuri, simulata::Model& model, std::string& eroare) {
    model = simulata::ProiectNou();
    for (int i = 1; i <= n; ++i) {
        simulata::Atribut a;
        a.tip = fel.tip;
        a.index = i;
        a.nume = GS::UniString::DinUtf8(std::string(fel.cheie) + " " + std::to_string(i));
        if (!simulata::CitesteCampurileAtributului(campuri, a, eroare)) return false;
        model.atribute.push_back(std::move(a));
    }
    return true;
}

// The source template written into a folder of its own and registered as the project-file search would: its id.
std::string Sursa(const Fel& fel, int n, std::string& eroare) {
    simulata::Model model;
    if (!CuAtribute(fel, n, fel.din_sursa, model, eroare)) return "";
    const std::filesystem::path dosar = std::filesystem::temp_directory_path() / "kervo-bench-import-atribute";
    std::filesystem::create_directories(dosar);
    const platforma::TextLat cale =
        platforma::Utf16DinUtf8((dosar / (std::string(fel.cheie) + "-" + std::to_string(n) + ".tpl")).string());
    if (!simulata::SalveazaProiectul(cale, model, eroare)) return "";
    return fisiere::InregistreazaFisierul(cale);
}

// The host started with the project the run imports into and the request, or the benchmark told why not.
bool Pregateste(benchmark::State& stare, simulata::Gazda& gazda, rapidjson::Document& op) {
    const Fel& fel = kFeluri[stare.range(1)];
    const int n = static_cast<int>(stare.range(0));
    const bool suprascrie = stare.range(2) != 0;
    if (!PornesteGazda(stare, gazda)) return false;
    std::string eroare;
    const std::string sursa = Sursa(fel, n, eroare);
    simulata::Model proiect;
    if (sursa.empty() || !CuAtribute(fel, suprascrie ? n : 0, fel.din_proiect, proiect, eroare)) {
        stare.SkipWithError(eroare.c_str());
        return false;
    }
    gazda.DeschideModelul(std::move(proiect));
    op.Parse((R"({"tip":"setare","sectiune":"import_atribute","actiune":"importa","sursa":")" + sursa +
              R"(","tipuri":[")" + fel.cheie + R"("],"suprascrie":)" + (suprascrie ? "true" : "false") + "}")
                 .c_str());
    stare.SetLabel(std::string(fel.cheie) + (suprascrie ? ", înlocuite" : ", create"));
    return true;
}

void Incheie(benchmark::State& stare, const simulata::Gazda& gazda) {
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    stare.counters["per_atribut"] = benchmark::Counter(
        static_cast<double>(stare.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Propune(benchmark::State& stare) {
    simulata::Gazda gazda;
    rapidjson::Document op;
    if (!Pregateste(stare, gazda, op)) return;
    // As every request starts: the names the last proposal noted as created are forgotten.
    if (!bench::PropuneInBucla(stare, gazda, op, [] { setari::UitaNumeleCreate(); })) return;
    Incheie(stare, gazda);
}

// The apply inside one undo step, as the change command runs it: "" or the refusal.
std::string AplicaInPas(const rapidjson::Document& op, setari::SchimbareSetare& schimbare) {
    std::string eroare;
    teste::PasAnulabil(
        [&] {
            eroare = setari::AplicaOperatiaSetare(op, schimbare);
            return NoError;
        },
        "KERVO: import atribute");
    return eroare;
}

void Aplica(benchmark::State& stare) {
    simulata::Gazda gazda;
    rapidjson::Document op;
    if (!Pregateste(stare, gazda, op)) return;
    setari::SchimbareSetare propusa;
    if (const std::string eroare = setari::PropuneOperatiaSetare(op, propusa); !eroare.empty()) {
        stare.SkipWithError(eroare.c_str());
        return;
    }
    for (auto _ : stare) {
        setari::SchimbareSetare schimbare = propusa;
        const std::string eroare = AplicaInPas(op, schimbare);
        if (!eroare.empty() || !schimbare.atentie.empty()) {
            stare.SkipWithError((eroare + schimbare.atentie).c_str());
            return;
        }
        bench::AnuleazaNecronometrat(stare, gazda);
    }
    Incheie(stare, gazda);
}

// N, the kind (0 fills, 1 line types), and whether the project has them all already (replaced in place).
BENCHMARK(Propune)
    ->ArgsProduct({{1000, 10000}, {0, 1}, {0, 1}})
    ->ArgNames({"n", "fel", "suprascrie"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Aplica)
    ->ArgsProduct({{1000, 10000}, {0, 1}, {0, 1}})
    ->ArgNames({"n", "fel", "suprascrie"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
