#include "Afisare.hpp"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <ctime>

namespace serviciu_fals {

namespace {

// A long result is cut after this many lines: the person wants its shape, the script its outcome.
constexpr int kRanduriMaxime = 60;

std::string Ora() {
    const std::time_t acum = std::time(nullptr);
    std::tm local{};
    localtime_r(&acum, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::string Linie(const std::string& text) { return "[" + Ora() + "] " + text; }

std::string Ghilimele(const std::string& text) { return "\"" + text + "\""; }

std::string JsonAsezat(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError()) return "    " + json;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    document.Accept(writer);

    const std::string text(buffer.GetString(), buffer.GetSize());
    std::string iesire;
    int randuri = 0;
    std::size_t inceput = 0;
    while (inceput <= text.size()) {
        const auto sfarsit = text.find('\n', inceput);
        const auto rand = text.substr(inceput, sfarsit == std::string::npos ? std::string::npos : sfarsit - inceput);
        if (randuri == kRanduriMaxime) {
            int ramase = 1;
            for (auto i = text.find('\n', inceput); i != std::string::npos; i = text.find('\n', i + 1)) ++ramase;
            iesire += "\n    ... (inca " + std::to_string(ramase) + " randuri)";
            break;
        }
        iesire += (randuri == 0 ? "    " : "\n    ") + rand;
        ++randuri;
        if (sfarsit == std::string::npos) break;
        inceput = sfarsit + 1;
    }
    return iesire;
}

}  // namespace

void Scrie(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string DescrieComanda(const std::string& id, const std::string& fel, const std::string& parametri) {
    return Linie("-> " + id + " " + fel + (parametri.empty() ? "" : " " + parametri));
}

std::string DescrieRaspunsul(const RaspunsPrimit& raspuns, const std::string& fel) {
    const std::string cap = "<- " + raspuns.comanda + " " + fel + ": ";
    if (!raspuns.are_rezultat) {
        return Linie(cap + "eroare: " + (raspuns.eroare.empty() ? "(fara text)" : raspuns.eroare));
    }
    return Linie(cap + "ok, " + std::to_string(raspuns.rezultat.size()) + " octeti") + "\n" +
           JsonAsezat(raspuns.rezultat);
}

std::string DescrieSalutul(const Salut& salut) {
    if (salut.sesiune.empty()) return Linie("salut refuzat (corp nevalid): " + salut.corp);
    return Linie("salut de la " + Ghilimele(salut.calculator) + ": proiect " + Ghilimele(salut.proiect) +
                 ", Archicad " + salut.versiune_archicad + ", add-on " + salut.versiune_addon + " (" +
                 salut.platforma + "); sesiune " + salut.sesiune +
                 (salut.dosar_proiect.empty() ? "" : ", dosar " + salut.dosar_proiect));
}

std::string DescrieActualizarea(const Actualizare& actualizare) {
    if (actualizare.alegere) {
        return Linie("dosar ales: " + (actualizare.dosar_ales.empty() ? "(niciunul)" : actualizare.dosar_ales) +
                     " (" + actualizare.sesiune + ")");
    }
    return Linie("proiect schimbat: " + Ghilimele(actualizare.proiect) +
                 (actualizare.dosar_proiect.empty() ? "" : ", dosar " + actualizare.dosar_proiect) + " (" +
                 actualizare.sesiune + ")");
}

std::string DescrieRaportul(const RaportPrimit& raport) {
    return Linie("raport de eroare din " + raport.loc + ": " + raport.tip + ": " + raport.mesaj);
}

std::string DescriePlecarea(const Plecare& plecare) {
    return Linie("la revedere: " + plecare.sesiune + (plecare.motiv.empty() ? "" : " (" + plecare.motiv + ")"));
}

std::string DescrieIncarcarea(const Incarcare& incarcare) {
    return Linie("fisier primit la " + incarcare.cale + ": " + Ghilimele(incarcare.nume) + ", " +
                 std::to_string(incarcare.continut.size()) + " octeti (comanda " + incarcare.comanda + ")");
}

}  // namespace serviciu_fals
