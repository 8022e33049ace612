#include "Simulata/Model.hpp"

#include <algorithm>
#include <utility>

namespace simulata {

bool Elemente::Adauga(Element element) {
    if (element.guid.IsNull() || pozitii_.contains(element.guid)) return false;
    if (ascultator_ != nullptr) ascultator_->Adaugat(element.guid);
    pozitii_.emplace(element.guid, elemente_.size());
    elemente_.push_back(std::move(element));
    return true;
}

const Element* Elemente::Gaseste(const GS::Guid& guid) const {
    const auto gasit = pozitii_.find(guid);
    return gasit != pozitii_.end() ? &elemente_[gasit->second] : nullptr;
}

Element* Elemente::Gaseste(const GS::Guid& guid) {
    auto* element = const_cast<Element*>(std::as_const(*this).Gaseste(guid));
    if (element != nullptr && ascultator_ != nullptr) ascultator_->Schimbat(*element);
    return element;
}

bool Elemente::PuneLa(Element element, std::size_t pozitie) {
    if (element.guid.IsNull() || pozitii_.contains(element.guid)) return false;
    pozitie = std::min(pozitie, elemente_.size());
    elemente_.insert(elemente_.begin() + static_cast<std::ptrdiff_t>(pozitie), std::move(element));
    for (std::size_t i = pozitie; i < elemente_.size(); ++i) pozitii_[elemente_[i].guid] = i;
    return true;
}

void Elemente::Rezerva(std::size_t numar) {
    elemente_.reserve(numar);
    pozitii_.reserve(numar);
}

bool Elemente::Sterge(const GS::Guid& guid) {
    const auto gasit = pozitii_.find(guid);
    if (gasit == pozitii_.end()) return false;
    const std::size_t pozitie = gasit->second;
    if (ascultator_ != nullptr) ascultator_->Sters(elemente_[pozitie], pozitie);
    pozitii_.erase(gasit);
    elemente_.erase(elemente_.begin() + static_cast<std::ptrdiff_t>(pozitie));
    // The elements after it moved one place forward.
    for (std::size_t i = pozitie; i < elemente_.size(); ++i) pozitii_[elemente_[i].guid] = i;
    return true;
}

}  // namespace simulata
