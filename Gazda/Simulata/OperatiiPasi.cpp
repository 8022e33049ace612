// Named undo steps: the only place where the model may change.
#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"

namespace simulata {

GSErrCode Implementari::RuleazaPasAnulabil(Gazda& gazda, API_Token, const GS::UniString* nume, APIUndoBodyProc* corp,
                                           void* date) {
    if (nume == nullptr || corp == nullptr) return api::kParametriGresiti;
    if (gazda.in_pas_) return api::kPasImbricat;
    if (!gazda.proiect_deschis_) return api::kRefuzat;

    // The model before the body: restored when the body fails, kept as the step's undo state otherwise.
    // An exception out of the body rolls back too.
    struct Pas {
        Gazda& gazda;
        Model inainte;
        bool reusit = false;
        ~Pas() {
            gazda.in_pas_ = false;
            if (!reusit) gazda.model_ = std::move(inainte);
        }
    } pas{gazda, gazda.model_};
    gazda.in_pas_ = true;
    const GSErrCode cod = gazda.CheamaAddOnul([&] { return corp(date); });
    if (cod != NoError) return cod;
    gazda.pasi_.push_back({*nume, std::move(pas.inainte)});
    pas.reusit = true;
    return NoError;
}

}  // namespace simulata
