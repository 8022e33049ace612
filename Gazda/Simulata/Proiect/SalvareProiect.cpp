#include "Simulata/Proiect/SalvareProiect.hpp"

#include "Export.hpp"

namespace simulata {

bool EsteSalvareDeProiect(std::int32_t tip) {
    return tip == APIFType_TemplateFile || (tip >= APIFType_PlanFile25 && tip <= APIFType_A_PlanFile27);
}

GSErrCode SalveazaProiectulCa(Proiectul&, std::int32_t, const platforma::TextLat&) { return api::kRefuzat; }

}  // namespace simulata
