/*
 * Carries a service command from its name to its result, along the way its row in the command
 * table sets. A row of the connection thread runs here, as a step or as the row's own function.
 * Any other row goes through the main thread: an optional step first rewrites the parameters, the
 * relay runs the command under the row's time limit, and an optional step then works on the reply.
 * A failure before or in the relay is returned at once, so the last step starts from a successful
 * result.
 */
#include "legatura/Dirijare.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>

#include "json/CitireOperatie.hpp"
#include "json/ParseazaJson.hpp"
#include "comenzi/TabelComenzi.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "legatura/CautareaProiectelor.hpp"
#include "legatura/Releu.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Limite.hpp"

namespace legatura {

namespace {

using comenzi::Limita;
using comenzi::Pas;
using legatura::Rezultat;

int Secunde(Limita limita) {
    const platforma::Limite& limite = platforma::LimiteleCurente();
    switch (limita) {
        case Limita::Grea: return static_cast<int>(limite.releu_greu.count());
        case Limita::Ifc: return static_cast<int>(limite.releu_ifc.count());
        // Leaves the switch for the shared return below, so a value outside the enumeration would
        // get the ordinary limit too.
        case Limita::Obisnuita: break;
    }
    return static_cast<int>(limite.releu_obisnuit.count());
}

// One step of the connection thread; `anterior` is what the main thread gave, for the steps after it.
Rezultat RuleazaPasul(Pas pas, const std::string& parametri, const legatura::ContextComanda& context,
                      Rezultat anterior) {
    switch (pas) {
        case Pas::Nimic: return anterior;
        case Pas::RezolvaFisierul: return RezolvaFisierul(parametri);
        case Pas::DescarcaSablonul: return DescarcaSablonul(context, parametri);
        case Pas::TrimitePlansele: return TrimitePlansele(context, std::move(anterior));
        case Pas::UrcaSablonul: return UrcaSablonul(context, std::move(anterior));
        case Pas::CautaFisiere: return ComandaFisiere(parametri);
    }
    return anterior;
}

}  // namespace

Rezultat DirijeazaComanda(const std::string& fel, const std::string& parametri,
                          const legatura::ContextComanda& context) {
    // A name the table does not hold still goes to the main thread, whose dispatcher answers it as unknown.
    static constexpr comenzi::IntrareComanda kNecunoscuta{};
    const comenzi::IntrareComanda* gasita = comenzi::GasesteComanda(fel);
    const comenzi::IntrareComanda& rand = gasita != nullptr ? *gasita : kNecunoscuta;

    if (rand.fir == comenzi::Fir::Legaturii) {
        // A row of this thread without a function names its work in `inainte`; its result is the
        // command's final answer, with no relay and no `dupa` step.
        if (rand.comanda == nullptr) return RuleazaPasul(rand.inainte, parametri, context, {});
        return RuleazaComanda(fel, [&] { return rand.comanda(parametri); });
    }
    std::string de_trimis = parametri;
    // The step's reply becomes the parameters that are relayed. With RezolvaFisierul and a known
    // identifier, {"fisier":"f1","x":2} goes on as an object holding the path under "cale" and x
    // as 2.0.
    if (rand.inainte != Pas::Nimic) {
        Rezultat inainte = RuleazaPasul(rand.inainte, parametri, context, {});
        if (!inainte.reusit) return inainte;
        de_trimis = std::move(inainte.raspuns);
    }
    Rezultat rezultat = RuleazaPeFirulPrincipal(fel, de_trimis, Secunde(rand.limita));
    if (!rezultat.reusit) return rezultat;
    return RuleazaPasul(rand.dupa, parametri, context, std::move(rezultat));
}

Rezultat RezolvaFisierul(const std::string& parametri) {
    rapidjson::Document document;
    comenzi::CitireOperatie citire(document);
    std::string fisier;
    bool are_fisier = false;
    // The whole text, NUL included: "f1\u0000x" is no identifier, not "f1".
    if (comenzi::ParseazaJson(parametri, document)) citire.TextOptional("fisier", fisier, &are_fisier);
    // Parameters that do not parse end here too, since the flag is then still false; the reads
    // further down therefore work on a parsed document.
    if (!are_fisier) {
        return Rezultat::Esuat("lipseste `fisier` (id-ul dat de cautarea proiectelor)");
    }
    platforma::TextLat cale;
    if (!fisiere::GasesteCaleaFisierului(fisier, cale)) {
        return Rezultat::Esuat(
            "fisierul nu e cunoscut; cauta intii proiectele (Archicad a fost repornit sau e alt calculator)");
    }
    rapidjson::StringBuffer tampon;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
    scriitor.StartObject();
    scriitor.Key("cale");
    scriitor.String(platforma::Utf8DinUtf16(cale));
    // The new object is built from nothing: beyond the path, just these three numbers and `nume`
    // are carried over. Another parameter would be dropped here and not reach the main thread
    // unless it is added.
    for (const char* cheie : {"x", "y", "rotire_grade"}) {
        double numar = 0.0;
        bool dat = false;
        citire.NumarOptional(cheie, numar, &dat);
        if (!dat) continue;  // a number past a double's range is none
        scriitor.Key(cheie);
        scriitor.Double(numar);
    }
    std::string nume;
    bool are_nume = false;
    citire.TextOptional("nume", nume, &are_nume);
    if (are_nume) {
        scriitor.Key("nume");
        scriitor.String(nume);
    }
    scriitor.EndObject();
    return Rezultat::Reusit(tampon.GetString());  // json: the writer's output
}

}  // namespace legatura
