/*
 * Picks a riser count for a stair and writes it, with the riser height and going that follow, into
 * the stair's record. The total height must already be in that record, because it is divided by
 * the count and is not read from the parameters. A count asked for wins over a going asked for,
 * and only without either are the tool's rules weighed.
 */
#include "modelare/scari/NumaraContratreptele.hpp"

#include <cmath>
#include <string>

#include "jurnal/Jurnal.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

// How far a value lies outside a rule's enforced bounds.
double Depasire(const API_StairRule& regula, double v) {
    // A bound that is not enabled adds nothing: with an enabled minimum of 0.15, a value of 0.12
    // gives 0.03.
    double d = 0.0;
    if (regula.minEnabled && regula.minValue > v) d += regula.minValue - v;
    if (regula.maxEnabled && v > regula.maxValue) d += v - regula.maxValue;
    return d;
}

std::string TextRegula(const API_StairRule& r) {
    return FormateazaNumar(r.minValue) + "-" + FormateazaNumar(r.maxValue) + " (" + (r.minEnabled ? "1" : "0") +
           (r.maxEnabled ? "1" : "0") + ")";
}

}  // namespace

void NumaraContratreptele(const ParametriScara& p, API_Element& scara) {
    API_StairType& s = scara.stair;
    const double H = s.totalHeight;
    const double L = LungimeaLiniei(p);
    long n = 0;
    if (p.contratrepte >= 1) {
        n = p.contratrepte;
    } else if (long din_treapta = p.treapta > 0.0 ? std::lround(L / p.treapta) : 0; din_treapta >= 1) {
        n = din_treapta;
    } else {
        double cel_mai_bun = 1e9;
        for (long k = 2; k <= 200; ++k) {
            const double h = H / static_cast<double>(k), b = L / static_cast<double>(k);
            const double depasire = Depasire(s.riserHeightRule, h) + Depasire(s.treadDepthRule, b) +
                                    Depasire(s.walklineRule, 2.0 * h + b) + Depasire(s.riserTreadRule, h + b);
            // One millimetre outside a rule costs 0.1, as much as a step 10 cm off 0.63, so the
            // rules outweigh comfort. With no rule broken, H = 3 and L = 4.5 give 0.026 for 16
            // risers and 0.012 for 17, so 17 wins. On a tie the smaller count stays.
            const double scor = 100.0 * depasire + std::fabs(2.0 * h + b - 0.63);
            if (scor < cel_mai_bun) cel_mai_bun = scor, n = k;
        }
    }
    legatura::ScrieInJurnal("modelare: reguli scara h " + TextRegula(s.riserHeightRule) + ", b " +
                            TextRegula(s.treadDepthRule) + ", 2h+b " + TextRegula(s.walklineRule) + ", h+b " +
                            TextRegula(s.riserTreadRule) + "; aleg " + std::to_string(n) + " pe " +
                            FormateazaNumar(L) + " m");
    // A going nearly as long as the line rounds to a single riser; two is the least written to the
    // record.
    if (n < 2) n = 2;
    s.stepNum = static_cast<std::int32_t>(n);
    s.riserHeight = H / static_cast<double>(n);
    s.treadDepth = L / static_cast<double>(n);
    s.stepValuesSet = true;
}

}  // namespace modelare
