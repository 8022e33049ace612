#include "paleta/PaletaDeProba.hpp"

#include <cstdlib>
#include <filesystem>

#include "paleta/DeschideAdresaPermisa.hpp"
#include "paleta/JetonulAsistentului.hpp"
#include "platforma/Fisiere.hpp"

namespace teste {

namespace {
const char* const kComutatoare[] = {"KERVO_PALETA_AUTO", "KERVO_PALETA_ANDOCARE", "KERVO_PALETA_DOSAR",
                                    "KERVO_PALETA_INTREBARE", "KERVO_PALETA_REINCARCA", "KERVO_PALETA_MUTA"};
}  // namespace

PaletaDeProba::PaletaDeProba() {
    ::setenv("KERVO_PORTAL", kPortal, 1);
    // The token's cache lasts as long as the process; each test begins without one.
    paleta::UitaJetonul();
}

void PaletaDeProba::TearDown() {
    if (gazda && gazda->AddOnIncarcat()) gazda->Iesire();
    LegaturaDeProba::TearDown();
    ::unsetenv("KERVO_PORTAL");
    for (const char* comutator : kComutatoare) ::unsetenv(comutator);
    paleta::FolosesteDeschizatorul(nullptr);
}

void PaletaDeProba::PornesteCuPagina() {
    Porneste();
    std::string html;
    // The sample page kervo-gazda serves with --pagina.
    const auto radacina = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    const auto cale = radacina / "Gazda" / "Proiecte" / "asistent.html";
    ASSERT_TRUE(platforma::CitesteFisier(platforma::Utf16DinUtf8(cale.string()), html));
    gazda->PunePagina(kPagina, html);
}

std::string PaletaDeProba::Js(const std::string& script) {
    const auto rezultat = gazda->RuleazaInPagina(Paleta(), 1, script);
    EXPECT_TRUE(rezultat.has_value()) << script << ": "
                                      << (Paleta() != 0 && !Pagina().Erorile().empty() ? Pagina().Erorile().back() : "");
    return rezultat.value_or("");
}

}  // namespace teste
