/*
 * Keeps the model's elements in one ordered vector, with an index from GUID to place beside it
 * that insertions and removals bring back in step. A change also stamps the element's kind with a
 * fresh revision, so that a kept number shows whether that kind has changed since. A listener,
 * when one is set, hears of an addition, a change or a removal before it happens, while the old
 * state can still be read.
 */
#include "Simulata/Model.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace simulata {

namespace {
// Shared by all the `Elemente` objects, so two of them do not stamp the same number for different
// contents.
std::atomic<std::uint64_t> ultima_revizie_a_elementelor{0};
}  // namespace

void Elemente::Schimbat(TipElement tip) { revizii_[Locul(tip)] = ++ultima_revizie_a_elementelor; }

void Elemente::SchimbateToate() {
    for (std::uint64_t& revizie : revizii_) revizie = ++ultima_revizie_a_elementelor;
}

bool Elemente::Adauga(Element element) {
    if (element.guid.IsNull() || pozitii_.Contine(element.guid)) return false;
    if (ascultator_ != nullptr) ascultator_->Adaugat(element.guid);
    Schimbat(element.tip);
    pozitii_.Pune(element.guid, elemente_.size());
    elemente_.push_back(std::move(element));
    return true;
}

const Element* Elemente::Gaseste(const GS::Guid& guid) const {
    const std::size_t pozitie = pozitii_.Gaseste(guid);
    return pozitie != PozitiiGuid::kLipsa ? &elemente_[pozitie] : nullptr;
}

// Asking for a writable element counts as changing it, even if the caller then writes nothing: the
// write itself happens through the pointer, out of sight here.
Element* Elemente::Gaseste(const GS::Guid& guid) {
    auto* element = const_cast<Element*>(std::as_const(*this).Gaseste(guid));
    if (element == nullptr) return nullptr;
    Schimbat(element->tip);
    if (ascultator_ != nullptr) ascultator_->Schimbat(*element);
    return element;
}

bool Elemente::PuneLa(Element element, std::size_t pozitie) {
    if (element.guid.IsNull() || pozitii_.Contine(element.guid)) return false;
    pozitie = std::min(pozitie, elemente_.size());
    if (ascultator_ != nullptr) ascultator_->Adaugat(element.guid);
    Schimbat(element.tip);
    elemente_.insert(elemente_.begin() + static_cast<std::ptrdiff_t>(pozitie), std::move(element));
    // The new element and those pushed back get their places again: an insertion at 1 among three
    // rewrites places 1 to 3.
    for (std::size_t i = pozitie; i < elemente_.size(); ++i) pozitii_.Pune(elemente_[i].guid, i);
    return true;
}

void Elemente::Rezerva(std::size_t numar) {
    elemente_.reserve(numar);
    pozitii_.Rezerva(numar);
}

bool Elemente::Sterge(const GS::Guid& guid) {
    const std::size_t pozitie = pozitii_.Gaseste(guid);
    if (pozitie == PozitiiGuid::kLipsa) return false;
    Schimbat(elemente_[pozitie].tip);
    if (ascultator_ != nullptr) ascultator_->Sters(elemente_[pozitie], pozitie);
    pozitii_.Sterge(guid);
    elemente_.erase(elemente_.begin() + static_cast<std::ptrdiff_t>(pozitie));
    // The elements after it moved one place forward.
    for (std::size_t i = pozitie; i < elemente_.size(); ++i) pozitii_.Pune(elemente_[i].guid, i);
    return true;
}

}  // namespace simulata
