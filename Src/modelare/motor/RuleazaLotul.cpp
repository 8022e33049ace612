#include "modelare/motor/RuleazaLotul.hpp"

#include <algorithm>
#include <utility>

#include "model/PasAnulabil.hpp"
#include "modelare/motor/AplicaStratSiRenovare.hpp"
#include "modelare/motor/ExecutaOperatia.hpp"
#include "modelare/motor/RuleazaPazit.hpp"
#include "modelare/motor/VerificaGrosimea.hpp"

namespace modelare {

namespace {

// What the batch's undo step works on, and what it leaves for the reply.
struct Lot {
    std::vector<Operatie>& operatii;
    LotRulat rulat;
    bool pas_deschis = false;  // the host ran the step's body

    void Eroare(std::size_t i, const std::string& text) {
        rulat.erori.push_back("operatia " + std::to_string(i + 1) + ": " + text);
    }
    void Reusita(std::size_t i) {
        ++rulat.numar_facute;
        rulat.facute[i] = true;
        if (!operatii[i].schimbare.neschimbat && !operatii[i].setare.neschimbat) rulat.schimbat = true;
    }
};

bool Separat(const Operatie& operatie) { return operatie.CumSeAnuleaza().Separat(); }

// One operation run; an exception inside it fails that operation alone, so nothing unwinds through the host.
std::string RuleazaUna(Operatie& operatie) {
    return RuleazaPazit(operatie, [&] { return ExecutaOperatia(operatie); });
}

// The body of the batch's undo step: every operation that runs inside it, in order. 0 when one of them changed
// something, so the host keeps what succeeded, each failure being a line of the reply; else the host's general
// error, so that it drops the step: an Undo in the list that undoes nothing would take the user's next Undo.
GSErrCode ExecutaOperatiile(void* date) {
    Lot& lot = *static_cast<Lot*>(date);
    lot.pas_deschis = true;
    for (std::size_t i = 0; i < lot.operatii.size(); ++i) {
        Operatie& operatie = lot.operatii[i];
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
        lot.Reusita(i);
        RuleazaPazitDupa(operatie, [&] {
            if (operatie.tip == "perete" || operatie.tip == "placa" || operatie.tip == "dimensiuni")
                VerificaGrosimea(operatie);
            AplicaStratSiRenovare(operatie);
        });
    }
    return lot.rulat.schimbat ? NoError : api::kEroareGenerala;
}

// The batch's one undo step; a step the host refuses runs nothing. A batch whose every operation opens steps of
// its own opens none: an empty step would be an Undo that undoes nothing.
void RuleazaPasulAnulabil(Lot& lot) {
    if (std::all_of(lot.operatii.begin(), lot.operatii.end(),
                    [](const Operatie& operatie) { return Separat(operatie) && operatie.eroare_clic.empty(); })) {
        lot.pas_deschis = true;
        return;
    }
    const GSErrCode cod_pas = RuleazaPasAnulabil("KERVO: " + std::to_string(lot.operatii.size()) + " modificări",
                                                 ExecutaOperatiile, &lot);
    if (lot.pas_deschis) {
        // A step in which nothing was done is taken back whole, with what a failed operation made before it
        // failed: the reply names no element that is gone.
        if (!lot.rulat.schimbat)
            for (Operatie& operatie : lot.operatii)
                if (!Separat(operatie)) operatie.schimbare.noi.clear();
        return;
    }
    // The clicks came before the step: their failures stand whether it ran or not.
    for (std::size_t i = 0; i < lot.operatii.size(); ++i)
        if (!lot.operatii[i].eroare_clic.empty()) lot.Eroare(i, lot.operatii[i].eroare_clic);
    lot.rulat.erori.push_back("Archicad n-a deschis pasul de Undo (cod " + std::to_string(cod_pas) +
                              "); nu s-a modificat nimic");
}

// The operations that open undo steps of their own, after the batch's step, when that step ran.
void RuleazaSeparat(Lot& lot) {
    if (!lot.pas_deschis) return;
    for (std::size_t i = 0; i < lot.operatii.size(); ++i) {
        Operatie& operatie = lot.operatii[i];
        if (!Separat(operatie) || !operatie.eroare_clic.empty()) continue;
        const std::string rezultat = RuleazaUna(operatie);
        if (rezultat.empty()) {
            lot.Reusita(i);
            // The operation opened undo steps of its own: the layer and status go in one more.
            AplicaStratSiRenovareSeparat(operatie);
        } else {
            lot.Eroare(i, rezultat);
        }
    }
}

}  // namespace

LotRulat RuleazaLotul(std::vector<Operatie>& operatii) {
    Lot lot{operatii, {{}, std::vector<bool>(operatii.size(), false)}};
    RuleazaPasulAnulabil(lot);
    RuleazaSeparat(lot);
    return std::move(lot.rulat);
}

}  // namespace modelare
