// Loading and unloading the add-on: its entry points are called in the host's order, each only when the
// one before succeeded.
#include <stdexcept>

#include "Api/Resurse.hpp"
#include "Simulata/AddOn/BibliotecaDinamica.hpp"
#include "Simulata/Gazda/Gazda.hpp"

namespace simulata {

namespace {
// Loading is the host's own doing, on its main thread, one add-on at a time: anything else is a fault of
// the test or program that drives the host.
void VerificaIncarcarea(bool pe_firul_principal, bool incarcat) {
    // Misuse throws instead of filling pornire_.eroare, so it can't be taken for an add-on that
    // failed to load, and pornire_ stays as it was.
    if (!pe_firul_principal) throw std::logic_error("add-on-ul se incarca din firul principal al gazdei");
    if (incarcat) throw std::logic_error("un add-on e deja incarcat");
}
}  // namespace

// For an add-on whose two functions are already in the program: biblioteca_ is not set here. The
// result refers to pornire_ itself, so a later load or unload changes what the caller sees.
const PornireAddOn& Gazda::IncarcaAddOnul(GetExportedFuncAddrsProc* exporturi, SetImportedFuncAddrsProc* importuri) {
    VerificaIncarcarea(PeFirulPrincipal(), pornire_.incarcat);
    return PornesteAddOnul(exporturi, importuri);
}

const PornireAddOn& Gazda::IncarcaAddOnulDinFisier(const std::string& cale) {
    VerificaIncarcarea(PeFirulPrincipal(), pornire_.incarcat);
    // Held locally until both symbols are found, so an early return destroys it and biblioteca_
    // never keeps a file without the entry points.
    auto biblioteca = std::make_unique<BibliotecaDinamica>(cale);
    if (!biblioteca->Deschisa()) {
        // Cleared as a whole first, or the name and codes of an earlier add-on would stand beside
        // the new error.
        pornire_ = {};
        pornire_.eroare = "fisierul add-on-ului nu se poate incarca: " + biblioteca->Eroarea();
        return pornire_;
    }
    auto* exporturi = reinterpret_cast<GetExportedFuncAddrsProc*>(biblioteca->Simbol("GetExportedFuncAddrs"));
    auto* importuri = reinterpret_cast<SetImportedFuncAddrsProc*>(biblioteca->Simbol("SetImportedFuncAddrs"));
    if (exporturi == nullptr || importuri == nullptr) {
        pornire_ = {};
        pornire_.eroare = "fisierul nu exporta GetExportedFuncAddrs si SetImportedFuncAddrs: " + cale;
        return pornire_;
    }
    // Handed over before the start, because PornesteAddOnul runs code from this library and may
    // itself unload it through DescarcaAddOnul.
    biblioteca_ = std::move(biblioteca);
    PornesteAddOnul(exporturi, importuri);
    // Failures before incarcat is set return without DescarcaAddOnul, so the library is let go
    // here. After APIAddon_DontRegister it is already gone and reset does nothing.
    if (!pornire_.incarcat) biblioteca_.reset();
    return pornire_;
}

// Until incarcat is set, each failure undoes its own steps; after that, DescarcaAddOnul does it. A
// failing RegisterInterface or Initialize still counts as loaded, and its code is kept in
// pornire_.
const PornireAddOn& Gazda::PornesteAddOnul(GetExportedFuncAddrsProc* exporturi, SetImportedFuncAddrsProc* importuri) {
    pornire_ = {};
    intrari_ = {};
    if (exporturi == nullptr || importuri == nullptr) {
        pornire_.eroare = "add-on-ul nu are functiile de legatura";
        return pornire_;
    }
    // The size is compared before the pointers are looked at: with a different layout of
    // IntrariAddOn they could not be trusted to be the fields named here.
    if (apeluri_.Cheama([&] { return exporturi(&intrari_); }) != NoError || intrari_.marime != sizeof(IntrariAddOn) ||
        intrari_.CheckEnvironment == nullptr || intrari_.RegisterInterface == nullptr ||
        intrari_.Initialize == nullptr || intrari_.FreeData == nullptr) {
        intrari_ = {};
        pornire_.eroare = "add-on-ul nu si-a dat intrarile";
        return pornire_;
    }
    // An add-on without its identifier pair is not loaded.
    const ResursaMdid* mdid =
        intrari_.resurse == nullptr ? nullptr : RS::GasesteMdid(*intrari_.resurse, RS::kResursaMdid);
    if (mdid == nullptr) {
        intrari_ = {};
        pornire_.eroare = "add-on-ul nu are resursa MDID " + std::to_string(RS::kResursaMdid);
        return pornire_;
    }

    // The counter is not wound back on failure or unload: if the last token was 4, this load gets
    // 5 and the next gets 6 even if this one fails. The host stores the token before importuri
    // hands it over, so it already holds it when the add-on first sees it.
    const API_Token jeton = ++ultimul_jeton_;
    jeton_.store(jeton);
    if (apeluri_.Cheama([&] { return importuri(&tabel_, jeton); }) != NoError) {
        jeton_.store(0);
        intrari_ = {};
        pornire_.eroare = "add-on-ul nu a primit tabelul operatiilor";
        return pornire_;
    }
    importuri_ = importuri;
    servicii_.SeteazaModulul(API_ModulID{mdid->dezvoltator, mdid->local});
    addon_.resurse = intrari_.resurse;
    // Set before CheckEnvironment, because DescarcaAddOnul returns at once while it is false and
    // the refusal below relies on it.
    pornire_.incarcat = true;

    API_EnvirParams mediu;
    mediu.serverInfo.mainVersion = kVersiunePrincipala;
    mediu.serverInfo.buildNum = kBuild;
    addon_.etapa = StareaAddOnului::Etapa::VerificaMediul;
    pornire_.tip = apeluri_.Cheama([&] { return intrari_.CheckEnvironment(&mediu); });
    // Copied out before the refusal is tested, as mediu is local; a refused add-on is thus still
    // reported by name.
    pornire_.nume = mediu.addOnInfo.name;
    pornire_.descriere = mediu.addOnInfo.description;
    if (pornire_.tip == APIAddon_DontRegister) {
        // The add-on asked not to be loaded: it goes without FreeData, as nothing of it started.
        DescarcaAddOnul();
        pornire_.eroare = "add-on-ul a cerut sa nu fie incarcat";
        return pornire_;
    }

    addon_.etapa = StareaAddOnului::Etapa::InregistreazaInterfata;
    pornire_.inregistrare = apeluri_.Cheama([&] { return intrari_.RegisterInterface(); });
    // When registration fails, initializare stays empty, and that emptiness later tells
    // DescarcaAddOnul to skip FreeData.
    if (*pornire_.inregistrare == NoError) {
        addon_.etapa = StareaAddOnului::Etapa::Initializeaza;
        pornire_.initializare = apeluri_.Cheama([&] { return intrari_.Initialize(); });
    }
    // A failed Initialize keeps what it installed: the host goes on calling those handlers.
    addon_.etapa = StareaAddOnului::Etapa::Lucreaza;
    return pornire_;
}

// Calls into the add-on come first, while its entries and token still stand; then the host's state
// is emptied, and the library goes last. A second call does nothing.
void Gazda::DescarcaAddOnul() {
    if (!pornire_.incarcat) return;
    // Tests whether Initialize ran, not whether it succeeded: a failed one still gets FreeData.
    if (pornire_.initializare) apeluri_.Cheama([&] { return intrari_.FreeData(); });
    apeluri_.Cheama([&] { return importuri_(nullptr, 0); });
    jeton_.store(0);
    importuri_ = nullptr;
    intrari_ = {};
    addon_.etapa = StareaAddOnului::Etapa::Descarcat;
    servicii_.Goleste();
    coada_.Goleste();
    meniuri_.Goleste();
    palete_.Goleste();
    addon_.resurse = nullptr;
    addon_.tratare_evenimente = nullptr;
    addon_.masca_evenimente = 0;
    pornire_.incarcat = false;
    biblioteca_.reset();
}

}  // namespace simulata
