// Any command through the add-on's dispatcher, on the sample house in the stand-in host. The input is the command's
// name, a newline, then its parameters; a name written with a leading "+" means the user says yes to every consent,
// else no. A `cale` (the file the connection thread resolves for the file commands) names a file of the fuzz home's
// copy of the sample projects: only its last part is kept. Whatever they are, the command answers a JSON object or
// fails with comenzi::Eroare (any other exception is a fault, not an answer), releases every host block and calls
// the host only from the main thread. Refused, it leaves the model as it was (but for the story in view): what could
// change it waits for a yes that never comes. Accepted, the user's Undo of every step it made (and, after
// `deschide`, the house opened again) brings the house back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "CasaInGazda.hpp"
#include "Verifica.hpp"
#include "json/ParseazaJson.hpp"

namespace {

fuzz::CasaInGazda* casa = nullptr;
std::filesystem::path proiectele;  // the fuzz home's copy of Gazda/Proiecte
short butonul = 1;                 // the input's answer to every alert: 2 accepts, 1 refuses

// Exports write their drawings to files and take long: they are not run here (the read commands that feed them
// are).
constexpr std::string_view kExporturi[] = {"ia_planse", "plan_etaj", "foaie", "vedere_3d"};

bool EsteExport(std::string_view nume) {
    for (std::string_view e : kExporturi)
        if (nume == e) return true;
    return false;
}

// The parameters with every top-level `cale` text turned into the file of that last part in the home's copy of
// the projects. Parameters the add-on's own parse refuses are given as they are: the command refuses them too.
std::string CuCaiInCasa(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject()) return parametri;
    bool schimbat = false;
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
        auto& membru = document.MemberBegin()[i];
        if (std::string_view(membru.name.GetString(), membru.name.GetStringLength()) != "cale" ||
            !membru.value.IsString())
            continue;
        const std::string cale(membru.value.GetString(), membru.value.GetStringLength());
        const std::size_t bara = cale.find_last_of("/\\");
        const std::string nume = bara == std::string::npos ? cale : cale.substr(bara + 1);
        membru.value.SetString((proiectele / nume).string().c_str(), document.GetAllocator());
        schimbat = true;
    }
    if (!schimbat) return parametri;
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(text);
    document.Accept(scriitor);
    return text.GetString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    casa = fuzz::PornesteInGazda<fuzz::CasaInGazda>(argc, argv);
    // Every alert gets the input's answer; none is queued, so none is left over for the next input.
    casa->gazda.IntreabaLaAlerta(
        [](const simulata::AlertaInregistrata&, const std::function<void()>&) { return butonul; });
    proiectele = std::filesystem::path(std::getenv("HOME")) / "Proiecte";
    std::filesystem::copy(KERVO_PROIECTE, proiectele, std::filesystem::copy_options::recursive);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view intrare(reinterpret_cast<const char*>(date), marime);
    const std::size_t rand_nou = intrare.find('\n');
    std::string nume(intrare.substr(0, rand_nou));
    const bool accepta = nume.starts_with('+');
    if (accepta) nume.erase(0, 1);
    const std::string parametri = CuCaiInCasa(
        std::string(rand_nou == std::string_view::npos ? std::string_view() : intrare.substr(rand_nou + 1)));
    if (EsteExport(nume)) return 0;

    fuzz::CasaInGazda::UitaStareaAddOnului();
    // A consent counts only while the service waits for the command.
    fuzz::CerereaAsteapta();
    butonul = accepta ? 2 : 1;
    const std::size_t pasi = casa->gazda.NumelePasilor().size();

    fuzz::RuleazaComanda(nume, parametri);
    casa->VerificaRegulileGazdei();
    if (accepta) {
        if (nume == "deschide") casa->RedeschideCasa();
        while (casa->gazda.NumelePasilor().size() > pasi) VERIFICA(casa->gazda.Anuleaza());
        casa->VerificaCaseiIntoarse(false);
        return 0;
    }
    // The map under the plan is laid and taken away without a consent, each in an undo step of its own: the steps
    // it made are undone, which gives the house back.
    if (nume == "harta_sub")
        while (casa->gazda.Anuleaza()) {
        }
    // Showing elements (arata, a selection's zoom) moves the view to their story, which the host keeps with the
    // model: the current story may change, nothing else.
    simulata::Model model = casa->gazda.Modelul();
    model.etaj_curent = casa->incarcat.etaj_curent;
    VERIFICA(model == casa->incarcat);
    return 0;
}
