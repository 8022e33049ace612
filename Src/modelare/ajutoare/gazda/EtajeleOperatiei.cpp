/*
 * Answers questions about the project's stories from a list read again on each call, so nothing is
 * kept between calls. The overload that takes JSON only reads the `etaj` member and hands it to
 * the other, which holds the one check against the project's stories.
 */
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"

#include <vector>

#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/Etaje.hpp"

namespace modelare {

std::map<short, double> CitesteHartaEtajelor() {
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje);
    std::map<short, double> harta;
    for (const citire::Etaj& etaj : etaje) harta[etaj.index] = etaj.cota_m;
    return harta;
}

InfoEtaj CitesteInfoEtaj(short index) {
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje);
    InfoEtaj info;
    if (etaje.empty()) return info;
    // The first and last entries give the range even when `index` is unknown, in which case
    // `gasit` stays false.
    info.primul = etaje.front().index;
    info.ultimul = etaje.back().index;
    for (const citire::Etaj& etaj : etaje) {
        if (etaj.index != index) continue;
        info.gasit = true;
        info.nume = comenzi::Utf8DinUniString(etaj.nume);
        if (etaj.are_inaltime) info.inaltime = etaj.inaltime_m;
        break;
    }
    return info;
}

std::string CitesteEtajulOperatiei(const rapidjson::Value& operatie, short& etaj) {
    citire::NumarDeEtaj cerut;
    comenzi::CitireOperatie(operatie).Etaj("etaj", cerut);
    return CitesteEtajulOperatiei(cerut, etaj);
}

std::string CitesteEtajulOperatiei(citire::NumarDeEtaj cerut, short& etaj) {
    std::vector<citire::Etaj> etaje;
    short curent = 0;
    citire::CitesteEtajele(etaje, &curent);
    std::vector<short> indici;
    for (const citire::Etaj& e : etaje) indici.push_back(e.index);
    // The current story stands in before the check, so it is looked up too. A refusal leaves the
    // caller's `etaj` untouched.
    if (!cerut.dat) cerut = citire::NumarulEtajului(curent);
    if (std::string refuz = cerut.Refuz(indici); !refuz.empty()) return refuz;
    etaj = *cerut.index;
    return {};
}

}  // namespace modelare
