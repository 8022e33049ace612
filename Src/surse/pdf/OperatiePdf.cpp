// The reading of one drawing operation: its keys in the order it has always checked them, each shape's own.
#include "surse/pdf/OperatiePdf.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "json/ArataAMetri.hpp"
#include "text/Text.hpp"

namespace surse {

namespace {

constexpr std::size_t kMaximLiniiModel = 64;
constexpr std::string_view kPunctePdfGresite = "puncte greșite";
constexpr std::string_view kCercPdfGresit = "cerc greșit";
constexpr std::string_view kHasuraPdfFaraInele = "hașură fără inele";
constexpr std::string_view kModelPdfGresit = "model de hașură greșit";
constexpr std::string_view kLiniePdfGresita = "linie de model greșită";
constexpr std::string_view kTextPdfGresit = "text greșit";

comenzi::RegulaListei RegulaPunctelor(std::string_view mesaj) {
    return {.minim = 1, .maxim = kMaximNumerePuncte / 2, .lipsa = mesaj, .forma = mesaj, .prea_multe = mesaj,
            .prea_putine = mesaj, .element = mesaj};
}

// Coordinates from outside look like metres (ArataAMetri), or are no point at all; a point within 1e-9 of the one
// kept before it is dropped. False for a point that does not.
bool PastreazaPunctele(std::vector<API_Coord>& puncte) {
    std::size_t pastrate = 0;
    for (const API_Coord& c : puncte) {
        if (!modelare::ArataAMetri(c)) return false;
        if (pastrate > 0 && std::abs(c.x - puncte[pastrate - 1].x) < 1e-9 &&
            std::abs(c.y - puncte[pastrate - 1].y) < 1e-9)
            continue;
        puncte[pastrate++] = c;
    }
    puncte.resize(pastrate);
    return true;
}

void CitesteLinia(comenzi::CitireOperatie& citire, OperatiePdf& operatie) {
    std::int32_t z = 0;
    citire.IntregOptional("z", z);
    operatie.inchisa = z == 1;
    CitestePuncteleOperatiei(citire, "p", operatie.puncte, kPunctePdfGresite);
}

// `p` = [x, y, raza]: the centre looks like metres, the radius is above 0 and no greater than a coordinate may be.
void CitesteCercul(comenzi::CitireOperatie& citire, OperatiePdf& operatie) {
    constexpr std::string_view k = kCercPdfGresit;
    std::vector<double> p;
    citire.Numere("p", p, {.minim = 3, .maxim = 3, .lipsa = k, .forma = k, .prea_multe = k, .prea_putine = k,
                           .element = k});
    if (!citire.Refuz().empty()) return;
    if (!modelare::ArataAMetri(API_Coord{p[0], p[1]}) || !(p[2] > 0.0 && p[2] <= modelare::kCoordonataMaxima)) {
        citire.Refuza(k);
        return;
    }
    operatie.centru = {p[0], p[1]};
    operatie.raza = p[2];
}

// One family of a model's lines: every number finite, the spacing in (0.000001, 1000], and `bucati` = [dash, gap]
// when it is a pair of numbers (a dash above 0, a gap not below it), a solid line otherwise.
void CitesteLiniaModelului(comenzi::CitireOperatie& linie, ModelHasuraPdf& model) {
    constexpr std::string_view k = kLiniePdfGresita;
    double unghi = 0.0, pas = 0.0, decalaj = 0.0, x = 0.0, y = 0.0;
    linie.NumarCerut("unghi", unghi, k).NumarCerut("pas", pas, k).NumarCerut("decalaj", decalaj, k);
    linie.NumarCerut("x", x, k).NumarCerut("y", y, k);
    if (!(pas > 0.000001 && pas <= 1000.0)) linie.Refuza(k);
    std::vector<double> bucati;
    linie.Numere("bucati", bucati, {.maxim = 2});
    double bucata = 1.0, gol = 0.0;
    if (bucati.size() == 2) {
        bucata = bucati[0], gol = bucati[1];
        if (!std::isfinite(bucata) || !std::isfinite(gol) || !(bucata > 0.0) || !(gol >= 0.0)) linie.Refuza(k);
    }
    const auto parte = static_cast<std::int32_t>(2 * model.familii.size());
    model.familii.push_back({pas, unghi * std::numbers::pi / 180.0, decalaj, {x, y}, 2, parte});
    model.bucati.push_back(bucata);
    model.bucati.push_back(gol);
}

// The fill model: "" or the batch's refusal, the model's name becoming a fill of the project (cut on a whole
// character, so that it is valid text).
std::string CitesteModelul(comenzi::CitireOperatie& citire, OperatiePdf& operatie) {
    std::string ascuns;
    citire.Obiect("model", {}, kModelPdfGresit, [&](comenzi::CitireOperatie& model) {
        ModelHasuraPdf& citit = operatie.model.emplace();
        // Its hidden characters refuse the batch, apart from the model's own refusal.
        comenzi::CitireOperatie nume = model.Aparte();
        bool are_nume = false;
        ascuns = nume.NumeTaiat("nume", citit.nume, kMaximNumeModel, &are_nume).Refuz();
        if (!are_nume) model.Refuza(kModelPdfGresit);
        const std::string_view k = kModelPdfGresit;
        model.Lista("linii",
                    {.minim = 1, .maxim = kMaximLiniiModel, .lipsa = k, .forma = k, .prea_multe = k,
                     .prea_putine = k, .element = kLiniePdfGresita},
                    [&](comenzi::CitireOperatie& linie) { CitesteLiniaModelului(linie, citit); });
    });
    return ascuns;
}

std::string CitesteHasura(comenzi::CitireOperatie& citire, OperatiePdf& operatie) {
    const std::string_view k = kHasuraPdfFaraInele;
    std::size_t puncte_citite = 0;
    citire.Lista("r", {.minim = 1, .maxim = kMaximInele, .lipsa = k, .forma = k, .prea_multe = k, .prea_putine = k},
                 [&](comenzi::CitireOperatie& inel) {
                     std::vector<API_Coord>& puncte = operatie.inele.emplace_back();
                     if (CitestePuncteleOperatiei(inel, puncte, kInelPdfGresit) &&
                         (puncte.size() < 3 || (puncte_citite += puncte.size()) > kMaximPuncteHasura))
                         inel.Refuza(kInelPdfGresit);
                 });
    operatie.arie = citire.EsteAdevarat("arie");
    operatie.gol = citire.EsteAdevarat("gol");
    return CitesteModelul(citire, operatie);
}

// The text's one point, its words and their size (2 when not given; given, above 0 and no greater than a
// coordinate may be, then held to 0.3 to 100) and angle in degrees.
std::string CitesteTextul(comenzi::CitireOperatie& citire, OperatiePdf& operatie) {
    constexpr std::string_view k = kTextPdfGresit;
    // The words first: drawn as they are, line breaks kept, any other hidden character refuses the batch whatever
    // else of the text is wrong.
    std::string cuvinte;
    bool are_cuvinte = false;
    comenzi::CitireOperatie randuri = citire.Aparte();
    const std::string ascuns = randuri.TextPeRanduriOptional("s", cuvinte, &are_cuvinte).Refuz();
    if (!are_cuvinte) citire.Refuza(k);
    if (CitestePuncteleOperatiei(citire, "p", operatie.puncte, k) && operatie.puncte.size() != 1) citire.Refuza(k);
    bool marime_data = false;
    citire.NumarOptional("h", operatie.marime, 0.0, modelare::kCoordonataMaxima, k, &marime_data)
        .NumarOptional("a", operatie.unghi);
    if (marime_data && !(operatie.marime > 0.0)) citire.Refuza(k);
    operatie.marime = std::clamp(operatie.marime, 0.3, 100.0);
    if (!ascuns.empty()) return ascuns;
    // Cut on a whole character, so the words stay valid text.
    operatie.text = platforma::TaieUtf8(cuvinte, kMaximTextPdf);
    return "";
}

}  // namespace

bool CitestePuncteleOperatiei(comenzi::CitireOperatie& operatie, std::string_view cheie,
                              std::vector<API_Coord>& puncte, std::string_view mesaj) {
    puncte.clear();
    operatie.PunctePlate(cheie, puncte, RegulaPunctelor(mesaj));
    if (operatie.Refuz().empty() && !PastreazaPunctele(puncte)) operatie.Refuza(mesaj);
    return operatie.Refuz().empty();
}

bool CitestePuncteleOperatiei(comenzi::CitireOperatie& element, std::vector<API_Coord>& puncte,
                              std::string_view mesaj) {
    puncte.clear();
    element.PunctePlate(puncte, RegulaPunctelor(mesaj));
    if (element.Refuz().empty() && !PastreazaPunctele(puncte)) element.Refuza(mesaj);
    return element.Refuz().empty();
}

std::string CitesteOperatiaPdf(const comenzi::CitireOperatie& element, OperatiePdf& operatie) {
    comenzi::CitireOperatie citire = element.Aparte();
    std::int32_t c = 0;
    bool are_tip = false, are_categorie = false;
    citire.TextOptional("t", operatie.tip, &are_tip).IntregOptional("c", c, &are_categorie);
    if (!are_tip || !are_categorie) {
        operatie.refuz = "operație fără `t` sau `c`";
        return "";
    }
    operatie.categorie = c;
    operatie.culoare = citire.TextSauGol("col");
    std::string ascuns;
    if (operatie.tip == "l" || operatie.tip == "p")
        CitesteLinia(citire, operatie);
    else if (operatie.tip == "o")
        CitesteCercul(citire, operatie);
    else if (operatie.tip == "h")
        ascuns = CitesteHasura(citire, operatie);
    else if (operatie.tip == "x")
        ascuns = CitesteTextul(citire, operatie);
    else
        citire.Refuza("tip necunoscut: " + operatie.tip);
    operatie.refuz = citire.Refuz();
    return ascuns;
}

}  // namespace surse
