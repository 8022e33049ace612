/*
 * Flattens a list of fixed-length numeric records into one vector, reporting broken rules through
 * the shared reader. Checks run from the whole list down to its records, and the first refusal
 * ends the reading.
 */
#include "json/Tupluri.hpp"

#include <cmath>

#include "json/MembriJson.hpp"

namespace comenzi {

namespace {

// The record's numbers appended when it is a list of exactly `n` finite numbers; false, nothing appended, else.
bool CitesteTuplul(const rapidjson::Value& tuplu, std::size_t n, std::vector<double>& numere) {
    if (!tuplu.IsArray() || tuplu.Size() != n) return false;
    // Checked in full before anything is appended, so a skipped record never leaves part of its
    // numbers behind and shifts the later ones.
    for (const rapidjson::Value& x : tuplu.GetArray())
        if (!x.IsNumber() || !std::isfinite(x.GetDouble())) return false;
    for (const rapidjson::Value& x : tuplu.GetArray()) numere.push_back(x.GetDouble());
    return true;
}

}  // namespace

void Tupluri(CitireOperatie& citire, std::string_view cheie, std::size_t n, const RegulaListei& regula,
             std::vector<double>& numere) {
    // An earlier refusal stands, so several reads can follow one another unchecked.
    if (!citire.Refuz().empty()) return;
    const rapidjson::Value* lista = IaMembru(citire.Valoare(), cheie);
    if (lista == nullptr) {
        if (!regula.lipsa.empty()) citire.Refuza(regula.lipsa);
        return;
    }
    if (!lista->IsArray()) {
        if (!regula.forma.empty()) citire.Refuza(regula.forma);
        return;
    }
    if (lista->Size() > regula.maxim) {
        citire.Refuza(regula.prea_multe);
        return;
    }
    for (const rapidjson::Value& tuplu : lista->GetArray())
        if (!CitesteTuplul(tuplu, n, numere) && !regula.element.empty()) {
            // Records before the refused one stay in the vector: with n = 2, [[1,2],[3]] leaves 1,
            // 2.
            citire.Refuza(regula.element);
            return;
        }
    if (lista->Size() < regula.minim) citire.Refuza(regula.prea_putine);
}

}  // namespace comenzi
