/*
 * Starts the add-on inside an in-process host and ties its checks to the object's lifetime. The
 * log's size is taken before loading, so the log text read later includes what start-up wrote.
 * Setup failures are recorded as test failures without throwing, so the test body still runs after
 * one.
 */
#include "GazdaModelare.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "AddOnMain/PuncteDeIntrare.hpp"
#include "Simulata/GuidNou.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Fisiere.hpp"
#include "text/Text.hpp"

namespace ajutatoare {

GazdaModelare::GazdaModelare() {
    inceput_jurnal_ = platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului());
    if (!gazda.IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei).Pornit())
        ADD_FAILURE() << "add-on-ul nu a pornit";
}

GazdaModelare::~GazdaModelare() {
    EXPECT_EQ(gazda.IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda.BlocuriNeeliberate(), 0u);
}

void GazdaModelare::DeschideCasa() {
    // Three parent steps climb from this source file to the root above Teste, so moving the file
    // to another depth breaks the path.
    const auto cale = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Gazda" /
                      "Proiecte" / "casa.pln";
    std::string eroare;
    if (!gazda.DeschideProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) ADD_FAILURE() << eroare;
}

std::string GazdaModelare::JurnalulNou() const {
    std::string text;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), text);
    // Clamping the offset gives an empty string when the log is now shorter than at the start;
    // substr would throw past the end.
    return text.substr(std::min(static_cast<std::size_t>(inceput_jurnal_), text.size()));
}

rapidjson::Document Json(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

simulata::Element Perete(double x1, double y1, double x2, double y2, double grosime, short etaj, std::string campuri) {
    simulata::Element perete;
    perete.tip = simulata::TipElement::Perete;
    // A fresh GUID for each wall lets one model hold several without their being confused.
    perete.guid = simulata::GuidNou();
    perete.etaj = etaj;
    perete.inceput = {x1, y1};
    perete.capat = {x2, y2};
    perete.grosime = grosime;
    perete.inaltime = 2.8;
    perete.campuri = std::move(campuri);
    return perete;
}

}  // namespace ajutatoare
