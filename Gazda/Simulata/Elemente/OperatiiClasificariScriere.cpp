// The two changes of an element's data: its classification item of one system, and one property value. Each
// runs inside an undo step, on an element the host lets change (the current database, a layer neither locked
// nor hidden), and writes the element's "clasificari" or "proprietati" rows.
#include <cmath>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Simulata/Elemente/OperatiiClasificari.hpp"
#include "Simulata/Elemente/PoateFiSchimbat.hpp"
#include "Simulata/Elemente/ProprietatiElement.hpp"

namespace simulata {

namespace {

rapidjson::Value Text(const std::string& text, rapidjson::Document::AllocatorType& alocator) {
    return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), alocator);
}

// The fields with the element's row of `sistem` set to the item (the first such row; any other of that system
// goes: one item per system), or a row added at the end of "clasificari".
Campuri CuClasa(const Campuri& campuri, const std::string& sistem, const std::string& cod, const std::string& nume) {
    rapidjson::Document document;
    if (campuri.empty() || document.Parse(campuri.data(), campuri.size()).HasParseError() || !document.IsObject())
        document.SetObject();
    auto& alocator = document.GetAllocator();
    // Members are looked up through the const side: the mutable iterators' comparison is ambiguous in C++20.
    if (!std::as_const(document).HasMember("clasificari"))
        document.AddMember("clasificari", rapidjson::Value(rapidjson::kArrayType), alocator);
    rapidjson::Value& lista = document["clasificari"];
    if (!lista.IsArray()) lista.SetArray();
    bool pus = false;
    for (auto rand = lista.Begin(); rand != lista.End();) {
        const rapidjson::Value& citit = *rand;
        const auto s = citit.IsObject() ? citit.FindMember("sistem") : rapidjson::Value::ConstMemberIterator();
        const bool al_sistemului = citit.IsObject() && s != citit.MemberEnd() && s->value.IsString() &&
                                   std::string(s->value.GetString(), s->value.GetStringLength()) == sistem;
        if (!al_sistemului) {
            ++rand;
            continue;
        }
        if (pus) {
            rand = lista.Erase(rand);
            continue;
        }
        for (const auto& [cheie, text] : {std::pair("cod", &cod), std::pair("nume", &nume)}) {
            if (std::as_const(*rand).HasMember(cheie))
                (*rand)[cheie] = Text(*text, alocator);
            else
                rand->AddMember(rapidjson::StringRef(cheie), Text(*text, alocator), alocator);
        }
        pus = true;
        ++rand;
    }
    if (!pus) {
        rapidjson::Value rand(rapidjson::kObjectType);
        rand.AddMember("sistem", Text(sistem, alocator), alocator);
        rand.AddMember("cod", Text(cod, alocator), alocator);
        rand.AddMember("nume", Text(nume, alocator), alocator);
        lista.PushBack(rand, alocator);
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    document.Accept(scriitor);
    return Campuri(text.GetString(), text.GetSize());
}

bool VariantaPotrivita(const API_Variant& varianta, short tip) {
    if (varianta.type != tip) return false;
    return tip != API_PropertyRealValueType || std::isfinite(varianta.doubleValue);
}

// What the host accepts as the new value of `definitie`: a value set (the stand-in keeps no default values to go
// back to), of the definition's kind and collection.
bool ValoareBuna(const API_Property& proprietate, const API_PropertyDefinition& definitie) {
    const API_PropertyValue& valoare = proprietate.value;
    if (proprietate.status != API_Property_HasValue || proprietate.isDefault ||
        valoare.variantStatus != API_VariantStatusNormal)
        return false;
    if (definitie.collectionType != API_PropertyListCollectionType)
        return VariantaPotrivita(valoare.singleVariant, definitie.valueType);
    for (const API_Variant& varianta : valoare.listVariant)
        if (!VariantaPotrivita(varianta, definitie.valueType)) return false;
    return true;
}

}  // namespace

GSErrCode OperatiiClasificari::ClasificaElementul(API_Token, const API_Guid* guid, const API_Guid* clasa) {
    if (guid == nullptr || clasa == nullptr) return api::kParametriGresiti;
    const Element* element = nullptr;
    if (const GSErrCode cod = ElementulDeSchimbat(proiect, vedere, *guid, element)) return cod;
    const Model& model = proiect.Modelul();
    const RegistreElemente::ClasaGasita gasita = registre.Clasa(model, proiect.Revizia(), *clasa);
    if (gasita.clasa == nullptr) return api::kIdGresit;
    const Campuri campuri =
        CuClasa(element->campuri, gasita.sistem->InUtf8(), gasita.clasa->id.InUtf8(), gasita.clasa->nume.InUtf8());
    return proiect.Schimba([&](Model& m) { m.elemente.Gaseste(*guid)->campuri = campuri; });
}

GSErrCode OperatiiClasificari::ScrieProprietatea(API_Token, const API_Guid* guid, const API_Property* proprietate) {
    if (guid == nullptr || proprietate == nullptr) return api::kParametriGresiti;
    const Element* element = nullptr;
    if (const GSErrCode cod = ElementulDeSchimbat(proiect, vedere, *guid, element)) return cod;
    const auto proprietati = ProprietatileElementului(*element, registre);
    for (std::size_t rand = 0; rand < proprietati.size(); ++rand) {
        const API_PropertyDefinition& definitie = proprietati[rand].proprietate.definition;
        if (definitie.guid != proprietate->definition.guid) continue;
        // A calculated value is the host's to work out.
        if (!definitie.canValueBeEditable) return api::kRefuzat;
        if (!ValoareBuna(*proprietate, definitie)) return api::kParametriGresiti;
        const Campuri campuri = CuValoarea(element->campuri, rand, proprietate->value, definitie.collectionType);
        return proiect.Schimba([&](Model& m) { m.elemente.Gaseste(*guid)->campuri = campuri; });
    }
    return api::kIdGresit;  // a definition the element does not have
}

}  // namespace simulata
