#include "fisiere/TraducatoriiProiectului.hpp"

#include "Api/ApelExport.hpp"
#include "Api/ApelMemorie.hpp"

namespace fisiere {

TraducatoriiProiectului::TraducatoriiProiectului() {
    cod_ = api::TraducatoriiIfc(&lista_);
    // A refusal may still have handed some out: they are released with the rest, and none is used.
    if (cod_ != NoError) {
        for (API_IFCTranslatorIdentifier& traducator : lista_)
            if (traducator.innerReference != nullptr) api::ElibereazaManer(traducator.innerReference);
        lista_.clear();
    }
}

TraducatoriiProiectului::~TraducatoriiProiectului() {
    for (API_IFCTranslatorIdentifier& traducator : lista_)
        if (traducator.innerReference != nullptr) api::ElibereazaManer(traducator.innerReference);
}

std::vector<std::string> TraducatoriiProiectului::Numele() const {
    std::vector<std::string> nume;
    nume.reserve(lista_.size());
    for (const API_IFCTranslatorIdentifier& traducator : lista_) nume.push_back(traducator.name.InUtf8());
    return nume;
}

}  // namespace fisiere
