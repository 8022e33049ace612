#include "citire/AduInVedere.hpp"
#include "citire/ArataElementele.hpp"
#include "citire/ComenziMarcaje.hpp"
#include "json/Parametri.hpp"

namespace citire {

std::string ComandaArata(const std::string& parametri) {
    const auto citite = comenzi::Parametri::OriceText(parametri);
    const comenzi::ListaJson elemente =
        citite.CereLista("elemente", "parametri invalizi: lipseste lista `elemente` (guid-uri)");
    const std::string cheie_culoare = citite.Text("culoare").value_or("verde_fosforescent");
    const std::string text_motiv = citite.Text("motiv").value_or("");
    // A text that is no GUID becomes the nil GUID, which the host finds nowhere: it counts as not found.
    std::vector<API_Guid> guiduri;
    for (std::size_t i = 0; i < elemente.Marime(); ++i)
        if (const auto guid = elemente.Text(i)) guiduri.push_back(GuidDinText(*guid));
    return ArataElementele(guiduri, cheie_culoare, text_motiv);
}

}  // namespace citire
