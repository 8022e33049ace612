#include "legatura/CautareaProiectelor.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "fisiere/CautareaFisierelor.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "legatura/Releu.hpp"
#include "platforma/Limite.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "serviciu/Protocol.hpp"

namespace legatura {

namespace {

std::string CheiaDosarului(std::string cale) {
    for (char& c : cale)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return cale;
}

// Asks the main thread's dialog; true when allowed, false with `eroare` set otherwise.
bool CereAcordul(const std::string& parametri, const std::string& refuz, std::string& eroare) {
    const int limita = static_cast<int>(platforma::LimiteleCurente().releu_greu.count());
    const Rezultat raspuns = RuleazaPeFirulPrincipal("_confirma_cautarea", parametri, limita);
    if (!raspuns.reusit) {
        eroare = raspuns.eroare;
        return false;
    }
    if (!EstePermis(raspuns.raspuns)) {
        eroare = refuz;
        return false;
    }
    return true;
}

}  // namespace

AcordulCautarii& AcordulDeCautare() {
    static AcordulCautarii acord;
    return acord;
}

Rezultat ComandaFisiere(const std::string& parametri) {
    rapidjson::Document document;
    std::string dosar;
    if (comenzi::ParseazaJson(parametri, document)) comenzi::CitireOperatie(document).TextOptional("dosar", dosar);

    std::string de_cautat = parametri;
    AcordulCautarii& acord = AcordulDeCautare();
    if (!dosar.empty()) {
        const platforma::TextLat dat = platforma::Utf16DinUtf8(dosar);
        // A share or a device path is refused before the user is asked about it: the search is for this
        // computer's own folders.
        const platforma::TextLat complet = fisiere::CaleaDosaruluiDat(dat);
        if (complet.empty()) return Rezultat::Esuat("dosarul dat nu e o cale valida");
        const std::string cale = platforma::Utf8DinUtf16(complet);
        document["dosar"].SetString(cale.c_str(), static_cast<rapidjson::SizeType>(cale.size()),  // json: rewritten
                                    document.GetAllocator());
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
        document.Accept(scriitor);
        de_cautat.assign(tampon.GetString(), tampon.GetSize());  // json: the writer's output

        std::string cheie = CheiaDosarului(cale);
        if (!acord.dosare.contains(cheie)) {
            std::string eroare;
            if (!CereAcordul("{\"dosar\":" + PuneInGhilimele(cale) + "}", "omul nu a permis cautarea in acel dosar",
                             eroare))
                return Rezultat::Esuat(std::move(eroare));
            acord.dosare.insert(std::move(cheie));
        }
    } else if (!acord.locurile_obisnuite) {
        std::string eroare;
        if (!CereAcordul("{}", "omul nu a permis cautarea proiectelor pe calculator", eroare))
            return Rezultat::Esuat(std::move(eroare));
        acord.locurile_obisnuite = true;
    }

    // The open project's path as the main thread last stored it: no host call from this thread.
    const platforma::TextLat proiect = platforma::Utf16DinUtf8(IaCaleaProiectului());
    return RuleazaComanda("fisiere", [&] { return fisiere::CautaFisiere(de_cautat, proiect); });
}

}  // namespace legatura
