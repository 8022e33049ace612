#include "citire/Unealta.hpp"

#include "AddOnMain/ServiciulPropriu.hpp"
#include "ApelUnelte.hpp"
#include "Resources/Identitate.hpp"
#include "comenzi/Eroare.hpp"
#include "comenzi/ParseazaJson.hpp"
#include "comenzi/ScrieCheie.hpp"
#include "legatura/Jurnal.hpp"

namespace {

// The settings dialog waiting for the host's loop: the dialog cannot open inside the command, whose reply
// would wait for the user to close it.
struct UneltaInAsteptareTip {
    bool asteapta = false;
    API_ToolBoxItem unealta;
} UneltaInAsteptare;

}  // namespace

std::string EnumeraUneltele() {
    std::string lista;
    for (const auto& rand : TabelUnelte) {
        if (!lista.empty()) lista += ", ";
        lista += rand.cheie;
    }
    return lista;
}

std::string ComandaUnealta(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject() || !document.HasMember("unealta") ||
        !document["unealta"].IsString()) {
        throw comenzi::Eroare("parametri invalizi: lipseste `unealta`");
    }
    const std::string cheie(document["unealta"].GetString(), document["unealta"].GetStringLength());
    const UnealtaCunoscuta* rand = nullptr;
    for (const auto& r : TabelUnelte) {
        if (r.cheie == cheie) rand = &r;
    }
    if (rand == nullptr) throw comenzi::Eroare("unealta necunoscuta: " + cheie + "; cunosc: " + EnumeraUneltele());
    const bool setari = document.HasMember("setari") && document["setari"].IsTrue();

    API_ToolBoxItem unealta;
    unealta.type = rand->tip;
    const GSErrCode c = api::ActiveazaUnealta(&unealta);
    ScrieInJurnal("unealta: " + cheie + " activa, cod " + std::to_string(c) + (setari ? ", setarile programate" : ""));
    if (c != NoError) {
        throw comenzi::Eroare("Archicad n-a putut face activa unealta " + std::string(rand->eticheta) + " (cod " +
                              std::to_string(c) + "); poate e deschis un dialog sau vederea curenta nu o are");
    }
    const char* stare = "nu";
    if (setari) {
        UneltaInAsteptare.unealta = unealta;
        UneltaInAsteptare.asteapta = true;
        if (CheamaServiciulPropriu(kServiciulUnealta) == NoError) {
            stare = "deschise acum in Archicad";
        } else {
            UneltaInAsteptare.asteapta = false;
            stare = "nu s-au putut deschide";
        }
    }

    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    ScrieCheieText(scriitor, "unealta", cheie);
    ScrieCheieText(scriitor, "pentru_om", std::string(rand->eticheta));
    scriitor.Key("activa");
    scriitor.Bool(true);
    ScrieCheieText(scriitor, "setari", stare);
    scriitor.EndObject();
    return tampon.GetString();
}

void DeschideSetarileUneltei() {
    if (!UneltaInAsteptare.asteapta) return;
    UneltaInAsteptare.asteapta = false;
    const API_ToolBoxItem unealta = UneltaInAsteptare.unealta;
    const GSErrCode cod = api::DialogulSetarilorUneltei(&unealta);
    ScrieInJurnal("unealta: dialogul de setari inchis, cod " + std::to_string(cod));
}
