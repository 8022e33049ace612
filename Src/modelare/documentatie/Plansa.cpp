// The table operation "plansa": the sheet takes its master's size, margins and other settings, with its own
// name and, when given, its own number. It is made in an undo step of its own after the batch's, so that Undo
// takes it back like the rest of the request.
#include "modelare/documentatie/Plansa.hpp"

#include <algorithm>
#include <cstring>

#include "Api/ApelDocumentatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/Etaje.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/GasesteMasterul.hpp"
#include "model/PasAnulabil.hpp"
#include "model/GasestePlansa.hpp"
#include "modelare/ajutoare/gazda/PuneNumeleInCamp.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "platforma/Sistem.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

constexpr std::size_t kNumePlansaMaxim = 120;  // bytes
constexpr std::size_t kNumarPlansaMaxim = 30;  // bytes

struct PlansaNoua {
    const API_LayoutInfo& setari;
    const API_DatabaseInfo& master;
};

GSErrCode CorpulPlanseiNoi(void* date) {
    const auto& noua = *static_cast<const PlansaNoua*>(date);
    return api::PlansaNoua(&noua.setari, &noua.master.databaseUnId);
}

}  // namespace

std::string CitesteParametriiPlansei(const rapidjson::Value& operatie, ParametriPlansa& parametri) {
    parametri.numar.clear();
    parametri.master.clear();
    comenzi::CitireOperatie citire(operatie);
    citire.NumeCerut("nume", parametri.nume, "dai `nume` (titlul planșei, cel mult 120 de caractere)", kNumePlansaMaxim)
        .NumeOptional("numar", parametri.numar)
        .NumeTaiat("master", parametri.master, std::string::npos);  // a mask, of any length
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (parametri.numar.size() > kNumarPlansaMaxim) return "`numar` are cel mult 30 de caractere";
    return {};
}

std::string DescriePlansa(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriPlansa parametri;
    if (std::string eroare = CitesteParametriiPlansei(operatie, parametri); !eroare.empty()) return eroare;
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    schimbare.anulare = Anulare::InPasi(1);
    API_DatabaseInfo gasita;
    if (GasestePlansa(parametri.nume, gasita)) return "există deja planșa " + setari::CiteazaText(parametri.nume);
    API_DatabaseInfo master;
    const bool are_master = GasesteMasterul(parametri.master, master);
    std::string pe_master;
    if (!parametri.master.empty()) {
        if (!are_master)
            schimbare.atentie = "masterul " + setari::CiteazaText(parametri.master) +
                                " nu e încă în proiect: trebuie făcut înainte (`cartus`)";
        pe_master = " pe masterul " + setari::CiteazaText(parametri.master);
    } else {
        pe_master = " pe masterul KERVO cu cartușul RO (dacă e în proiect la aplicare), altfel " +
                    setari::CiteazaNumele(are_master ? platforma::Utf8DinUtf16(master.name) : std::string("primul master"));
    }
    schimbare.descriere = "Planșă nouă " + setari::CiteazaText(parametri.nume) +
                          (parametri.numar.empty() ? "" : " (nr. " + parametri.numar + ")") + pe_master;
    return {};
}

std::string ExecutaPlansa(const rapidjson::Value& operatie, Schimbare&) {
    ParametriPlansa parametri;
    if (std::string eroare = CitesteParametriiPlansei(operatie, parametri); !eroare.empty()) return eroare;
    // Without a master of its own, the sheet goes on the title-block master that a `cartus` of this request,
    // run before it, made or kept (the newest such), before any older KERVO master.
    const std::string din_cerere = parametri.master.empty() ? setari::UltimulNumeCreat(setari::kCheieMastereCartus) : "";
    API_DatabaseInfo master;
    if ((din_cerere.empty() || !GasesteMasterul(din_cerere, master)) && !GasesteMasterul(parametri.master, master))
        return "masterul " + setari::CiteazaText(parametri.master.empty() ? "implicit" : parametri.master) +
               " nu e în proiect";
    // The master's settings are the sheet's; the layout's own fields come as a block that goes straight back,
    // so that the new sheet does not get it.
    API_LayoutInfo setari;
    api::SetarilePlansei(&setari, &master.databaseUnId);
    ElibereazaBlocul(setari.customData);
    PuneNumeleInCamp(setari.layoutName, parametri.nume);
    setari.customLayoutNumbering = !parametri.numar.empty();
    std::memset(setari.customLayoutNumber, 0, sizeof setari.customLayoutNumber);
    if (setari.customLayoutNumbering) {
        const std::string numar = platforma::InPaginaDeCod8Biti(platforma::Utf16DinUtf8(parametri.numar));
        std::memcpy(setari.customLayoutNumber, numar.data(),
                    std::min(numar.size(), sizeof setari.customLayoutNumber - 1));
    }
    PlansaNoua noua{setari, master};
    if (const GSErrCode cod = RuleazaPasAnulabil("KERVO: planșă nouă", CorpulPlanseiNoi, &noua); cod != NoError)
        return "planșa nu s-a putut face (" + ExplicaRefuzul(cod) + ")";
    return {};
}

}  // namespace modelare
