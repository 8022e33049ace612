#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/NumarDeEtaj.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Parametri.hpp"
#include "json/ParseazaJson.hpp"
#include "model/Anulare.hpp"
#include "model/PlanAprobat.hpp"
#include "model/TipuriOperatii.hpp"
#include "serviciu/Propuneri.hpp"
#include "json/Raspuns.hpp"
#include "ferestre/Acord.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/motor/ComenziPlan.hpp"
#include "modelare/motor/VerificaInPlan.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Limite.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

constexpr std::size_t kMaximTitlu = 120;
constexpr std::size_t kMaximPas = 200;
constexpr std::size_t kMaximId = 40;
constexpr std::size_t kMaximAcord = 10;
constexpr std::size_t kPasiAratati = 12;
// The member of a proposal stored for the chat that records the stories its text named: [{index, id, nume}].
constexpr char kEtajeAprobate[] = "etaje_aprobate";

// A story the plan names: where it stands now, and how the plan keeps it.
struct EtajNumit {
    short index = 0;
    EtajAprobat etaj;
};

// A plan's parameters once checked.
struct CererePlan {
    std::string titlu;
    std::string cerere;
    std::vector<std::string> pasi;
    std::set<std::string> tipuri;
    std::vector<citire::NumarDeEtaj> etaje_cerute;  // the stories as given
    std::vector<EtajNumit> etaje;                   // and the project's stories they name, lowest first
    std::int32_t max_elemente = 50;
    std::int32_t minute = 30;
};

rapidjson::Document Parseaza(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !comenzi::CitireOperatie(document).EsteObiect())
        throw comenzi::Eroare(comenzi::kParametriInvalizi);
    return document;
}

// A JSON integer that fits 32 bits, clamped; anything else gives the default.
std::int32_t IntregInIntervalul(comenzi::CitireOperatie& citire, const char* cheie, std::int32_t implicit,
                                std::int32_t minim, std::int32_t maxim) {
    std::int32_t valoare = implicit;
    bool dat = false;
    citire.IntregOptional(cheie, valoare, &dat);
    return dat ? std::clamp(valoare, minim, maxim) : implicit;
}

CererePlan CitesteCererea(const rapidjson::Value& obiect) {
    CererePlan cerere;
    // The title and the steps are lines of the approval dialog, read as names: the title cut with a mark, the steps
    // without one.
    comenzi::CitireOperatie cititor(obiect);
    std::vector<std::string> pasi;
    cititor.NumeTaiat("titlu", cerere.titlu, std::string::npos)
        .Nume("pasi", pasi, {}, kMaximPas);  // an entry that is no text is passed over, as is an empty one below
    if (!cititor.Refuz().empty()) throw comenzi::Eroare(cititor.Refuz());
    if (cerere.titlu.size() > kMaximTitlu) cerere.titlu = platforma::TaieUtf8(cerere.titlu, kMaximTitlu) + "…";
    if (cerere.titlu.empty()) throw comenzi::Eroare("planul are nevoie de `titlu`");
    cerere.cerere = TaieTextul(obiect, "cererea_omului", kMaximCerereaOmului);
    if (cerere.cerere.empty())
        throw comenzi::Eroare("planul are nevoie de `cererea_omului`: ce a cerut omul, cuvant cu cuvant");

    for (const std::string& pas : pasi)
        if (!pas.empty()) cerere.pasi.push_back(pas);
    if (cerere.pasi.empty())
        throw comenzi::Eroare("planul are nevoie de `pasi`: ce vei face, pe rand, in cuvinte pentru om");

    const std::string fara_tipuri =
        "planul are nevoie de `tipuri`: ce fel de schimbari (perete, usa, fereastra, stalp, scara, placa, incapere, "
        "zona, proprietate, muta, dimensiuni)";
    std::vector<std::string> tipuri;
    cititor.Texte("tipuri", tipuri, {.minim = 1, .lipsa = fara_tipuri, .forma = fara_tipuri, .prea_putine = fara_tipuri});
    if (!cititor.Refuz().empty()) throw comenzi::Eroare(cititor.Refuz());
    for (const std::string& text : tipuri) {
        if (text == "sterge")
            throw comenzi::Eroare(
                "stergerea nu intra intr-un plan: cere-o separat, cu `modifica`, si omul confirma fiecare stergere");
        if (!EsteTipCunoscut(text)) throw comenzi::Eroare("tip necunoscut in plan: " + text);
        cerere.tipuri.insert(text);
    }
    // A list with no type in words would make a plan that allows nothing, shown to the user as an empty line.
    if (cerere.tipuri.empty()) throw comenzi::Eroare(fara_tipuri);

    cititor.Lista("etaje", {}, [&](comenzi::CitireOperatie& etaj) { etaj.Etaj(cerere.etaje_cerute.emplace_back()); });
    cerere.max_elemente = IntregInIntervalul(cititor, "max_elemente", 50, 1, 200);
    cerere.minute = IntregInIntervalul(cititor, "minute", 30, 1, 120);
    return cerere;
}

// The stories the plan names, found in the project: an entry that is no number names none. Each is kept by the
// host's id and its name, which find it again wherever stories added or deleted below move its index.
void RezolvaEtajele(CererePlan& cerere) {
    const std::vector<setari::EtajCitit> proiect = setari::EtajeleProiectului();
    std::vector<short> indici;
    for (const setari::EtajCitit& etaj : proiect) indici.push_back(etaj.index);
    std::set<short> numite;
    for (const citire::NumarDeEtaj& numar : cerere.etaje_cerute) {
        if (!numar.dat) continue;
        if (!numar.Refuz(indici).empty()) throw comenzi::Eroare("etajul " + numar.text + " nu exista in model");
        numite.insert(*numar.index);
    }
    for (const setari::EtajCitit& etaj : proiect)
        if (numite.count(etaj.index) != 0) cerere.etaje.push_back({etaj.index, {etaj.id, etaj.nume}});
}

// The proposal's stories recorded for the user's yes in the chat, in the request stored: they, not its numbers
// resolved again, make the plan.
void InregistreazaEtajele(const CererePlan& cerere, rapidjson::Document& document) {
    auto& alocator = document.GetAllocator();
    rapidjson::Value etaje(rapidjson::kArrayType);
    for (const EtajNumit& numit : cerere.etaje) {
        rapidjson::Value etaj(rapidjson::kObjectType);
        etaj.AddMember("index", numit.index, alocator)
            .AddMember("id", numit.etaj.id, alocator)
            .AddMember("nume", rapidjson::Value(numit.etaj.nume.c_str(),
                                                static_cast<rapidjson::SizeType>(numit.etaj.nume.size()), alocator),
                       alocator);
        etaje.PushBack(etaj, alocator);
    }
    document.RemoveMember(kEtajeAprobate);  // the request's own, if it came with one, is not the add-on's record
    document.AddMember(rapidjson::StringRef(kEtajeAprobate), etaje, alocator);
}

// At the user's yes in the chat: the stories the proposal recorded, where they stand now. One deleted since, or whose
// id now names another story, refuses the approval.
void RegasesteEtajele(const rapidjson::Value& stocat, CererePlan& cerere) {
    constexpr std::string_view kNecitit = "propunerea planului nu are etajele aprobate; propune planul din nou";
    std::vector<EtajNumit> propuse;
    comenzi::CitireOperatie cititor(stocat);
    cititor.Lista(kEtajeAprobate, {.lipsa = kNecitit, .forma = kNecitit, .element = kNecitit},
                  [&](comenzi::CitireOperatie& intrare) {
                      std::int32_t index = 0, id = 0;
                      EtajNumit& numit = propuse.emplace_back();
                      intrare.IntregOptional("index", index)
                          .IntregOptional("id", id)
                          .TextOptional("nume", numit.etaj.nume);
                      numit.index = static_cast<short>(index);  // both written by InregistreazaEtajele, from shorts
                      numit.etaj.id = static_cast<short>(id);
                  });
    if (!cititor.Refuz().empty()) throw comenzi::Eroare(cititor.Refuz());
    const std::vector<setari::EtajCitit> proiect = setari::EtajeleProiectului();
    for (EtajNumit& numit : propuse) {
        const std::optional<short> acum = setari::IndexulEtajului(proiect, numit.etaj.id, numit.etaj.nume);
        if (!acum)
            throw comenzi::Eroare("etajul " + NumesteEtajulCuNume(numit.index, numit.etaj.nume) +
                                  " din planul propus nu mai e în proiect (șters sau redenumit între timp); planul nu "
                                  "s-a aprobat, propune-l din nou");
        numit.index = *acum;
    }
    std::sort(propuse.begin(), propuse.end(), [](const EtajNumit& a, const EtajNumit& b) { return a.index < b.index; });
    cerere.etaje = std::move(propuse);
}

std::string Alatura(const std::vector<std::string>& texte) {
    std::string rezultat;
    for (const std::string& text : texte) {
        if (!rezultat.empty()) rezultat += ", ";
        rezultat += text;
    }
    return rezultat;
}

// What the user reads before saying yes, in the dialog or in the chat.
std::string TextulAprobarii(const CererePlan& cerere) {
    std::string text = "AI-ul propune un plan: „" + cerere.titlu + "”\n";
    text += "Ce ai cerut: „" + cerere.cerere + "”\n\nPașii:\n";
    for (std::size_t i = 0; i < cerere.pasi.size() && i < kPasiAratati; ++i)
        text += "  " + std::to_string(i + 1) + ". " + cerere.pasi[i] + "\n";
    if (cerere.pasi.size() > kPasiAratati)
        text += "  ... și încă " + std::to_string(cerere.pasi.size() - kPasiAratati) + "\n";

    std::vector<std::string> etichete;
    for (const std::string& tip : cerere.tipuri) etichete.push_back(NumesteTipulPentruOm(tip));
    text += "\nCât timp planul e activ, AI-ul face fără să te mai întrebe:\n  • " + Alatura(etichete);

    text += "\n  • ";
    if (cerere.etaje.empty()) {
        text += "pe toate etajele";
    } else {
        std::vector<std::string> etaje;
        for (const EtajNumit& numit : cerere.etaje) etaje.push_back(NumesteEtajulCuNume(numit.index, numit.etaj.nume));
        text += (etaje.size() == 1 ? "doar pe etajul " : "doar pe etajele ") + Alatura(etaje);
    }
    text += "\n  • cel mult " + std::to_string(cerere.max_elemente) + " elemente, timp de " +
            std::to_string(cerere.minute) + " minute\n";
    // A type whose Undo may leave something (a new view, some settings) has its steps marked in their descriptions.
    const bool raman = std::any_of(cerere.tipuri.begin(), cerere.tipuri.end(), [](const std::string& tip) {
        return std::find(TipuriCarePotRamane.begin(), TipuriCarePotRamane.end(), tip) != TipuriCarePotRamane.end();
    });
    text += "\nCe iese din plan te întreabă din nou. Ștergerile cer mereu confirmarea ta. ";
    text += raman ? std::string("Fiecare pas se anulează cu Undo, în afară de ce e marcat „") + kNuSeAnuleaza + "”."
                  : std::string("Fiecare pas se anulează cu Undo.");
    text += " Planul se oprește oricând din meniul KERVO > Oprește planul AI-ului.";
    return text;
}

}  // namespace

std::string AprobaPlanul(const std::string& parametri, bool aprobat_deja, bool prin_chat) {
    rapidjson::Document document = Parseaza(parametri);
    CererePlan cerere = CitesteCererea(document);
    if (aprobat_deja)
        RegasesteEtajele(document, cerere);
    else
        RezolvaEtajele(cerere);
    const std::string text = TextulAprobarii(cerere);

    if (prin_chat && !aprobat_deja) {
        // The active plan, if any, goes on until the user approves this one in the chat.
        // Stored with the user's request as cut above, not as long as it came.
        document["cererea_omului"].SetString(cerere.cerere.c_str(),  // json: a member checked above, rewritten
                                             static_cast<rapidjson::SizeType>(cerere.cerere.size()),
                                             document.GetAllocator());
        InregistreazaEtajele(cerere, document);
        const std::string propunere = legatura::CreeazaPropunere("plan", ScrieJsonInText(document));
        const auto valabila = std::chrono::duration_cast<std::chrono::minutes>(
            platforma::LimiteleCurente().viata_propunerii);
        return comenzi::Raspuns()
            .Bool("aprobat", false)
            .Text("propunere", propunere)
            .Intreg("valabila_minute", static_cast<std::int32_t>(valabila.count()))
            .Text("text_pentru_om", text)
            .Gata();
    }

    // The old plan ends here, before the user answers: a refused new plan leaves none active.
    PlanAprobat& plan = PlanulAprobat();
    if (plan.activ && !VerificaExpirareaPlanului())
        legatura::ScrieInJurnal("plan " + plan.id + ": inlocuit de un plan nou propus");
    plan.activ = false;

    if (!aprobat_deja && !ferestre::CereAcordulOmului("Aprobi planul AI-ului?", text, "Aprobă planul")) {
        legatura::ScrieInJurnal("plan: refuzat de om");
        return comenzi::Raspuns().Bool("aprobat", false).Text("motiv", "omul a refuzat planul in Archicad").Gata();
    }

    std::vector<EtajAprobat> etaje;
    for (const EtajNumit& numit : cerere.etaje) etaje.push_back(numit.etaj);
    plan = PlanAprobat{
        .activ = true,
        .id = GenereazaIdPlan(),
        .titlu = cerere.titlu,
        .tipuri = cerere.tipuri,
        .etaje = std::move(etaje),
        .max_elemente = cerere.max_elemente,
        .elemente_folosite = 0,
        .pasi_facuti = 0,
        .expira = platforma::CeasulCurent().AcumStabil() + std::chrono::minutes(cerere.minute),
    };
    legatura::ScrieInJurnal("plan " + plan.id + ": aprobat" + (aprobat_deja ? " in chat" : "") + " (" +
                            std::to_string(plan.tipuri.size()) + " tipuri, " + std::to_string(plan.max_elemente) +
                            " elemente, " + std::to_string(cerere.minute) + " minute)");
    if (aprobat_deja)
        legatura::AnuntaUtilizatorul("plan aprobat „" + legatura::TextDinAfaraInAnunt(cerere.titlu) + "”, " + std::to_string(cerere.minute) +
                                     " minute");

    const std::vector<std::string> tipuri(plan.tipuri.begin(), plan.tipuri.end());
    return comenzi::Raspuns()
        .Bool("aprobat", true)
        .Text("plan", plan.id)
        .Intreg("minute", cerere.minute)
        .Intreg("max_elemente", plan.max_elemente)
        .Texte("tipuri", tipuri)
        .Lista("etaje",
               [&](comenzi::Raspuns& lista) {
                   for (const EtajNumit& numit : cerere.etaje) lista.Intreg(numit.index);
               })
        .Gata();
}

std::string ComandaPlan(const std::string& parametri) {
    const rapidjson::Document document = Parseaza(parametri);
    const std::string propunere = TaieTextul(document, "propunere", kMaximId);
    if (!propunere.empty()) {
        // The user said yes in the chat: the stored request is checked again and used up either way.
        std::string stocat;
        if (!legatura::IaPropunerea(propunere, "plan", stocat))
            throw comenzi::Eroare(legatura::TextPropunereExpirata(propunere));
        return AprobaPlanul(stocat, true, true);
    }
    return AprobaPlanul(parametri, false, TaieTextul(document, "acord", kMaximAcord) == "chat");
}

}  // namespace modelare
