#pragma once
// A value that is itself a list, read as CitireOperatie::Lista reads a member that is one: a file's list that the
// caller already holds (the entries of a transfer file's drawing, its definitions), rather than a member to find.
#include <string>
#include <type_traits>

#include <rapidjson/document.h>

#include "json/CitireOperatie.hpp"

namespace comenzi {

// Each item of `lista`, in order, handed to `citeste(CitireOperatie& element)` over the item, as Lista does: counted
// against the rule's maximum before any is read, an item that is no object refused with the rule's `element` (or
// handed over all the same when that is empty). "" or the first refusal; a value that is no list is refused with
// the rule's `forma`, or read as an empty list when that is empty.
template <class Citeste>
std::string CitesteLista(const rapidjson::Value& lista, const RegulaListei& regula, Citeste&& citeste) {
    if (!lista.IsArray()) return std::string(regula.forma);
    if (lista.Size() > regula.maxim) return std::string(regula.prea_multe);
    for (const rapidjson::Value& intrare : lista.GetArray()) {
        if (!intrare.IsObject() && !regula.element.empty()) return std::string(regula.element);
        CitireOperatie element(intrare);
        if constexpr (std::is_void_v<std::invoke_result_t<Citeste&, CitireOperatie&>>) {
            citeste(element);
        } else {
            const std::string refuz = citeste(element);
            element.Refuza(refuz);
        }
        if (!element.Refuz().empty()) return element.Refuz();
    }
    if (lista.Size() < regula.minim) return std::string(regula.prea_putine);
    return "";
}

}  // namespace comenzi
