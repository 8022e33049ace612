#include "CasaCuPas.hpp"

#include "ApelPasi.hpp"

namespace teste {

namespace {

GSErrCode CorpulPasului(void* date) { return (*static_cast<std::function<GSErrCode()>*>(date))(); }

}  // namespace

GSErrCode CasaCuPas::InPas(std::function<GSErrCode()> corp, const char* nume) {
    const GS::UniString numele = GS::UniString::DinUtf8(nume);
    return api::RuleazaPasAnulabil(&numele, CorpulPasului, &corp);
}

}  // namespace teste
