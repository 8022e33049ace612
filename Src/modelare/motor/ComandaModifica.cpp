#include "modelare/motor/ComandaModifica.hpp"

#include <algorithm>

#include <rapidjson/document.h>

#include "jurnal/AnuntaUtilizatorul.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "model/Anulare.hpp"
#include "model/PasAnulabil.hpp"
#include "model/PlanAprobat.hpp"
#include "serviciu/Propuneri.hpp"
#include "json/Raspuns.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/Marcaje.hpp"
#include "ferestre/Acord.hpp"
#include "modelare/motor/CerePozitiaPrinClic.hpp"
#include "modelare/motor/PregatesteOperatia.hpp"
#include "modelare/motor/PropuneInChat.hpp"
#include "modelare/motor/RuleazaLotul.hpp"
#include "modelare/motor/VerificaInPlan.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

using Texte = std::vector<std::string>;

std::vector<Anulare> Anularile(const std::vector<Operatie>& operatii) {
    std::vector<Anulare> anulari;
    anulari.reserve(operatii.size());
    for (const Operatie& operatie : operatii) anulari.push_back(operatie.CumSeAnuleaza());
    return anulari;
}

std::string TextDeAcord(const std::vector<Operatie>& operatii, const std::string& motiv_plan,
                        const std::string& motiv) {
    std::string text;
    if (!motiv_plan.empty()) text += "Asta iese din planul aprobat (" + motiv_plan + "), de aceea te întreb.\n\n";
    const std::size_t n = operatii.size();
    text += "AI-ul cere să modifice " + std::to_string(n) + (n == 1 ? " lucru" : " lucruri") + " în model";
    if (!motiv.empty()) text += " (" + motiv + ")";
    text += ":\n";
    for (std::size_t i = 0; i < n && i < 15; ++i) text += "  " + operatii[i].descriere + "\n";
    if (n > 15) text += "  ... și încă " + std::to_string(n - 15) + "\n";
    // What one Undo takes back, from what each operation said of itself when it was prepared.
    text += "\n" + CeIaInapoiUndo(Anularile(operatii)) + " Proiectul nu se salvează singur.";
    return text;
}

// The steps the dialog promised against those the host kept: when they differ, the first operation that ran in the
// request's step (else the first) tells how many the user will find.
void SpunePasiiRamasi(std::vector<Operatie>& operatii, std::uint64_t ramasi) {
    if (operatii.empty() || NumaraPasiiPromisi(Anularile(operatii)).Cuprinde(ramasi)) return;
    const auto in_pas = std::find_if(operatii.begin(), operatii.end(),
                                     [](const Operatie& o) { return !o.CumSeAnuleaza().Separat() && o.eroare_clic.empty(); });
    Operatie& operatie = in_pas != operatii.end() ? *in_pas : operatii.front();
    operatie.atentie += (operatie.atentie.empty() ? "" : "; ") + PasiRamasi(ramasi);
}

std::string RaspunsulDeRefuz(const std::string& motiv_plan) {
    comenzi::Raspuns raspuns;
    raspuns.Bool("modificat", false).Text("motiv", "omul a refuzat in Archicad");
    if (!motiv_plan.empty()) raspuns.Text("in_afara_planului", motiv_plan);
    return raspuns.Gata();
}

// The request as read: where its operations come from and which consent it asks for. Filled in place: the
// list points into one of its two documents.
struct Cerere {
    rapidjson::Document parametri;
    rapidjson::Document aprobata;  // the proposal approved in the chat, when the request names one
    std::string propunere;
    bool acord_chat = false;
    std::string plan;   // the approved plan the request names, "" for none
    std::string motiv;  // the assistant's reason, quoted in the dialog (its first 200 bytes)
    std::string cererea_omului;
    const rapidjson::Value* operatii = nullptr;  // the list, counted; each entry prepared from its own item
    std::vector<const rapidjson::Value*> intrari;
};

// What the plan check found.
struct InPlan {
    std::string id;
    bool da = false;
    std::string motiv;  // why the batch falls outside the plan; "" inside it or with no plan
};

// The request, and the proposal it names; its list of operations checked for size.
void CitesteCererea(const std::string& text, Cerere& cerere) {
    if (!comenzi::ParseazaJson(text, cerere.parametri) || !comenzi::CitireOperatie(cerere.parametri).EsteObiect())
        throw comenzi::Eroare("parametri invalizi");
    // The identifiers go into log lines and the reason into the dialog: each read as a name, so that none writes a
    // line of its own there.
    std::string acord;
    comenzi::CitireOperatie citire(cerere.parametri);
    citire.NumeOptional("propunere", cerere.propunere)
        .NumeOptional("acord", acord)
        .NumeOptional("plan", cerere.plan)
        .NumeTaiat("motiv", cerere.motiv, kMaximMotiv);
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    cerere.acord_chat = acord == "chat";
    cerere.cererea_omului = TaieTextul(cerere.parametri, "cererea_omului", kMaximCerereaOmului);
    const rapidjson::Value* sursa = &cerere.parametri;
    if (!cerere.propunere.empty()) {
        std::string continut;
        if (!legatura::IaPropunerea(cerere.propunere, kFelPropunere, continut))
            throw comenzi::Eroare(legatura::TextPropunereExpirata(cerere.propunere));
        if (!comenzi::ParseazaJson(continut, cerere.aprobata)) throw comenzi::Eroare("parametri invalizi");
        sursa = &cerere.aprobata;
    }
    // Kept as it is: each operation is prepared from its own entry, in order, once the list is counted here.
    const std::string prea_multe = "cel mult " + std::to_string(kMaximOperatii) + " operatii o data";
    comenzi::CitireOperatie lista(*sursa);
    lista.Lista("operatii",
                {.minim = 1,
                 .maxim = kMaximOperatii,
                 .lipsa = "parametri invalizi: lipseste lista `operatii`",
                 .forma = "parametri invalizi: lipseste lista `operatii`",
                 .prea_multe = prea_multe,
                 .prea_putine = "nicio operatie"},
                [&](comenzi::CitireOperatie& intrare) { cerere.intrari.push_back(&intrare.Valoare()); });
    if (!lista.Refuz().empty()) throw comenzi::Eroare(lista.Refuz());
    lista.Membru("operatii", {}, [&](comenzi::CitireOperatie& operatii) { cerere.operatii = &operatii.Valoare(); });
}

// Every operation prepared before anything changes; an approved proposal must still be what the user saw.
std::vector<Operatie> PregatesteOperatiile(const Cerere& cerere) {
    setari::UitaNumeleCreate();
    std::vector<Operatie> operatii;
    operatii.reserve(cerere.intrari.size());
    for (std::size_t i = 0; i < cerere.intrari.size(); ++i) {
        Operatie operatie;
        if (const std::string eroare = PregatesteOperatia(*cerere.intrari[i], operatie); !eroare.empty())
            throw comenzi::Eroare("operatia " + std::to_string(i + 1) + ": " + eroare + "; nu s-a modificat nimic");
        operatii.push_back(std::move(operatie));
    }
    if (!cerere.propunere.empty())
        if (const std::string eroare = VerificaPropunerea(cerere.aprobata, operatii); !eroare.empty())
            throw comenzi::Eroare(eroare);
    return operatii;
}

// The plan the request names (never with an approved proposal): whether the whole batch lies inside it.
InPlan VerificaPlanul(const Cerere& cerere, const std::vector<Operatie>& operatii) {
    InPlan plan;
    plan.id = cerere.plan;
    if (!cerere.propunere.empty() || plan.id.empty()) return plan;
    Texte tipuri;
    std::vector<short> etaje;
    for (const Operatie& operatie : operatii) {
        // A settings change that deletes counts as a deletion; one that writes files to the user's folders or
        // imports from another project counts as a type no plan holds, so the user is asked.
        tipuri.push_back(operatie.tip == "setare" && operatie.setare.sterge
                             ? std::string("sterge")
                             : TipulPentruPlan(operatie.tip, operatie.setare.sectiune));
        etaje.push_back(operatie.etaj);
    }
    plan.da = VerificaInPlan(plan.id, tipuri, etaje, plan.motiv);
    return plan;
}

// The consent, by the first route that applies: the proposal approved in the chat, the plan, a proposal made
// now in the chat, the dialog. Gives the route, or sets `raspuns` when the command answers here.
std::string AlegeAcordul(const Cerere& cerere, const std::vector<Operatie>& operatii, const InPlan& plan,
                         std::string& raspuns) {
    const std::string n = std::to_string(operatii.size());
    if (!cerere.propunere.empty()) {
        legatura::ScrieInJurnal("modifica: propunerea " + cerere.propunere + " aprobata in chat (" + n + " operatii)");
        return "chat";
    }
    if (plan.da) {
        legatura::ScrieInJurnal("modifica: in planul " + plan.id + ", fara dialog (" + n + " operatii)");
        return "plan";
    }
    if (cerere.acord_chat) {
        raspuns = PropuneInChat(operatii, *cerere.operatii, cerere.cererea_omului, plan.motiv);
        return {};
    }
    const std::string detalii = TextDeAcord(operatii, plan.motiv, cerere.motiv);
    if (!ferestre::CereAcordulOmului("Modific modelul?", detalii, "Modifică")) {
        legatura::ScrieInJurnal("modifica: refuzat de om");
        raspuns = RaspunsulDeRefuz(plan.motiv);
        return {};
    }
    return "dialog";
}

// The places the user clicks, one after the other, before anything changes.
void CulegeClicurile(std::vector<Operatie>& operatii) {
    for (Operatie& operatie : operatii)
        if (operatie.clic) operatie.eroare_clic = CerePozitiaPrinClic(operatie);
}

// The plan charged, what was made or changed marked in green (not what was deleted), the log line, and the
// announcement after an approved proposal.
void NumaraMarcheazaSiAnunta(const std::vector<Operatie>& operatii, const LotRulat& lot, const InPlan& plan,
                             const std::string& acord) {
    if (plan.da) NumaraPasulInPlan(plan.id, lot.numar_facute);
    Texte marcate;
    for (std::size_t i = 0; i < operatii.size(); ++i)
        if (lot.facute[i] && operatii[i].tip != "sterge" && !operatii[i].guid.IsNull())
            marcate.push_back(operatii[i].guid.InText());
    for (std::size_t i = 0; i < operatii.size(); ++i)
        if (lot.facute[i])
            for (std::size_t k = 1; k < operatii[i].schimbare.noi.size(); ++k)
                marcate.push_back(operatii[i].schimbare.noi[k].InText());
    if (!marcate.empty()) citire::AdaugaMarcaje(marcate, "verde_fosforescent", "modificat de KERVO");
    legatura::ScrieInJurnal("modifica: " + std::to_string(lot.numar_facute) + " facute, " +
                            std::to_string(lot.erori.size()) + " erori");
    if (acord == "chat" && lot.numar_facute > 0)
        legatura::AnuntaUtilizatorul(RezumaModificarea(operatii, lot.numar_facute));
}

std::string ScrieRaspunsul(const std::vector<Operatie>& operatii, const LotRulat& lot, const InPlan& plan,
                           const std::string& acord) {
    comenzi::Raspuns raspuns;
    raspuns.Bool("modificat", lot.schimbat).Intreg("facute", lot.numar_facute).Bool("in_plan", plan.da);
    raspuns.Text("acord", acord);
    if (!plan.motiv.empty() && !plan.da) raspuns.Text("in_afara_planului", plan.motiv);
    raspuns.Lista("schimbari", [&](comenzi::Raspuns& l) {
        for (std::size_t i = 0; i < operatii.size(); ++i) {
            const Operatie& o = operatii[i];
            l.Obiect([&](comenzi::Raspuns& s) {
                s.Text("tip", o.tip).Text("descriere", o.descriere).Text("guid", o.guid.InText()).Bool("facut", lot.facute[i]);
                if (!o.schimbare.noi.empty())
                    s.Lista("noi", [&](comenzi::Raspuns& noi) {
                        for (const API_Guid& guid : o.schimbare.noi) noi.Text(guid.InText());
                    });
                if (!o.atentie.empty()) s.Text("atentie", o.atentie);
            });
        }
    });
    raspuns.Texte("erori", lot.erori);
    return raspuns.Gata();
}

}  // namespace

std::string RezumaModificarea(const std::vector<Operatie>& operatii, std::int32_t facute) {
    std::string rezumat = operatii.empty() ? std::string() : operatii.front().descriere;
    if (rezumat.size() > 140) rezumat = platforma::TaieUtf8(rezumat, 140) + "…";
    const std::size_t n = operatii.size();
    if (n > 1) rezumat += " (+" + std::to_string(n - 1) + " altele)";
    if (facute < static_cast<std::int32_t>(n))
        rezumat += "; făcute " + std::to_string(facute) + " din " + std::to_string(n);
    return rezumat;
}

std::string ComandaModifica(const std::string& parametri) {
    Cerere cerere;
    CitesteCererea(parametri, cerere);
    std::vector<Operatie> operatii = PregatesteOperatiile(cerere);
    const InPlan plan = VerificaPlanul(cerere, operatii);
    std::string raspuns;
    const std::string acord = AlegeAcordul(cerere, operatii, plan, raspuns);
    if (acord.empty()) return raspuns;
    CulegeClicurile(operatii);
    const std::uint64_t pasi_inainte = PasiPastrati();
    const LotRulat lot = RuleazaLotul(operatii);
    // A request that did nothing says so with its errors; one that did something tells an Undo count gone amiss.
    if (acord == "dialog" && lot.numar_facute > 0) SpunePasiiRamasi(operatii, PasiPastrati() - pasi_inainte);
    NumaraMarcheazaSiAnunta(operatii, lot, plan, acord);
    return ScrieRaspunsul(operatii, lot, plan, acord);
}

}  // namespace modelare
