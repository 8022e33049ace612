/*
 * Runs undo steps and counts those that succeed. The UTF-8 overload goes through the other one, so
 * a step is counted once.
 */
#include "model/PasAnulabil.hpp"

#include "Api/ApelPasi.hpp"
#include "json/Utf8DinUniString.hpp"

namespace modelare {

namespace {

std::uint64_t pasi_pastrati = 0;

}  // namespace

GSErrCode RuleazaPasAnulabil(const GS::UniString& nume, APIUndoBodyProc* corp, void* date) {
    const GSErrCode cod = api::RuleazaPasAnulabil(&nume, corp, date);
    // A step that returns an error leaves the count alone.
    if (cod == NoError) ++pasi_pastrati;
    return cod;
}

GSErrCode RuleazaPasAnulabil(const std::string& nume, APIUndoBodyProc* corp, void* date) {
    return RuleazaPasAnulabil(comenzi::UniStringDinUtf8(nume), corp, date);
}

std::uint64_t PasiPastrati() { return pasi_pastrati; }

}  // namespace modelare
