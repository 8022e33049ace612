/*
 * Turns a JSON request into a batch of model changes and a JSON reply. The operations come from
 * the request or from a stored proposal, and the whole list is prepared before consent is settled,
 * so one bad operation stops the batch. Consent rests on an approved proposal, a plan or a dialog;
 * the remaining route only makes a chat proposal and ends there. The operations then run in two
 * passes, those sharing one undo step first and those opening their own after it. Both passes
 * record into one Lot by operation index, and the marks, the log line and the reply are built from
 * it.
 */
#include "modelare/ComandaModifica.hpp"

#include <exception>

#include <rapidjson/document.h>

#include "ApelPasi.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/MembriJson.hpp"
#include "json/ParseazaJson.hpp"
#include "model/PlanAprobat.hpp"
#include "serviciu/Propuneri.hpp"
#include "json/Raspuns.hpp"
#include "json/Utf8DinUniString.hpp"
#include "citire/Marcaje.hpp"
#include "ferestre/Acord.hpp"
#include "modelare/AplicaStratSiRenovare.hpp"
#include "modelare/CerePozitiaPrinClic.hpp"
#include "modelare/ExecutaOperatia.hpp"
#include "modelare/PregatesteOperatia.hpp"
#include "modelare/PropuneInChat.hpp"
#include "modelare/VerificaGrosimea.hpp"
#include "setari/NumeCreate.hpp"
#include "text/Text.hpp"

namespace modelare {

namespace {

using Texte = std::vector<std::string>;

// What the batch's undo step works on, and what it leaves for the reply.
struct Lot {
    // A reference, so a Lot must not outlive the vector. `facute` runs parallel to it and is sized
    // by the caller, since Reusita writes by index without growing it.
    std::vector<Operatie>& operatii;
    Texte erori;
    std::vector<bool> facute;
    std::int32_t numar_facute = 0;
    bool pas_deschis = false;  // the host ran the step's body

    void Eroare(std::size_t i, const std::string& text) {
        erori.push_back("operatia " + std::to_string(i + 1) + ": " + text);
    }
};

// True when the operation opens undo steps of its own: ExecutaOperatiile passes over it, and
// ComandaModifica runs it once the shared step has returned.
bool Separat(const Operatie& operatie) { return operatie.setare.separat || operatie.schimbare.separat; }

// One operation run; an exception inside it fails that operation alone, so nothing unwinds through the host.
std::string RuleazaUna(Operatie& operatie) {
    try {
        return ExecutaOperatia(operatie);
    } catch (const std::exception& eroare) {
        // An empty text means success to both callers, so each handler has to return some words.
        return std::string("eroare internă: ") + eroare.what();
    } catch (...) {
        return "eroare internă";
    }
}

// Used by both passes, so that the count and the flags agree.
void Reusita(Lot& lot, std::size_t i) {
    ++lot.numar_facute;
    lot.facute[i] = true;
}

// The body of the batch's undo step: every operation that runs inside it, in order. Always 0, so the host keeps
// what succeeded; each failure is a line of the reply.
GSErrCode ExecutaOperatiile(void* date) {
    Lot& lot = *static_cast<Lot*>(date);
    // Set before any operation runs, so the caller can tell a step the host refused from one in
    // which every operation failed.
    lot.pas_deschis = true;
    for (std::size_t i = 0; i < lot.operatii.size(); ++i) {
        Operatie& operatie = lot.operatii[i];
        // This test comes before the one for Separat, so a failed click is reported here for
        // separate operations too; the second pass then skips them without a second line.
        if (!operatie.eroare_clic.empty()) {
            lot.Eroare(i, operatie.eroare_clic);
            continue;
        }
        if (Separat(operatie)) continue;
        const std::string rezultat = RuleazaUna(operatie);
        if (!rezultat.empty()) {
            lot.Eroare(i, rezultat);
            continue;
        }
        Reusita(lot, i);
        if (operatie.tip == "perete" || operatie.tip == "placa" || operatie.tip == "dimensiuni")
            VerificaGrosimea(operatie);
        // Still inside the shared undo step, so one Undo takes back the layer and status together
        // with the change itself.
        AplicaStratSiRenovare(operatie);
    }
    return NoError;
}

std::string TextDeAcord(const std::vector<Operatie>& operatii, const std::string& motiv_plan,
                        const std::string& motiv) {
    std::string text;
    if (!motiv_plan.empty()) text += "Asta iese din planul aprobat (" + motiv_plan + "), de aceea te întreb.\n\n";
    const std::size_t n = operatii.size();
    text += "AI-ul cere să modifice " + std::to_string(n) + (n == 1 ? " lucru" : " lucruri") + " în model";
    if (!motiv.empty()) text += " (" + platforma::TaieUtf8(motiv, 200) + ")";
    text += ":\n";
    // At most 15 descriptions are listed, which keeps the dialog short: with 18 operations the
    // first 15 appear and the line after them counts 3 more.
    for (std::size_t i = 0; i < n && i < 15; ++i) text += "  " + operatii[i].descriere + "\n";
    if (n > 15) text += "  ... și încă " + std::to_string(n - 15) + "\n";
    text += "\nToate se anulează dintr-o dată cu Undo. Proiectul nu se salvează singur.";
    return text;
}

std::string RaspunsulDeRefuz(const std::string& motiv_plan) {
    comenzi::Raspuns raspuns;
    raspuns.Bool("modificat", false).Text("motiv", "omul a refuzat in Archicad");
    if (!motiv_plan.empty()) raspuns.Text("in_afara_planului", motiv_plan);
    return raspuns.Gata();
}

}  // namespace

// Joins the first description, the number of the others and any shortfall: 4 operations of which 3
// were done end in " (+3 altele); făcute 3 din 4". An empty list gives an empty text.
std::string RezumaModificarea(const std::vector<Operatie>& operatii, std::int32_t facute) {
    std::string rezumat = operatii.empty() ? std::string() : operatii.front().descriere;
    if (rezumat.size() > 140) rezumat = platforma::TaieUtf8(rezumat, 140) + "…";
    const std::size_t n = operatii.size();
    if (n > 1) rezumat += " (+" + std::to_string(n - 1) + " altele)";
    if (facute < static_cast<std::int32_t>(n))
        rezumat += "; făcute " + std::to_string(facute) + " din " + std::to_string(n);
    return rezumat;
}

// A request that cannot be used is thrown as comenzi::Eroare before anything runs. Once consent is
// given, a failing operation becomes a line in `erori` and the others still run; a refusal in the
// dialog is an ordinary reply with `modificat` false.
std::string ComandaModifica(const std::string& parametri) {
    rapidjson::Document cerere;
    if (!comenzi::ParseazaJson(parametri, cerere) || !cerere.IsObject()) throw comenzi::Eroare("parametri invalizi");
    const std::string propunere = comenzi::IaText(cerere, "propunere");
    const bool acord_chat = comenzi::IaText(cerere, "acord") == "chat";

    // The source of the operations: the request, or the proposal the user approved in the chat.
    rapidjson::Document aprobata;
    // Points at one of two documents declared at function level, because operatii_json refers into
    // the chosen one until the consent step. With a proposal, any `operatii` in the request itself
    // are ignored.
    const rapidjson::Value* sursa = &cerere;
    if (!propunere.empty()) {
        std::string continut;
        if (!legatura::IaPropunerea(propunere, kFelPropunere, continut))
            throw comenzi::Eroare(legatura::TextPropunereExpirata(propunere));
        if (!comenzi::ParseazaJson(continut, aprobata)) throw comenzi::Eroare("parametri invalizi");
        sursa = &aprobata;
    }
    const auto lista = sursa->IsObject() ? sursa->FindMember("operatii") : sursa->MemberEnd();
    if (!sursa->IsObject() || lista == sursa->MemberEnd() || !lista->value.IsArray())
        throw comenzi::Eroare("parametri invalizi: lipseste lista `operatii`");
    const rapidjson::Value& operatii_json = lista->value;
    if (operatii_json.Empty()) throw comenzi::Eroare("nicio operatie");
    if (operatii_json.Size() > kMaximOperatii)
        throw comenzi::Eroare("cel mult " + std::to_string(kMaximOperatii) + " operatii o data");

    setari::UitaNumeleCreate();
    std::vector<Operatie> operatii;
    operatii.reserve(operatii_json.Size());
    for (rapidjson::SizeType i = 0; i < operatii_json.Size(); ++i) {
        Operatie operatie;
        // Preparation fills the operation or returns an error text. The first error ends the
        // command, so a fault at index 2 is reported as "operatia 3" and the operations before it
        // do not run either.
        if (const std::string eroare = PregatesteOperatia(operatii_json[i], operatie); !eroare.empty())
            throw comenzi::Eroare("operatia " + std::to_string(i + 1) + ": " + eroare + "; nu s-a modificat nimic");
        operatii.push_back(std::move(operatie));
    }
    // The operations were prepared afresh from the stored proposal, and both are handed over here;
    // a non-empty answer stops the batch before the approval is used.
    if (!propunere.empty())
        if (const std::string eroare = VerificaPropunerea(aprobata, operatii); !eroare.empty())
            throw comenzi::Eroare(eroare);

    // The plan check.
    std::string plan;
    // With a proposal the plan stays empty, so the plan check is skipped and the chat approval
    // alone decides. A `plan` that is not a string counts as none.
    if (propunere.empty())
        if (const auto membru = cerere.FindMember("plan"); membru != cerere.MemberEnd() && membru->value.IsString())
            plan.assign(membru->value.GetString(), membru->value.GetStringLength());
    bool in_plan = false;
    std::string motiv_plan;
    if (!plan.empty()) {
        // Two parallel lists, one entry per operation in batch order. A deletion goes in as
        // "sterge", the type that TipuriOperatii leaves out.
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
        in_plan = VerificaInPlan(plan, tipuri, etaje, motiv_plan);
    }

    // Consent, by the first route that applies.
    const std::string n = std::to_string(operatii.size());
    std::string acord = "dialog";
    // The order matters: a plan that covers the batch is used even when the request asks for chat
    // consent, and the dialog is reached only when no other route applies.
    if (!propunere.empty()) {
        legatura::ScrieInJurnal("modifica: propunerea " + propunere + " aprobata in chat (" + n + " operatii)");
        acord = "chat";
        in_plan = false;
    } else if (in_plan) {
        legatura::ScrieInJurnal("modifica: in planul " + plan + ", fara dialog (" + n + " operatii)");
        acord = "plan";
    } else if (acord_chat) {
        // Ends the call before any click or change; the batch can run only through a later
        // request.
        return PropuneInChat(operatii, operatii_json, comenzi::IaText(cerere, "cererea_omului"), motiv_plan);
    } else {
        const std::string detalii = TextDeAcord(operatii, motiv_plan, comenzi::IaText(cerere, "motiv"));
        if (!ferestre::CereAcordulOmului("Modific modelul?", detalii, "Modifică")) {
            legatura::ScrieInJurnal("modifica: refuzat de om");
            return RaspunsulDeRefuz(motiv_plan);
        }
    }

    // The places the user clicks, one after the other, before anything changes.
    for (Operatie& operatie : operatii)
        if (operatie.clic) operatie.eroare_clic = CerePozitiaPrinClic(operatie);

    // The batch: one undo step, then the operations that open their own.
    Lot lot{operatii, {}, std::vector<bool>(operatii.size(), false)};
    const GS::UniString nume_pas = comenzi::UniStringDinUtf8("KERVO: " + n + " modificări");
    // The body runs within this call and writes to `lot` through the pointer, so the results can
    // be read as soon as it returns.
    const GSErrCode cod_pas = api::RuleazaPasAnulabil(&nume_pas, ExecutaOperatiile, &lot);
    // The flag decides, not the code: ExecutaOperatiile returns NoError even when operations fail,
    // so `cod_pas` is only quoted when the body did not run.
    if (!lot.pas_deschis) {
        // The host refused the step itself: nothing ran, and the operations that would follow it do not run.
        lot.erori.push_back("Archicad n-a deschis pasul de Undo (cod " + std::to_string(cod_pas) +
                            "); nu s-a modificat nimic");
    } else {
        for (std::size_t i = 0; i < operatii.size(); ++i) {
            Operatie& operatie = operatii[i];
            if (!Separat(operatie) || !operatie.eroare_clic.empty()) continue;
            const std::string rezultat = RuleazaUna(operatie);
            if (rezultat.empty()) {
                Reusita(lot, i);
                // The operation opened undo steps of its own: the layer and status go in one more.
                AplicaStratSiRenovareSeparat(operatie);
            } else {
                lot.Eroare(i, rezultat);
            }
        }
    }
    // The plan is charged with what was done, not with what was asked: 5 operations with 1 failure
    // count as 4.
    if (in_plan) NumaraPasulInPlan(plan, lot.numar_facute);

    // The marks: what was made or changed, not what was deleted.
    Texte marcate;
    for (std::size_t i = 0; i < operatii.size(); ++i)
        if (lot.facute[i] && operatii[i].tip != "sterge" && !operatii[i].guid.IsNull())
            marcate.push_back(operatii[i].guid.InText());
    // Starts at index 1: of new elements A, B and C it adds B and C, while the loop above adds the
    // operation's own `guid`.
    for (std::size_t i = 0; i < operatii.size(); ++i)
        if (lot.facute[i])
            for (std::size_t k = 1; k < operatii[i].schimbare.noi.size(); ++k)
                marcate.push_back(operatii[i].schimbare.noi[k].InText());
    if (!marcate.empty()) citire::AdaugaMarcaje(marcate, "verde_fosforescent", "modificat de KERVO");
    legatura::ScrieInJurnal("modifica: " + std::to_string(lot.numar_facute) + " facute, " +
                            std::to_string(lot.erori.size()) + " erori");
    // Only a chat approval is announced, and only if something was done; the plan and dialog
    // routes skip this.
    if (acord == "chat" && lot.numar_facute > 0) legatura::AnuntaUtilizatorul(RezumaModificarea(operatii, lot.numar_facute));

    comenzi::Raspuns raspuns;
    raspuns.Bool("modificat", lot.numar_facute > 0).Intreg("facute", lot.numar_facute).Bool("in_plan", in_plan);
    raspuns.Text("acord", acord);
    // Present when the batch fell outside the plan and the user agreed to it in the dialog.
    if (!motiv_plan.empty() && !in_plan) raspuns.Text("in_afara_planului", motiv_plan);
    raspuns.Lista("schimbari", [&](comenzi::Raspuns& l) {
        // One entry per operation, done or not, in batch order, so entry i answers operation i and
        // `facut` tells them apart.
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
    // Errors stand in the order they arose, not by number: if separate operation 1 and shared
    // operation 2 both fail while running, the line for 2 comes first.
    raspuns.Texte("erori", lot.erori);
    return raspuns.Gata();
}

}  // namespace modelare
