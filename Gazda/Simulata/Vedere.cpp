/*
 * Keeps the list of open windows in step with the index of the front one, and empties the
 * selection. DeschideFereastra brings forward an existing floor plan or 3D window, keeping its
 * name and reference, or appends a new entry. The reference it returns points into the vector, so
 * a later opening or reset may invalidate it.
 */
#include "Simulata/Vedere.hpp"

#include <algorithm>

#include "Simulata/Model.hpp"

namespace simulata {

const FereastraDeschisa& Vedere::DeschideFereastra(API_WindowTypeID tip, GS::UniString nume, GS::UniString ref) {
    FereastraDeschisa fereastra;
    fereastra.tip = tip;
    const bool unica = tip == APIWind_FloorPlanID || tip == APIWind_3DModelID;
    if (unica) {
        const auto gasita = std::find_if(ferestre.begin(), ferestre.end(), [&](const auto& f) { return f.tip == tip; });
        if (gasita != ferestre.end()) {
            in_fata = static_cast<std::size_t>(gasita - ferestre.begin());
            return *gasita;
        }
    }
    // Windows of their own databases number them after the floor plan's.
    IdBaza baza = IdBaza::Plan;
    std::int32_t index = 0;
    for (const auto& f : ferestre) {
        baza = std::max(baza, f.baza);
        if (f.tip == tip) index = std::max(index, f.index);
    }
    fereastra.index = unica ? 0 : index + 1;
    // With only the floor plan open, a first section gets index 1 and database Plan + 1, a second
    // one index 2 and Plan + 2. A 3D window stays on Plan and does not raise the maximum.
    fereastra.baza = tip == APIWind_3DModelID ? IdBaza::Plan : static_cast<IdBaza>(static_cast<int>(baza) + 1);
    fereastra.nume = std::move(nume);
    fereastra.ref = std::move(ref);
    ferestre.push_back(std::move(fereastra));
    in_fata = ferestre.size() - 1;
    return ferestre.back();
}

void Vedere::GolesteSelectia() {
    selectate.clear();
    marchiza = API_SelEmpty;
    in_marchiza.clear();
}

void Vedere::Reseteaza() {
    // The list and in_fata are reset together, since InFata() indexes without a check.
    ferestre.assign(1, FereastraDeschisa{});
    in_fata = 0;
    GolesteSelectia();
    zoom.clear();
    documentare.Reseteaza();
}

}  // namespace simulata
