/*
 * Keeps parkings as add-on objects of the project, found by name and filled with the bytes of
 * ScrieParcarea. PentruFiecareParcare walks the host's list, and both the reading and the Teamwork
 * reservation go through it, so that they settle on the same object when two carry one code. A
 * code is reserved first, then read, then written or removed through the GUID the reading gave.
 * Nothing is cached here: each call asks the host again, which is how Undo and Redo show up.
 */
#include "surse/pdf/ParcarileProiectului.hpp"

#include <cstring>
#include <string_view>
#include <utility>

#include "Api/ApelMemorie.hpp"
#include "Api/ApelObiecteAddOn.hpp"
#include "Api/ApelProiect.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/Jurnal.hpp"

namespace surse {

namespace {

// The trailing space is part of the prefix: what follows it is the code, whole. PastreazaParcarea
// builds names from the same constant, so a changed prefix would no longer find the objects
// already saved.
constexpr std::string_view kPrefix = "desen_pdf parcare ";

// The bytes of a block the host handed out.
std::string_view OctetiiBlocului(GSHandle bloc) {
    // The view points into the host's block and is good only while that block lives. A null block
    // or an unknown size gives an empty view, which CitesteParcarea refuses for want of a
    // signature.
    std::size_t marime = 0;
    if (bloc == nullptr || api::MarimeaBlocului(bloc, &marime) != NoError) return {};
    return {*bloc, marime};
}

// Each of the add-on's objects that is a parking, with the code its name gives, until `fiecare` answers false.
template <typename F>
void PentruFiecareParcare(F&& fiecare) {
    api::ManerGazda lista;
    std::int32_t numar = 0;
    if (api::ListaObiectelorAddOn(lista.Adresa(), &numar) != NoError) return;
    const std::size_t citibile = api::NumarCitibil(numar, lista.Get(), sizeof(API_Guid));
    for (std::size_t i = 0; i < citibile; ++i) {
        API_Guid obiect;
        // The list is a raw block of GUIDs one after another, so each is copied out by its byte
        // offset.
        std::memcpy(static_cast<void*>(&obiect), *lista.Get() + i * sizeof(API_Guid), sizeof(API_Guid));
        GS::UniString nume;
        if (api::ContinutObiectAddOn(&obiect, &nume, nullptr) != NoError) continue;
        const std::string utf8 = comenzi::Utf8DinUniString(nume);
        // The callback runs only for names with the prefix; other add-on objects are passed over
        // without ending the walk.
        if (utf8.starts_with(kPrefix) && !fiecare(obiect, utf8.substr(kPrefix.size()))) return;
    }
}

}  // namespace

std::map<std::string, ParcareInProiect> ParcarileProiectului(std::string_view doar) {
    std::map<std::string, ParcareInProiect> parcari;
    PentruFiecareParcare([&](const API_Guid& obiect, const std::string& cod) {
        // The first object the host lists under the code's name is its parking, the one RezervaParcarea reserves;
        // another under that name is left as it is.
        if ((!doar.empty() && cod != doar) || parcari.contains(cod)) return true;
        // The entry is made before the content is read, so an unreadable parking is still listed,
        // with its object, and a later object of the same name cannot take its place.
        ParcareInProiect& gasita = parcari[cod];
        gasita.obiect = obiect;
        api::ManerGazda continut;
        if (api::ContinutObiectAddOn(&obiect, nullptr, continut.Adresa()) == NoError)
            gasita.parcare = CitesteParcarea(OctetiiBlocului(continut.Get()));
        // The name and the content must agree byte for byte: an object named for R-1 whose content
        // says R-2 is kept without its parking.
        if (gasita.parcare && gasita.parcare->cod != cod) gasita.parcare.reset();
        if (!gasita.parcare)
            legatura::ScrieInJurnal("desen_pdf: parcarea refacerii " + cod + " din proiect nu se poate citi");
        return true;
    });
    return parcari;
}

GSErrCode RezervaParcarea(const std::string& cod, GS::UniString& membru) {
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) != NoError || !info.teamwork) return NoError;
    GSErrCode rezultat = NoError;
    PentruFiecareParcare([&](const API_Guid& obiect, const std::string& al_cui) {
        if (al_cui != cod) return true;
        rezultat = api::RezervaObiectAddOn(&obiect, &membru);
        // Ends the walk at the first match, the same object ParcarileProiectului keeps for the
        // code.
        return false;
    });
    return rezultat;
}

std::optional<ParcareInProiect> ParcareaCodului(const std::string& cod) {
    auto parcari = ParcarileProiectului(cod);
    const auto gasita = parcari.find(cod);
    if (gasita == parcari.end()) return std::nullopt;
    // The map is local to this call, so the entry can be moved out instead of copied.
    return std::move(gasita->second);
}

GSErrCode PastreazaParcarea(const ParcarePdf& parcare, const API_Guid* obiect) {
    const std::string octeti = ScrieParcarea(parcare);
    api::ManerGazda continut;
    if (const GSErrCode cod = api::AlocaManer(octeti.size(), continut.Adresa())) return cod;
    if (!octeti.empty()) std::memcpy(*continut.Get(), octeti.data(), octeti.size());
    // With an existing object only the content is handed over, with no name.
    if (obiect != nullptr) return api::SchimbaObiectAddOn(obiect, nullptr, continut.Get());
    const GS::UniString nume = comenzi::UniStringDinUtf8(std::string(kPrefix) + parcare.cod);
    API_Guid facut;
    // The new object's GUID is not returned: a later reading finds the object by its name.
    return api::CreeazaObiectAddOn(&nume, continut.Get(), &facut);
}

GSErrCode StergeParcarea(const API_Guid& obiect) { return api::StergeObiectAddOn(&obiect); }

}  // namespace surse
