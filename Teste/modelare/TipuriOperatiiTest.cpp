// The lists of change types agree where each is read on its own: what a plan may allow and label, what the
// engine dispatches, what goes through the operation table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/PlanAprobat.hpp"
#include "modelare/motor/TabelOperatii.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace {

TEST(TipuriOperatii, PlanulSiMotorulStiuAceleasiTipuri) {
    const auto& plan = modelare::TipuriOperatii;
    for (const auto tip : plan) EXPECT_NE(modelare::CautaTipul(tip), nullptr) << tip;
    std::size_t in_tabel = 0;
    for (const modelare::TipOperatie& tip : modelare::TipuriDeOperatii) {
        EXPECT_TRUE(modelare::EsteTipCunoscut(tip.nume)) << tip.nume;
        EXPECT_EQ(std::count(plan.begin(), plan.end(), tip.nume), tip.nume == "sterge" ? 0 : 1) << tip.nume;
        const bool tabel = tip.fel == modelare::FelTip::Tabel;
        EXPECT_EQ(modelare::CautaFelOperatie(tip.nume) != nullptr, tabel) << tip.nume;
        if (tabel) {
            EXPECT_EQ(modelare::TabelOperatii()[in_tabel++].nume, tip.nume) << "the table keeps the list's order";
        }
    }
    EXPECT_EQ(in_tabel, modelare::kNumarOperatiiDinTabel);
    EXPECT_EQ(modelare::TipuriDeOperatii.size(), plan.size() + 1) << "every type a plan allows, and \"sterge\"";
    EXPECT_FALSE(modelare::EsteTipCunoscut("Perete"));
    EXPECT_EQ(modelare::CautaTipul("Perete"), nullptr);
}

}  // namespace
