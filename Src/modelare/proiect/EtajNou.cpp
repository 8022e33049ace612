// "etaj_nou": a story inserted above or below a story.
#include <string>

#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/TexteOperatiei.hpp"
#include "modelare/proiect/ComandaEtajului.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

std::string PregatesteEtajNou(const rapidjson::Value& intrare, Operatie& operatie) {
    std::string nume;
    comenzi::CitireOperatie citire(intrare);
    citire.TextCerut("nume", nume, "la etaj_nou dai `nume`", 200);
    citire.NumarCerut("inaltime", operatie.inaltime, "la etaj_nou dai `inaltime` în metri (între 1 și 30)", 1.0, 30.0);
    if (!citire.Refuz().empty()) return citire.Refuz();
    operatie.nume_atribut = comenzi::UniStringDinUtf8(nume);
    operatie.sub = comenzi::EsteAdevarat(intrare, "sub");

    // Without `fata_de`, the lowest story for a story below, else the highest.
    std::int64_t referinta = 0;
    if (const auto fata_de = CitesteIndexulEtajului(intrare, "fata_de")) {
        referinta = *fata_de;
    } else {
        const InfoEtaj proiect = CitesteInfoEtaj(0);
        referinta = operatie.sub ? proiect.primul : proiect.ultimul;
    }
    const InfoEtaj info = CitesteInfoEtajulNumarului(referinta);
    if (!info.gasit) return "etajul " + std::to_string(referinta) + " nu există în model";
    operatie.etaj = static_cast<short>(referinta);
    operatie.descriere = "Etaj nou „" + nume + "”, " + (operatie.sub ? "sub" : "deasupra") + " etajului " +
                         std::to_string(referinta) + " („" + info.nume + "”), înălțime " +
                         FormateazaCuPunct(operatie.inaltime) + " m";
    return {};
}

std::string ExecutaEtajNou(Operatie& operatie) {
    const GSErrCode cod = ComandaEtajului(operatie.sub ? APIStory_InsBelow : APIStory_InsAbove, operatie.etaj,
                                          operatie.inaltime, 0.0, operatie.nume_atribut);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
