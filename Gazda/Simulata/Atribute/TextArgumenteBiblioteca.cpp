// The journal's text of the attribute, library, preference and geolocation records.
#include <algorithm>

#include "Simulata/TextArgumente.hpp"

namespace simulata {

// For a record that is not read, the text tells only whether a pointer was given: "&" or "null".
// Its contents play no part, so it need not be filled yet.
std::string TextArgument(API_ListaAtribute* lista) { return lista == nullptr ? "null" : "&"; }
std::string TextArgument(API_AtributeDinFisier* atribute) { return atribute == nullptr ? "null" : "&"; }

// Only the type, the index and the presence of a name pointer are written; the name itself is not
// followed. Type 3, index 7 with a name gives "{tip 3, index 7, &nume}".
std::string TextArgument(API_Attribute* atribut) {
    if (atribut == nullptr) return "null";
    return "{tip " + std::to_string(atribut->header.typeID) + ", index " + std::to_string(atribut->header.index) +
           (atribut->header.uniStringNamePtr == nullptr ? "" : ", &nume") + "}";
}

std::string TextArgument(API_AttributeDefExt* definitii) { return definitii == nullptr ? "null" : "&"; }

// The constness of the caller's pointer chooses between this overload and the one above:
// definitions passed as const are read for their skin count, the others are only marked as given.
std::string TextArgument(const API_AttributeDefExt* definitii) {
    if (definitii == nullptr) return "null";
    return "{straturi " + std::to_string(definitii->skinCount) + "}";
}

std::string TextArgument(const API_ListaIndiciAtribute* indici) {
    if (indici == nullptr) return "null";
    std::string text = "[";
    // Text longer than the opening bracket means an index is already written, so the comma goes
    // only between items: 4 and 9 give "[4, 9]", an empty list "[]".
    for (const API_AttributeIndex index : *indici) text += (text.size() > 1 ? ", " : "") + std::to_string(index);
    return text + "]";
}

std::string TextArgument(API_GeoLocation* geolocatie) { return geolocatie == nullptr ? "null" : "&"; }

std::string TextArgument(const API_GeoLocation* geolocatie) { return geolocatie == nullptr ? "null" : "&"; }

std::string TextArgument(API_ProjectPlace* loc) { return loc == nullptr ? "null" : "&"; }

std::string TextArgument(const API_ProjectPlace* loc) { return loc == nullptr ? "null" : "&"; }

// A pointer to an object type with no closer overload converts to this one. Nothing is known of
// what it points to, so only its presence is told.
std::string TextArgument(const void* date) { return date == nullptr ? "null" : "date"; }

std::string TextArgument(API_SurveyPointTransformation* transformare) { return transformare == nullptr ? "null" : "&"; }

// Unlike the other non-const records marked "&", this one is read, so its index and both text
// fields must hold values before the call.
std::string TextArgument(API_LibPart* obiect) {
    if (obiect == nullptr) return "null";
    // Both fields are read to their first zero, never past their end.
    const char16_t* inceput_nume = obiect->docu_UName;
    // When the field holds no zero, std::find returns its end and the whole field is taken as the
    // name.
    const char16_t* sfarsit_nume = std::find(inceput_nume, inceput_nume + API_UniLibPartNameLen, u'\0');
    const char* inceput_id = obiect->ownUnID;
    const char* sfarsit_id = std::find(inceput_id, inceput_id + API_UnIDLen, '\0');
    // The name is wrapped in a string so that it goes through the string overload and looks like
    // other string arguments in the journal.
    const GS::UniString nume(std::u16string(inceput_nume, sfarsit_nume));
    return "{index " + std::to_string(obiect->index) + ", id \"" + std::string(inceput_id, sfarsit_id) +
           "\", " + TextArgument(&nume) + "}";
}

std::string TextArgument(double* numar) { return numar == nullptr ? "null" : "&"; }

// The path's address is const or not as the location is, so each of the two forms reaches the path
// overload of its own kind.
std::string TextArgument(IO::Location* locatie) { return locatie == nullptr ? "null" : TextArgument(&locatie->cale); }

std::string TextArgument(const IO::Location* locatie) {
    return locatie == nullptr ? "null" : TextArgument(&locatie->cale);
}

// The libraries by name and kind: what the project loads is worth reading in the journal.
std::string TextArgument(const std::vector<API_LibraryInfo>* biblioteci) {
    if (biblioteci == nullptr) return "null";
    std::string text = "[";
    // The comma follows the same length test as in the list of indices. The kind is written as its
    // plain number.
    for (const API_LibraryInfo& b : *biblioteci)
        text += (text.size() > 1 ? ", " : "") + ("{" + TextArgument(&b.name) + " tip " +
                                                 std::to_string(static_cast<int>(b.libraryType)) + "}");
    return text + "]";
}

// A list passed as non-const is only marked; the const overload above is the one that writes out
// the libraries.
std::string TextArgument(std::vector<API_LibraryInfo>* biblioteci) { return biblioteci == nullptr ? "null" : "&"; }

}  // namespace simulata
