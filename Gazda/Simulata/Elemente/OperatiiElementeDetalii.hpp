#pragma once
// The stand-in host's operations of one domain, the whole element and what goes with it: they read the project,
// the view (the marquee) and the registries, and fill memory blocks.
#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Api/Marchiza.hpp"
#include "Api/Operatii/ElementeDetalii.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/Proiectul.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"
#include "Simulata/Vedere.hpp"

namespace simulata {

struct OperatiiElementeDetalii {
    const Proiectul& proiect;
    const Vedere& vedere;
    Blocuri& blocuri;
    RegistreElemente& registre;

    KERVO_OPERATIILE_DOMENIULUI(OperatiiElementeDetalii, KERVO_OPERATII_ELEMENTE_DETALII)
};

// A host block holding these records, placed one after another; null for none.
template <typename T>
GSHandle BlocCu(Blocuri& blocuri, const std::vector<T>& inregistrari) {
    if (inregistrari.empty()) return nullptr;
    GSHandle bloc = blocuri.Aloca(inregistrari.size() * sizeof(T));
    auto* tinta = reinterpret_cast<T*>(*bloc);
    for (std::size_t i = 0; i < inregistrari.size(); ++i) new (&tinta[i]) T(inregistrari[i]);
    return bloc;
}

// A library parameter as the host gives it, from its value in the project or library file (an element's or a
// part's "parametri"): its type the one the value names, else its value's own; an array's numbers in a block of
// their own, dim1 rows of dim2.
API_AddParType ParametrulGazdei(const std::string& nume, const Parametru& dat, Blocuri& blocuri);

// A text copied into a record's zero-terminated UTF-16 field, cut never inside a surrogate pair.
template <std::size_t N>
void CopiazaText(char16_t (&camp)[N], const std::u16string& text) {
    const auto taiat = platforma::TaieUtf16(text, N - 1);
    std::copy(taiat.begin(), taiat.end(), camp);
    camp[taiat.size()] = u'\0';
}

}  // namespace simulata
