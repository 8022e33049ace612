// The table the host hands over: for each operation of the list, an entry that finds the host and sends the
// call through Gazda::Apel (thread rule, count, imposed code, journal) to its domain's implementation, which
// reaches only the components given to it here.
#include <stdexcept>

#include "Simulata/Gazda/Gazda.hpp"
#include "Simulata/Ferestre/OperatiiDialoguri.hpp"
#include "Simulata/Documentatie/OperatiiDocumentatie.hpp"
#include "Simulata/Elemente/OperatiiElemente.hpp"
#include "Simulata/Proiect/OperatiiEtaje.hpp"
#include "Simulata/Proiect/OperatiiIndicatoriMediu.hpp"
#include "Simulata/Ferestre/OperatiiExport.hpp"
#include "Simulata/Ferestre/OperatiiFerestre.hpp"
#include "Simulata/Ferestre/OperatiiModeler.hpp"
#include "Simulata/Proiect/OperatiiLegaturi.hpp"
#include "Simulata/Memorie/OperatiiMemorie.hpp"
#include "Simulata/Ferestre/OperatiiMeniuri.hpp"
#include "Simulata/Documentatie/OperatiiNavigator.hpp"
#include "Simulata/Documentatie/OperatiiSuprascrieri.hpp"
#include "Simulata/Ferestre/OperatiiPalete.hpp"
#include "Simulata/Pasi/OperatiiPasi.hpp"
#include "Simulata/Proiect/OperatiiProiect.hpp"
#include "Simulata/Elemente/OperatiiSelectie.hpp"
#include "Simulata/AddOn/OperatiiObiecteAddOn.hpp"
#include "Simulata/AddOn/OperatiiServicii.hpp"
#include "Simulata/Elemente/OperatiiUnelte.hpp"
#include "Simulata/Favorite/OperatiiFavorite.hpp"
#include "Simulata/TextArgumente.hpp"
// Element descriptions and quantities.
#include "Simulata/Atribute/OperatiiCompozite.hpp"
#include "Simulata/Elemente/OperatiiCantitati.hpp"
#include "Simulata/Elemente/OperatiiClasificari.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
// Attributes, library, preferences, geolocation.
#include "Simulata/Atribute/OperatiiAtribute.hpp"
#include "Simulata/Elemente/OperatiiModificari.hpp"
#include "Simulata/Elemente/OperatiiGrupuri.hpp"
#include "Simulata/Elemente/OperatiiPoligoane.hpp"
#include "Simulata/Biblioteca/OperatiiBiblioteca.hpp"
#include "Simulata/Proiect/OperatiiGeolocatie.hpp"
#include "Simulata/Proiect/OperatiiPreferinte.hpp"
// The user's clicks.
#include "Simulata/Ferestre/OperatiiClicuri.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"

namespace simulata {

// Takes the type of Metoda apart to recover its class and arguments. A method GSErrCode
// (X::*)(API_Token, short) yields a static Cheama(API_Token, short), the same signature without
// the object. Only non-const methods that return GSErrCode and take API_Token first match this
// form.
template <api::IdOperatie Operatie, auto Metoda, typename Operatii, typename... Argumente>
struct Gazda::Intrare<Operatie, Metoda, GSErrCode (Operatii::*)(API_Token, Argumente...)> {
    // Static, because a table entry is a bare function pointer with no room for an object; the
    // host is therefore looked up through Curenta on each call.
    static GSErrCode Cheama(API_Token jeton, Argumente... argumente) {
        Gazda* gazda = Gazda::Curenta();
        // Without a host there is no Apel to count or record the call, so the entry answers with
        // the general error itself.
        if (gazda == nullptr) return api::kEroareGenerala;
        // The text of the arguments is made before Apel starts, so it shows them as they came in,
        // before the method can write through any pointer among them.
        return gazda->Apel(Operatie, jeton, TextArgumente(argumente...), [&] {
            // Built anew inside the lambda, so only when Apel runs it, and gone when the call
            // ends. Anything that must last from one call to the next has to live in a component
            // of the host.
            Operatii operatii = gazda->OperatiilePentru<Operatii>();
            return (operatii.*Metoda)(jeton, argumente...);
        });
    }
};

// Each specialisation below lists what one domain may reach, in the order its type is initialised.
// They stand above UmpleTabelul because C++ wants an explicit specialisation declared before the
// first use that would instantiate it; a new domain belongs here too.
template <>
OperatiiMemorie Gazda::OperatiilePentru<OperatiiMemorie>() {
    return {blocuri_};
}

template <>
OperatiiMeniuri Gazda::OperatiilePentru<OperatiiMeniuri>() {
    // addon_ carries what loading sets and unloading clears, such as etapa and resurse, so the
    // domain works with the add-on loaded now.
    return {meniuri_, addon_};
}

template <>
OperatiiServicii Gazda::OperatiilePentru<OperatiiServicii>() {
    return {servicii_, coada_, addon_};
}

template <>
OperatiiProiect Gazda::OperatiilePentru<OperatiiProiect>() {
    return {proiect_};
}

template <>
OperatiiLegaturi Gazda::OperatiilePentru<OperatiiLegaturi>() {
    // The domain gets a callback in place of the host. Calling it takes the same path as
    // DeschideModelul, past the thread check: the current project is closed with its event, the
    // new model takes its place in proiect_, and APINotify_Open is sent.
    return {proiect_, [this](Model model) { IntraInProiect(std::move(model), APINotify_Open); }};
}

template <>
OperatiiEtaje Gazda::OperatiilePentru<OperatiiEtaje>() {
    // ultimul_id_etaj_ is kept in the host because the operations object lasts for a single call.
    return {proiect_, blocuri_, ultimul_id_etaj_};
}

template <>
OperatiiElemente Gazda::OperatiilePentru<OperatiiElemente>() {
    // registre_elemente_ is the same member that the favourites, details, quantities,
    // classifications and modifications receive, so a change to how it is used concerns them all.
    return {proiect_, vedere_, blocuri_, registre_elemente_};
}

template <>
OperatiiSelectie Gazda::OperatiilePentru<OperatiiSelectie>() {
    return {proiect_, vedere_, blocuri_};
}

template <>
OperatiiFerestre Gazda::OperatiilePentru<OperatiiFerestre>() {
    return {proiect_, vedere_};
}

template <>
OperatiiModeler Gazda::OperatiilePentru<OperatiiModeler>() {
    return {proiect_, vedere_};
}

template <>
OperatiiUnelte Gazda::OperatiilePentru<OperatiiUnelte>() {
    return {proiect_, vedere_, blocuri_};
}

template <>
OperatiiFavorite Gazda::OperatiilePentru<OperatiiFavorite>() {
    return {proiect_, blocuri_, registre_elemente_};
}

template <>
OperatiiPasi Gazda::OperatiilePentru<OperatiiPasi>() {
    // apeluri_ is the component through which the host also calls the add-on's entry points, and
    // whose InTratare makes Anuleaza and Reface refuse. Dialogs and palettes receive it too.
    return {proiect_, apeluri_};
}

template <>
OperatiiDialoguri Gazda::OperatiilePentru<OperatiiDialoguri>() {
    return {dialoguri_, alerte_, apeluri_};
}

template <>
OperatiiPalete Gazda::OperatiilePentru<OperatiiPalete>() {
    return {palete_, addon_, apeluri_};
}

// The documentation: navigator, databases and layouts, saving and the 3D camera.
template <>
OperatiiNavigator Gazda::OperatiilePentru<OperatiiNavigator>() {
    return {proiect_, vedere_, blocuri_};
}

template <>
OperatiiSuprascrieri Gazda::OperatiilePentru<OperatiiSuprascrieri>() {
    return {proiect_, blocuri_, index_suprascrieri_};
}

template <>
OperatiiDocumentatie Gazda::OperatiilePentru<OperatiiDocumentatie>() {
    return {proiect_, vedere_, blocuri_};
}

template <>
OperatiiExport Gazda::OperatiilePentru<OperatiiExport>() {
    return {proiect_, vedere_, blocuri_};
}

// Element descriptions and quantities.
template <>
OperatiiElementeDetalii Gazda::OperatiilePentru<OperatiiElementeDetalii>() {
    return {proiect_, vedere_, blocuri_, registre_elemente_};
}

template <>
OperatiiCantitati Gazda::OperatiilePentru<OperatiiCantitati>() {
    return {proiect_, blocuri_, registre_elemente_};
}

template <>
OperatiiClasificari Gazda::OperatiilePentru<OperatiiClasificari>() {
    return {proiect_, vedere_, blocuri_, registre_elemente_};
}

template <>
OperatiiCompozite Gazda::OperatiilePentru<OperatiiCompozite>() {
    return {proiect_, blocuri_};
}

// Attributes, library, preferences, geolocation.
template <>
OperatiiAtribute Gazda::OperatiilePentru<OperatiiAtribute>() {
    // The last argument is the reader DeschideProiectul uses, passed as a function: the domain can
    // fill a Model from a file without being given the host.
    return {proiect_, blocuri_, numele_atributelor_, &IncarcaProiectul};
}

template <>
OperatiiBiblioteca Gazda::OperatiilePentru<OperatiiBiblioteca>() {
    return {proiect_, blocuri_};
}

template <>
OperatiiPreferinte Gazda::OperatiilePentru<OperatiiPreferinte>() {
    return {proiect_};
}

template <>
OperatiiGeolocatie Gazda::OperatiilePentru<OperatiiGeolocatie>() {
    return {proiect_};
}

// Changing elements.
template <>
OperatiiModificari Gazda::OperatiilePentru<OperatiiModificari>() {
    // dialoguri_gazdei_ is a different member from the dialoguri_ given to OperatiiDialoguri; the
    // two must not be swapped.
    return {proiect_, vedere_, blocuri_, registre_elemente_, dialoguri_gazdei_};
}

// The environment flag for automatic zones.
template <>
OperatiiIndicatoriMediu Gazda::OperatiilePentru<OperatiiIndicatoriMediu>() {
    return {proiect_};
}

// The group suspension and the regularisation of outlines.
template <>
OperatiiGrupuri Gazda::OperatiilePentru<OperatiiGrupuri>() {
    return {proiect_};
}

template <>
OperatiiPoligoane Gazda::OperatiilePentru<OperatiiPoligoane>() {
    return {blocuri_};
}

// The user's clicks.
template <>
OperatiiClicuri Gazda::OperatiilePentru<OperatiiClicuri>() {
    return {proiect_, vedere_, clicuri_};
}

// The add-on objects a project keeps.
template <>
OperatiiObiecteAddOn Gazda::OperatiilePentru<OperatiiObiecteAddOn>() {
    return {proiect_, blocuri_, addon_};
}

template <typename Operatii>
void Gazda::Inscrie() {
    // InscrieToate gets a lambda whose operation and method are template arguments, not values.
    // Being known at compile time, they can name an Intrare, so each pair has a Cheama of its own
    // with its own address.
    Operatii::InscrieToate([this]<api::IdOperatie Operatie, auto Metoda>() {
        // The cast drops the signature so that entries of different shapes fit one table. Whoever
        // calls an entry must cast it back to its exact type first. If an operation is registered
        // twice, the later one stays.
        tabel_plin_.Intrarea(Operatie) = reinterpret_cast<FunctieGazda>(&Intrare<Operatie, Metoda>::Cheama);
    });
}

// Must have run before an add-on is given tabel_. The order of the domains matters only if two
// register the same operation, since each operation has its own slot.
void Gazda::UmpleTabelul() {
    Inscrie<OperatiiMemorie>();
    Inscrie<OperatiiMeniuri>();
    Inscrie<OperatiiServicii>();
    Inscrie<OperatiiProiect>();
    Inscrie<OperatiiLegaturi>();
    Inscrie<OperatiiEtaje>();
    Inscrie<OperatiiElemente>();
    Inscrie<OperatiiSelectie>();
    Inscrie<OperatiiFerestre>();
    Inscrie<OperatiiUnelte>();
    Inscrie<OperatiiFavorite>();
    Inscrie<OperatiiPasi>();
    Inscrie<OperatiiDialoguri>();
    Inscrie<OperatiiPalete>();
    Inscrie<OperatiiNavigator>();
    Inscrie<OperatiiSuprascrieri>();
    Inscrie<OperatiiDocumentatie>();
    Inscrie<OperatiiExport>();
    // Element descriptions and quantities.
    Inscrie<OperatiiElementeDetalii>();
    Inscrie<OperatiiCantitati>();
    Inscrie<OperatiiClasificari>();
    Inscrie<OperatiiCompozite>();
    // Attributes, library, preferences, geolocation.
    Inscrie<OperatiiAtribute>();
    Inscrie<OperatiiBiblioteca>();
    Inscrie<OperatiiPreferinte>();
    Inscrie<OperatiiGeolocatie>();
    // Changing elements.
    Inscrie<OperatiiModificari>();
    // The user's clicks.
    Inscrie<OperatiiClicuri>();
    // The environment flag for automatic zones.
    Inscrie<OperatiiIndicatoriMediu>();
    // The group suspension and the regularisation of outlines.
    Inscrie<OperatiiGrupuri>();
    Inscrie<OperatiiPoligoane>();
    // The modeler's 3D model.
    Inscrie<OperatiiModeler>();
    // The add-on objects a project keeps.
    Inscrie<OperatiiObiecteAddOn>();
    // A domain of the list left out above would leave its operations unoffered without a word.
    for (const FunctieGazda intrare : tabel_plin_.intrari) {
        // Thrown before tabel_ is filled, so a table with a hole is not copied into the one handed
        // out.
        if (intrare == nullptr) throw std::logic_error("o operatie a listei nu e inscrisa in tabelul gazdei");
    }
    // Two tables are kept: tabel_ is the one whose address the add-on receives, and tabel_plin_
    // stays complete as the source for putting entries back.
    tabel_ = tabel_plin_;
}

// Changes the table in place, so an add-on that reads through the pointer it was given finds a
// null entry from now on, even after loading. tabel_plin_ is not touched.
void Gazda::GolesteIntrarea(api::IdOperatie operatie) { tabel_.Intrarea(operatie) = nullptr; }

// Copies the entry back from the full table; for one that was never emptied this changes nothing,
// so it may be repeated.
void Gazda::RefaIntrarea(api::IdOperatie operatie) { tabel_.Intrarea(operatie) = tabel_plin_.Intrarea(operatie); }

}  // namespace simulata
