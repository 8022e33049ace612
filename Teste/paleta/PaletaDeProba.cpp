#include "paleta/PaletaDeProba.hpp"

#include <filesystem>

#include "paleta/JetonulAsistentului.hpp"
#include "platforma/Fisiere.hpp"

namespace teste {

PaletaDeProba::PaletaDeProba() {
    mediu.Pune("KERVO_PORTAL", kPortal);
    // The token's cache lasts as long as the process; each test begins without one.
    paleta::UitaJetonul();
}

void PaletaDeProba::TearDown() {
    if (gazda && gazda->AddOnIncarcat()) gazda->Iesire();
    LegaturaDeProba::TearDown();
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
