// Classifications and properties of elements, from the element's "clasificari" and "proprietati".
#include "Simulata/Elemente/OperatiiClasificari.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/Elemente/ProprietatiElement.hpp"

namespace simulata {

// Answers with pairs of GUIDs, the system's and the item's, in a new host block. The outputs are
// emptied before the project and the element are checked, so a refusal from there on leaves no
// stale handle or count.
GSErrCode OperatiiClasificari::ClasificarileElementului(API_Token, const API_Guid* guid, GSHandle* perechi,
                                                        std::int32_t* numar) {
    if (guid == nullptr || perechi == nullptr || numar == nullptr) return api::kParametriGresiti;
    *perechi = nullptr;
    *numar = 0;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    std::vector<API_ClassificationPair> lista;
    // Registering the system's name under the kind "sistem" is what lets SistemulClasificarii turn
    // this GUID back into the name.
    for (const Clasificare& rand : element->tipizate.Comune().clasificari_citit())
        lista.push_back({registre.Inregistreaza("", {"sistem", rand.sistem_citit(), ""}), registre.GuidulClasei(rand)});
    *numar = static_cast<std::int32_t>(lista.size());
    *perechi = BlocCu(blocuri, lista);
    return NoError;
}

// Reads the GUID from the record and fills the same record's id and name; the description is left
// as it was. The answer comes from the registry's texts and not from the model, so a GUID the
// registry does not hold is refused.
GSErrCode OperatiiClasificari::ElementulClasificarii(API_Token, API_ClassificationItem* element) {
    if (element == nullptr) return api::kParametriGresiti;
    const RegistreElemente::Texte* texte = registre.Gaseste(element->guid);
    if (texte == nullptr || texte->fel != "element") return api::kIdGresit;
    CopiazaText(element->id, GS::UniString::DinUtf8(texte->unu).Unitati());
    CopiazaText(element->name, GS::UniString::DinUtf8(texte->doi).Unitati());
    return NoError;
}

GSErrCode OperatiiClasificari::SistemulClasificarii(API_Token, API_ClassificationSystem* sistem) {
    if (sistem == nullptr) return api::kParametriGresiti;
    const RegistreElemente::Texte* texte = registre.Gaseste(sistem->guid);
    // The registry holds texts of several kinds under GUIDs, so an item's GUID given here is
    // refused although it is found.
    if (texte == nullptr || texte->fel != "sistem") return api::kIdGresit;
    CopiazaText(sistem->name, GS::UniString::DinUtf8(texte->unu).Unitati());
    return NoError;
}

namespace {

// Whether the host lists a definition of its kind under `filtru`.
bool InFiltru(std::int32_t filtru, const API_PropertyDefinition& definitie) {
    const bool a_utilizatorului = definitie.definitionType == API_PropertyCustomDefinitionType;
    // Two yes-or-no answers compared: the user's filter wants a custom definition, the built-in
    // filter one that is not custom. Any other value would act as the built-in filter, so the
    // caller refuses unknown filters first.
    return filtru == API_PropertyDefinitionFilter_All ||
           (filtru == API_PropertyDefinitionFilter_UserDefined) == a_utilizatorului;
}

}  // namespace

// Lists the definitions of the properties the element has, not those of the whole project. A
// filter that matches nothing gives a count of 0 and NoError.
GSErrCode OperatiiClasificari::DefinitiileProprietatilor(API_Token, const API_Guid* guid, std::int32_t filtru,
                                                         GSHandle* definitii, std::int32_t* numar) {
    if (guid == nullptr || definitii == nullptr || numar == nullptr) return api::kParametriGresiti;
    *definitii = nullptr;
    *numar = 0;
    if (filtru != API_PropertyDefinitionFilter_UserDefined && filtru != API_PropertyDefinitionFilter_BuiltIn &&
        filtru != API_PropertyDefinitionFilter_All)
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    std::vector<API_PropertyDefinition> lista;
    for (const ProprietateElement& p : ProprietatileElementului(*element, registre))
        if (InFiltru(filtru, p.proprietate.definition)) lista.push_back(p.proprietate.definition);
    *numar = static_cast<std::int32_t>(lista.size());
    *definitii = BlocCu(blocuri, lista);
    return NoError;
}

// Gives one value for each definition asked, in the order asked and with repeats kept, so the
// caller can match `valori` to `definitii` by place. An element that is not found refuses the
// call, a definition it lacks does not.
GSErrCode OperatiiClasificari::ValorileProprietatilor(API_Token, const API_Guid* guid, const API_Guid* definitii,
                                                      std::int32_t numar, API_ListaProprietati* valori) {
    if (guid == nullptr || valori == nullptr || numar < 0 || (numar > 0 && definitii == nullptr))
        return api::kParametriGresiti;
    // Emptied ahead of the project and element checks, so a refusal by them leaves no values from
    // an earlier call.
    valori->clear();
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    // Built once, before the loop, since each definition asked searches the same list.
    const auto proprietati = ProprietatileElementului(*element, registre);
    for (std::int32_t i = 0; i < numar; ++i) {
        // A definition the element does not have: not available, and the definition's GUID alone.
        API_Property valoare;
        valoare.definition.guid = definitii[i];
        for (const ProprietateElement& p : proprietati) {
            if (p.proprietate.definition.guid != definitii[i]) continue;
            // Replaces the whole record, the GUID set above included, which is the same one by the
            // test just passed.
            valoare = p.proprietate;
            break;
        }
        valori->push_back(std::move(valoare));
    }
    return NoError;
}

// Unlike ValorileProprietatilor, a definition the element does not have is an error here, with the
// same code as an unknown element; `text` is then left untouched.
GSErrCode OperatiiClasificari::ValoareaCaText(API_Token, const API_Guid* guid, const API_Guid* definitie,
                                              GS::UniString* text) {
    if (guid == nullptr || definitie == nullptr || text == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    for (const ProprietateElement& p : ProprietatileElementului(*element, registre)) {
        if (p.proprietate.definition.guid != *definitie) continue;
        *text = GS::UniString::DinUtf8(p.text);
        return NoError;
    }
    return api::kIdGresit;
}

}  // namespace simulata

// --- the classification systems and their trees ---------------------------------------------------------------

namespace simulata {

namespace {

// The item's record without its children, which are asked for separately through
// CopiiiElementului. The system's name is needed because the item's GUID is made from it together
// with the item.
API_ClassificationItem ElementDin(RegistreElemente& registre, const GS::UniString& sistem,
                                  const ClasaClasificare& clasa) {
    API_ClassificationItem element;
    element.guid = registre.GuidulClasei(sistem, clasa);
    CopiazaText(element.id, clasa.id.Unitati());
    CopiazaText(element.name, clasa.nume.Unitati());
    CopiazaText(element.description, clasa.descriere.Unitati());
    return element;
}

}  // namespace

GSErrCode OperatiiClasificari::SistemeleClasificarii(API_Token, API_ListaSistemeClasificare* sisteme) {
    if (sisteme == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // Emptied only once the project is known to be open: a refused call leaves the caller's list
    // as it was.
    sisteme->clear();
    for (const SistemClasificare& sistem : proiect.Modelul().clasificari) {
        API_ClassificationSystem inregistrare;
        inregistrare.guid = registre.GuidulSistemului(sistem.nume);
        CopiazaText(inregistrare.name, sistem.nume.Unitati());
        CopiazaText(inregistrare.editionVersion, sistem.versiune.Unitati());
        sisteme->push_back(inregistrare);
    }
    return NoError;
}

// Gives the top items of the system alone, not the whole tree.
GSErrCode OperatiiClasificari::ElementeleSistemului(API_Token, const API_Guid* sistem,
                                                    API_ListaElementeClasificare* elemente) {
    if (sistem == nullptr || elemente == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    for (const SistemClasificare& s : proiect.Modelul().clasificari) {
        // Systems are matched by the GUID the registry gives for their name, the same one
        // SistemeleClasificarii hands out. The list is emptied only after a match, so an unknown
        // system leaves it as it was.
        if (registre.GuidulSistemului(s.nume) != *sistem) continue;
        elemente->clear();
        for (const ClasaClasificare& clasa : s.clase) elemente->push_back(ElementDin(registre, s.nume, clasa));
        return NoError;
    }
    return api::kIdGresit;
}

// Goes one level down: a caller walks the tree by passing each child's GUID back in. An item with
// no children gives an empty list and NoError, which is how a leaf differs from an unknown GUID.
GSErrCode OperatiiClasificari::CopiiiElementului(API_Token, const API_Guid* element, API_ListaElementeClasificare* copii) {
    if (element == nullptr || copii == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The GUID does not come with its system, so the lookup gives back both the item and the name
    // of the system it was found in, which the children's own GUIDs need.
    const RegistreElemente::ClasaGasita gasita = registre.Clasa(proiect.Modelul(), proiect.Revizia(), *element);
    if (gasita.clasa == nullptr) return api::kIdGresit;
    copii->clear();
    for (const ClasaClasificare& copil : gasita.clasa->clase)
        copii->push_back(ElementDin(registre, *gasita.sistem, copil));
    return NoError;
}

}  // namespace simulata
