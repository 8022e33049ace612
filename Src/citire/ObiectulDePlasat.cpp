/*
 * Turns the id or name the assistant gives into the host's library record, then checks that the
 * part can be placed and names its type. Each failed check returns a sentence for the assistant,
 * and the record is fit for use only when the returned text is empty. The type depends on the
 * part's ancestors, so the shared library index is brought up to date before it is read.
 */
#include "citire/ObiectulDePlasat.hpp"

#include <algorithm>
#include <cstring>

#include "Api/ApelBiblioteca.hpp"
#include "Api/GS/UniString.hpp"
#include "citire/IndexulBibliotecii.hpp"

namespace citire {

namespace {
std::string InGhilimele(std::string_view text) { return "„" + std::string(text) + "”"; }
}  // namespace

std::string IdulPiesei(const API_LibPart& obiect) { return std::string(TextulCampului(obiect.ownUnID)); }

std::string GasesteObiectulDePlasat(std::string_view obiect_cerut, API_LibPart& obiect, std::string& tip) {
    // The copies below write no closing zero; the zeroed record supplies it.
    std::memset(&obiect, 0, sizeof obiect);
    tip.clear();
    if (obiect_cerut.empty()) return "dai `obiect`: id-ul sau numele exact, din kervo_archicad_biblioteca";
    // The opening brace alone decides: such a text is sought as an id, anything else as a name.
    if (obiect_cerut.front() == '{') {
        if (obiect_cerut.size() > kMaximOctetiId) return "id-ul obiectului e prea lung";
        std::copy(obiect_cerut.begin(), obiect_cerut.end(), obiect.ownUnID);
    } else {
        const GS::UniString nume = GS::UniString::DinUtf8(obiect_cerut);
        if (nume.GetLength() > kMaximUnitatiNume) return "numele obiectului e prea lung";
        std::copy(nume.Unitati().begin(), nume.Unitati().end(), obiect.docu_UName);
    }

    const GSErrCode cod = api::CautaObiectulBibliotecii(&obiect, false, true);
    // Found or not, the file location is the host's to take back.
    if (obiect.location != nullptr) api::ElibereazaLocatia(obiect.location);
    // Cleared so that the caller does not hold a location already given back.
    obiect.location = nullptr;
    if (cod != NoError || obiect.index <= 0)
        return "obiectul " + InGhilimele(obiect_cerut) +
               " nu e în bibliotecile încărcate ale proiectului (caută-l cu kervo_archicad_biblioteca)";
    if (!obiect.isPlaceable || obiect.missingDef)
        return "obiectul " + InGhilimele(obiect_cerut) +
               " nu se poate plasa (e un șablon sau îi lipsește definiția)";

    // The ancestors come from the index; it is walked again only when the number of parts changed.
    std::int32_t numar = 0;
    // A refused count becomes 0, which forces a new walk unless the index is empty too.
    if (api::NumarulObiectelorBibliotecii(&numar) != NoError) numar = 0;
    if (numar != NumarIndexat()) ListeazaObiecteleBibliotecii("toate");
    const std::string parinte = IdulPrincipal(TextulCampului(obiect.parentUnID));
    tip = NumesteTipulObiectului(obiect.typeID, LantulSubtipurilor(IndexulBibliotecii(), parinte));
    if (tip.empty())
        return InGhilimele(obiect_cerut) +
               " nu e un obiect de pus în model (e un marcaj, o mostră de suprafață sau o piesă de perete-cortină)";
    return {};
}

}  // namespace citire
