// Named undo steps: the only place where the model may change.
#include "Simulata/Pasi/OperatiiPasi.hpp"

namespace simulata {

GSErrCode OperatiiPasi::RuleazaPasAnulabil(API_Token, const GS::UniString* nume, APIUndoBodyProc* corp, void* date) {
    if (nume == nullptr || corp == nullptr) return api::kParametriGresiti;
    return proiect.RuleazaPas(*nume, [&] { return apeluri.Cheama([&] { return corp(date); }); });
}

}  // namespace simulata
