/*
 * Brings a documentation database's window to the front, opening it if needed, and moves database
 * names between GS::UniString and the fixed UTF-16 fields of the API structures. Windows and
 * databases are matched by the database number, which IdBaza carries as its value.
 */
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"

#include <algorithm>

#include "text/Text.hpp"

namespace simulata {

GSErrCode DeschideFereastraBazei(Vedere& vedere, const Model& model, API_WindowTypeID tip, const GS::Guid& guid) {
    // Checked before anything is written, so an unknown guid or one of another type leaves the
    // view as it was.
    const BazaDocumentatie* baza = CautaBaza(model.documentatie, guid);
    if (baza == nullptr || baza->tip != tip) return api::kIdGresit;
    auto& ferestre = vedere.ferestre;
    const auto deschisa = std::find_if(ferestre.begin(), ferestre.end(), [&](const FereastraDeschisa& f) {
        return static_cast<int>(f.baza) == baza->numar;
    });
    if (deschisa != ferestre.end()) {
        vedere.in_fata = static_cast<std::size_t>(deschisa - ferestre.begin());
    } else {
        FereastraDeschisa fereastra;
        fereastra.tip = tip;
        for (const auto& f : ferestre)
            if (f.tip == tip) fereastra.index = std::max(fereastra.index, f.index);
        // One past the highest index found among open windows of this type, so it repeats none of
        // theirs.
        ++fereastra.index;
        fereastra.baza = static_cast<IdBaza>(baza->numar);
        fereastra.nume = baza->nume;
        fereastra.ref = baza->ref;
        ferestre.push_back(std::move(fereastra));
        vedere.in_fata = ferestre.size() - 1;
    }
    vedere.documentare.baza_aleasa.reset();
    return NoError;
}

GS::Guid GuidulBazei(const Model& model, IdBaza baza) {
    const BazaDocumentatie* gasita = CautaBazaDupaNumar(model.documentatie, static_cast<int>(baza));
    return gasita != nullptr ? gasita->guid : GS::Guid();
}

void CopiazaInCamp(const GS::UniString& text, char16_t (&camp)[API_UniLongNameLen]) {
    const auto taiat = platforma::TaieUtf16(text.Unitati(), API_UniLongNameLen - 1);
    // Clearing the whole field first supplies the terminator, for which the cut keeps one unit,
    // and removes the tail of a longer earlier text.
    std::fill(std::begin(camp), std::end(camp), u'\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

GS::UniString DinCamp(const char16_t (&camp)[API_UniLongNameLen]) {
    // With no terminator in the field, the search ends at its end and the whole array is taken.
    return GS::UniString(std::u16string(std::begin(camp), std::find(std::begin(camp), std::end(camp), u'\0')));
}

void CompleteazaInfoBaza(const BazaDocumentatie& baza, API_DatabaseInfo& info) {
    info.typeID = baza.tip;
    info.index = baza.numar;
    info.databaseUnId = baza.guid;
    info.masterLayoutUnId = baza.master;
    CopiazaInCamp(baza.nume, info.name);
    CopiazaInCamp(baza.ref, info.ref);
    CopiazaInCamp(baza.titlu, info.title);
}

}  // namespace simulata
