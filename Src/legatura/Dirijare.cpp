#include "legatura/Dirijare.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>

#include "baza/Eroare.hpp"
#include "baza/ParseazaJson.hpp"
#include "fisiere/ComandaFisiere.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "legatura/Releu.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Limite.hpp"

namespace {

enum class Inainte { Nimic, RezolvaFisierul };
enum class Dupa { Nimic, TrimitePlansele, UrcaSablonul };
enum class Limita { Obisnuita, Grea, Ifc };

struct Ruta {
    Inainte inainte = Inainte::Nimic;
    Limita limita = Limita::Obisnuita;
    Dupa dupa = Dupa::Nimic;
};

Ruta RutaPentru(std::string_view fel) {
    if (fel == "ia_planse" || fel == "plan_etaj" || fel == "foaie" || fel == "vedere_3d")
        return {Inainte::Nimic, Limita::Grea, Dupa::TrimitePlansele};
    if (fel == "export_ifc") return {Inainte::Nimic, Limita::Ifc, Dupa::TrimitePlansele};
    if (fel == "modifica" || fel == "plan" || fel == "parcela" || fel == "desen_pdf") return {Inainte::Nimic, Limita::Grea};
    if (fel == "deschide" || fel == "importa") return {Inainte::RezolvaFisierul, Limita::Grea};
    if (fel == "sablon_urca") return {Inainte::RezolvaFisierul, Limita::Grea, Dupa::UrcaSablonul};
    return {};
}

int Secunde(Limita limita) {
    const platforma::Limite& limite = platforma::LimiteleCurente();
    switch (limita) {
        case Limita::Grea: return static_cast<int>(limite.releu_greu.count());
        case Limita::Ifc: return static_cast<int>(limite.releu_ifc.count());
        case Limita::Obisnuita: break;
    }
    return static_cast<int>(limite.releu_obisnuit.count());
}

}  // namespace

bool DirijeazaComanda(const std::string& fel, const std::string& parametri, platforma::ClientHttp& client,
                      const std::string& cheie, const std::string& sesiune, const std::string& id_comanda,
                      std::string& raspuns, std::string& eroare) {
    // Two commands never reach the main thread's dispatcher: the connection thread carries them itself.
    if (fel == "fisiere") {
        try {
            raspuns = fisiere::ComandaFisiere(parametri);
            return true;
        } catch (const comenzi::Eroare& e) {
            eroare = e.what();
            return false;
        }
    }
    if (fel == "sablon_deschide")
        return DescarcaSablonul(parametri, client, cheie, sesiune, id_comanda, raspuns, eroare);

    const Ruta ruta = RutaPentru(fel);
    std::string de_trimis = parametri;
    if (ruta.inainte == Inainte::RezolvaFisierul && !RezolvaFisierul(parametri, de_trimis, eroare)) return false;
    if (!RuleazaPeFirulPrincipal(fel, de_trimis, Secunde(ruta.limita), raspuns, eroare)) return false;
    switch (ruta.dupa) {
        case Dupa::TrimitePlansele: return TrimitePlansele(client, cheie, sesiune, id_comanda, raspuns, eroare);
        case Dupa::UrcaSablonul: return UrcaSablonul(client, cheie, sesiune, id_comanda, raspuns, eroare);
        case Dupa::Nimic: break;
    }
    return true;
}

bool RezolvaFisierul(const std::string& parametri, std::string& parametri_noi, std::string& eroare) {
    rapidjson::Document document;
    const rapidjson::Value* fisier = nullptr;
    if (comenzi::ParseazaJson(parametri, document) && document.IsObject()) {
        const auto membru = document.FindMember("fisier");
        if (membru != document.MemberEnd()) fisier = &membru->value;
    }
    if (fisier == nullptr || !fisier->IsString()) {
        eroare = "lipseste `fisier` (id-ul dat de cautarea proiectelor)";
        return false;
    }
    platforma::TextLat cale;
    if (!fisiere::GasesteCaleaFisierului(fisier->GetString(), cale)) {
        eroare = "fisierul nu e cunoscut; cauta intii proiectele (Archicad a fost repornit sau e alt calculator)";
        return false;
    }
    rapidjson::StringBuffer tampon;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
    scriitor.StartObject();
    scriitor.Key("cale");
    scriitor.String(platforma::Utf8DinUtf16(cale));
    for (const char* cheie : {"x", "y", "rotire_grade"}) {
        const auto membru = document.FindMember(cheie);
        if (membru == document.MemberEnd() || !membru->value.IsNumber()) continue;
        scriitor.Key(cheie);
        scriitor.Double(membru->value.GetDouble());
    }
    const auto nume = document.FindMember("nume");
    if (nume != document.MemberEnd() && nume->value.IsString()) {
        scriitor.Key("nume");
        scriitor.String(nume->value.GetString(), nume->value.GetStringLength());
    }
    scriitor.EndObject();
    parametri_noi = tampon.GetString();
    return true;
}
