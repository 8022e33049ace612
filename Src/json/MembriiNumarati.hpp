#pragma once
// A member that is an object walked as a map, as CitireOperatie::Membrii walks it, with its members counted
// against a maximum before any is read, as a list's items are: a map far too big is refused at once.
#include <string_view>
#include <utility>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"

namespace comenzi {

// `cheie` read by `citire.Membrii`, `regula.lipsa` and `regula.forma` as its `lipsa` and `forma`; an object of more
// than `regula.maxim` members is refused with `regula.prea_multe` (or left unread when that is empty). The rule's
// other bounds and sentences are not used.
template <class Citeste>
CitireOperatie& MembriiNumarati(CitireOperatie& citire, std::string_view cheie, const RegulaListei& regula,
                                Citeste&& citeste) {
    if (!citire.Refuz().empty()) return citire;
    const rapidjson::Value* obiect = IaMembru(citire.Valoare(), cheie);
    if (obiect != nullptr && obiect->IsObject() && obiect->MemberCount() > regula.maxim)
        return citire.Refuza(regula.prea_multe);
    return citire.Membrii(cheie, regula.lipsa, regula.forma, std::forward<Citeste>(citeste));
}

}  // namespace comenzi
