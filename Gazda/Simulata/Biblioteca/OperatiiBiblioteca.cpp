// The loaded library parts of the open project: the parts of its library files, then its own.
#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

#include "Simulata/Biblioteca/OperatiiBiblioteca.hpp"
#include "Simulata/FormatProiect/IncarcareBiblioteci.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Api/ElementMemo.hpp"
#include "text/Text.hpp"

namespace simulata {

namespace {

// Zero-terminated, cut to the field, never inside a character.
void CopiazaId(std::string_view id, char (&camp)[API_UnIDLen]) {
    const std::string taiat = platforma::TaieUtf8(id, API_UnIDLen - 1);
    std::fill(std::begin(camp), std::end(camp), '\0');
    std::copy(taiat.begin(), taiat.end(), camp);
}

std::string_view TextulCampului(const char (&camp)[API_UnIDLen]) {
    return {camp, static_cast<std::size_t>(std::find(camp, camp + API_UnIDLen, '\0') - camp)};
}

std::u16string_view NumeleCampului(const char16_t (&camp)[API_UniLibPartNameLen]) {
    return {camp, static_cast<std::size_t>(std::find(camp, camp + API_UniLibPartNameLen, u'\0') - camp)};
}

}  // namespace

void OperatiiBiblioteca::Umple(const PiesaBiblioteca& piesa, std::int32_t i, API_LibPart& obiect) {
    obiect.typeID = piesa.tip;
    obiect.index = i;
    const platforma::TextLat nume = platforma::TaieUtf16(piesa.nume.Unitati(), API_UniLibPartNameLen - 1);
    std::fill(std::begin(obiect.docu_UName), std::end(obiect.docu_UName), u'\0');
    std::copy(nume.begin(), nume.end(), obiect.docu_UName);
    obiect.missingDef = piesa.fara_definitie;
    obiect.isTemplate = piesa.sablon;
    obiect.isPlaceable = piesa.plasabil;
    obiect.location = nullptr;
    if (!piesa.cale.IsEmpty()) {
        const GSHandle bloc = blocuri.Aloca(sizeof(IO::Location));
        obiect.location = new (*bloc) IO::Location{piesa.cale};
    }
    CopiazaId(piesa.id, obiect.ownUnID);
    CopiazaId(piesa.parinte, obiect.parentUnID);
}

GSErrCode OperatiiBiblioteca::NumarulObiectelorBibliotecii(API_Token, std::int32_t* numar) {
    if (numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *numar = static_cast<std::int32_t>(proiect.Modelul().biblioteca.Numar());
    return NoError;
}

// A part without its definition is given all the same, with the answer that says so.
GSErrCode OperatiiBiblioteca::CitesteObiectulBibliotecii(API_Token, API_LibPart* obiect) {
    if (obiect == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const PiesaBiblioteca* piesa = proiect.Modelul().biblioteca.Piesa(obiect->index);
    if (piesa == nullptr) return api::kIdGresit;
    Umple(*piesa, obiect->index, *obiect);
    return piesa->fara_definitie ? api::kDefinitieLipsa : NoError;
}

// The first part, in the host's order, whose own unique id (when one is given) or else whose name is the asked
// one, exactly.
GSErrCode OperatiiBiblioteca::CautaObiectulBibliotecii(API_Token, API_LibPart* obiect, bool, bool) {
    if (obiect == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const std::string_view id = TextulCampului(obiect->ownUnID);
    const std::u16string_view nume = NumeleCampului(obiect->docu_UName);
    if (id.empty() && nume.empty()) return api::kParametriGresiti;
    const Biblioteca& biblioteca = proiect.Modelul().biblioteca;
    for (std::size_t i = 1; i <= biblioteca.Numar(); ++i) {
        const PiesaBiblioteca& piesa = *biblioteca.Piesa(static_cast<std::int64_t>(i));
        if (id.empty() ? piesa.nume.Unitati() != nume : piesa.id != id) continue;
        Umple(piesa, static_cast<std::int32_t>(i), *obiect);
        return NoError;
    }
    return api::kIdGresit;
}

GSErrCode OperatiiBiblioteca::ParametriiObiectului(API_Token, std::int32_t index, double* a, double* b,
                                                   std::int32_t* numar_parametri, GSHandle* parametri) {
    if (a == nullptr || b == nullptr || numar_parametri == nullptr || parametri == nullptr)
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const PiesaBiblioteca* piesa = proiect.Modelul().biblioteca.Piesa(index);
    if (piesa == nullptr) return api::kIdGresit;
    *a = piesa->a;
    *b = piesa->b;
    // The part's list holds its sizes A and B as lengths, then its other parameters, each array in a block of
    // its own; the list and the arrays' blocks are the caller's to release.
    std::vector<API_AddParType> lista(2);
    for (std::size_t i = 0; i < 2; ++i) {
        lista[i].name[0] = i == 0 ? 'A' : 'B';
        lista[i].typeID = APIParT_Length;
        lista[i].real = i == 0 ? piesa->a : piesa->b;
    }
    for (const auto& [nume, parametru] : piesa->parametri) lista.push_back(ParametrulGazdei(nume, parametru, blocuri));
    const std::size_t numar = lista.size();
    const GSHandle bloc = BlocCu(blocuri, lista);
    *numar_parametri = static_cast<std::int32_t>(numar);
    *parametri = bloc;
    return NoError;
}

// Any location has its path, whoever made it: the conversion reads the location alone.
GSErrCode OperatiiBiblioteca::CaleaLocatiei(API_Token, const IO::Location* locatie, GS::UniString* cale) {
    if (locatie == nullptr || cale == nullptr) return api::kParametriGresiti;
    *cale = locatie->cale;
    return NoError;
}

GSErrCode OperatiiBiblioteca::ElibereazaLocatia(API_Token, IO::Location* locatie) {
    // Only a location this host gave and has not taken back.
    const GSHandle bloc = locatie == nullptr ? nullptr : blocuri.ManerulAdresei(locatie);
    if (bloc == nullptr || blocuri.Marimea(bloc) != sizeof(IO::Location)) return api::kIdGresit;
    locatie->~Location();
    blocuri.Elibereaza(bloc);
    return NoError;
}

}  // namespace simulata

namespace simulata {

// The loaded list; a project the host opened from memory, never loaded, lists its own and the host's library.
GSErrCode OperatiiBiblioteca::BibliotecileIncarcate(API_Token, std::vector<API_LibraryInfo>* biblioteci) {
    if (biblioteci == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const std::vector<BibliotecaIncarcata> listate =
        model.biblioteca.incarcate.empty() ? ListeazaBibliotecile(model.proiect.cale, model.biblioteca.fisiere)
                                           : model.biblioteca.incarcate;
    biblioteci->clear();
    for (const BibliotecaIncarcata& b : listate) {
        API_LibraryInfo info;
        info.location.cale = b.cale;
        info.name = b.nume;
        info.libraryType = static_cast<API_LibraryTypeID>(b.tip);
        info.available = b.disponibila;
        biblioteci->push_back(std::move(info));
    }
    return NoError;
}

// The local libraries of the list, in its order, become the project's; what the list says of the others is not
// looked at, and they stay as the host has them (a reading of the host's call to be checked on the real host).
// A library the project already names keeps the project's own spelling of its path. The parts stay as they were
// loaded until the reload.
GSErrCode OperatiiBiblioteca::SchimbaBibliotecile(API_Token, const std::vector<API_LibraryInfo>* biblioteci) {
    if (biblioteci == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const std::vector<GS::UniString>& fisiere = model.biblioteca.fisiere;
    const std::vector<BibliotecaIncarcata> listate = ListeazaBibliotecile(model.proiect.cale, fisiere);
    std::vector<GS::UniString> locale;
    for (const API_LibraryInfo& info : *biblioteci) {
        if (info.libraryType != API_LocalLibrary) continue;
        if (info.location.cale.IsEmpty()) return api::kParametriGresiti;
        GS::UniString fisier = info.location.cale;
        for (std::size_t i = 0; i < fisiere.size(); ++i)
            if (listate[i].cale == info.location.cale) fisier = fisiere[i];
        locale.push_back(std::move(fisier));
    }
    return proiect.SchimbaBiblioteca([&](Model& schimbat) {
        Biblioteca& biblioteca = schimbat.biblioteca;
        biblioteca.fisiere = std::move(locale);
        biblioteca.negasite.clear();
        biblioteca.incarcate = ListeazaBibliotecile(schimbat.proiect.cale, biblioteca.fisiere, &biblioteca.negasite);
        return true;
    });
}

// Every library read again: a library file that cannot be read leaves everything as it was.
GSErrCode OperatiiBiblioteca::ReincarcaBibliotecile(API_Token) {
    if (!proiect.Deschis()) return api::kRefuzat;
    return proiect.SchimbaBiblioteca([&](Model& model) {
        std::string eroare;
        return IncarcaBibliotecile(model, eroare);
    });
}

}  // namespace simulata
