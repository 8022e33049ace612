// Rooms on generated stories of 50, 200 and 800 rooms (a grid of 4 × 3 m rooms, ten to a row, each side its own
// wall 0.2 thick on its axis, each room an automatic zone): how long the stand-in takes to find one zone's
// outline from the walls, and how long `reface_incaperi` takes per room it makes again, inside one undo step as
// the change command runs it. Both should grow at most linearly with the story's walls, so per room from 200
// to 800 rooms by about 4 at most. Run:
//   bench-incaperi --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <rapidjson/document.h>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Api/ApelPasi.hpp"
#include "Simulata/CampuriTipizate.hpp"
#include "Simulata/Elemente/ZoneAutomate.hpp"
#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/GuidNou.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace {

// GasireaZonei works out its probe points from the same row length and room size that Etajul
// builds with, so the two must keep using these constants together.
constexpr int kPeRand = 10;
constexpr double kLatime = 4.0, kAdancime = 3.0;

// The 0.2 thickness goes with the 0.1 inset of the zone outlines in Etajul, half a wall on each
// side; change one and the other must follow.
simulata::Element PereteDeProba(double x1, double y1, double x2, double y2) {
    simulata::Element perete;
    perete.tip = simulata::TipElement::Perete;
    perete.guid = simulata::GuidNou();
    perete.inceput = {x1, y1}, perete.capat = {x2, y2};
    perete.grosime = 0.2, perete.inaltime = 3.0;
    perete.tipizate.Ale<simulata::CampuriPerete>().linie_referinta_pune(1);
    return perete;
}

// `camere` rooms on story 0 and the walls around them.
simulata::Model Etajul(int camere) {
    // Each room adds its lower and left walls, and the neighbours to the right and above supply
    // the other two, so a shared side is one wall and not two on top of each other.
    simulata::Model model = simulata::ProiectNou();
    model.atribute.push_back(
        simulata::Atribut{simulata::TipAtribut::CategorieZona, 1, GS::UniString(u"Camere"), {}, {}, {}, {}});
    // Rounds up, so a partly filled last row still counts: 53 rooms give 6 rows.
    const int randuri = (camere + kPeRand - 1) / kPeRand;
    for (int r = 0; r < randuri; ++r)
        for (int c = 0; c < kPeRand && r * kPeRand + c < camere; ++c) {
            const double x = c * kLatime, y = r * kAdancime;
            model.elemente.Adauga(PereteDeProba(x, y, x + kLatime, y));
            model.elemente.Adauga(PereteDeProba(x, y, x, y + kAdancime));
            // The right side is closed only where no room follows in the row, at the tenth column
            // or after the last room.
            if (c == kPeRand - 1 || r * kPeRand + c + 1 == camere)
                model.elemente.Adauga(PereteDeProba(x + kLatime, y, x + kLatime, y + kAdancime));
            // The top is closed where no room lies above, which also happens in the row before a
            // partly filled one. With 53 rooms, room 43 (r 4, c 3) gets a top wall because 5 * 10
            // + 3 reaches 53, while room 42 uses the lower wall of room 52.
            if (r == randuri - 1 || (r + 1) * kPeRand + c >= camere)
                model.elemente.Adauga(PereteDeProba(x, y + kAdancime, x + kLatime, y + kAdancime));
            simulata::Element zona;
            zona.tip = simulata::TipElement::Zona;
            zona.guid = simulata::GuidNou();
            zona.nume = GS::UniString::DinUtf8("Camera " + std::to_string(r * kPeRand + c + 1));
            zona.inaltime = 3.0;
            zona.categorie = 1;
            // The outline runs along the inner wall faces: the first room goes from (0.1, 0.1) to
            // (3.9, 2.9).
            zona.contur = {{x + 0.1, y + 0.1}, {x + kLatime - 0.1, y + 0.1}, {x + kLatime - 0.1, y + kAdancime - 0.1},
                           {x + 0.1, y + kAdancime - 0.1}};
            auto& campuri = zona.tipizate.Ale<simulata::CampuriZona>();
            campuri.automata = true;
            campuri.punct = simulata::Punct{x + 1.0, y + 1.0};
            model.elemente.Adauga(zona);
        }
    return model;
}

void GasireaZonei(benchmark::State& stare) {
    const int camere = static_cast<int>(stare.range(0));
    const simulata::Model model = Etajul(camere);
    int i = 0;
    for (auto _ : stare) {
        // Goes round the rooms in turn, so the time is not that of one position in the grid. Room
        // 57 is column 7, row 5, and its point is (29, 16), the same one its zone holds in punct.
        const int c = i++ % camere;
        const simulata::Punct punct{(c % kPeRand) * kLatime + 1.0, (c / kPeRand) * kAdancime + 1.0};
        if (!simulata::ConturulZoneiAutomate(model, 0, punct)) {
            stare.SkipWithError("nicio zona");
            return;
        }
    }
    // Etajul adds one zone per room, so the rest are walls: for 50 rooms 100 lower and left ones,
    // 5 closing the rows and 10 along the top, 115 in all.
    stare.counters["pereti"] = static_cast<double>(model.elemente.Numar() - static_cast<std::size_t>(camere));
}

struct Refacere {
    rapidjson::Document operatie;
    std::string eroare;
    std::size_t refacute = 0;
    std::chrono::duration<double> durata{};
};

// Returns NoError even when the operation fails; the failure travels in eroare, which the caller
// has to check as well. The clock runs only in here, so opening and closing the undo step stay out
// of the time.
GSErrCode RuleazaRefacerea(void* date) {
    Refacere& r = *static_cast<Refacere*>(date);
    const auto inceput = std::chrono::steady_clock::now();
    modelare::Schimbare schimbare;
    r.eroare = modelare::DescrieRefaceIncaperi(r.operatie, schimbare);
    if (r.eroare.empty()) r.eroare = modelare::ExecutaRefaceIncaperi(r.operatie, schimbare);
    r.refacute = schimbare.noi.size();
    r.durata = std::chrono::steady_clock::now() - inceput;
    return NoError;
}

void RefaceIncaperile(benchmark::State& stare) {
    const int camere = static_cast<int>(stare.range(0));
    simulata::Gazda gazda;
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit()) {
        stare.SkipWithError("add-on-ul nu a pornit");
        return;
    }
    gazda.DeschideModelul(Etajul(camere));
    gazda.PuneIndicatorulZonelor(false);
    const auto citite = modelare::ListeazaIncaperileEtajului(0);
    // front() is reached only when the count matches, and the smallest story has 50 rooms, so the
    // list is not empty there.
    if (citite.size() != static_cast<std::size_t>(camere) || citite.front().manuala) {
        stare.SkipWithError(("camere citite: " + std::to_string(citite.size())).c_str());
        return;
    }
    Refacere refacere;
    refacere.operatie.Parse(R"({"tip":"reface_incaperi","etaj":0})");
    const GS::UniString nume(u"Refac");
    // Nothing is undone between iterations: each one starts from the rooms the previous one left,
    // and must again make exactly `camere` of them.
    for (auto _ : stare) {
        const GSErrCode cod = api::RuleazaPasAnulabil(&nume, RuleazaRefacerea, &refacere);
        if (cod != NoError || !refacere.eroare.empty() || refacere.refacute != static_cast<std::size_t>(camere)) {
            stare.SkipWithError(("refacerea a esuat: cod " + std::to_string(cod) + ", " +
                                 std::to_string(refacere.refacute) + " refacute, " + refacere.eroare)
                                    .c_str());
            return;
        }
        stare.SetIterationTime(refacere.durata.count());
        gazda.GolesteJurnalul();
    }
    if (gazda.BlocuriNeeliberate() != 0) stare.SkipWithError("blocuri neeliberate");
    // Rooms times iterations over the total manual time, inverted, gives seconds per room: 200
    // rooms in 3 iterations of 0.2 s are 0.001 s each.
    stare.counters["per_incapere"] =
        benchmark::Counter(camere, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(GasireaZonei)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefaceIncaperile)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
