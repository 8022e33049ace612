/*
 * Turns the records of the service's traffic into text for a terminal: a time-stamped line per
 * event and, under a reply that has a result, that result laid out as JSON. The describing
 * functions only build strings; Scrie alone writes to stdout. A result goes through JsonAsezat,
 * which parses it, has Aseaza lay it out recursively, then indents the lines and cuts the surplus.
 * Aseaza picks a form for each value with StaPeUnRand and DoarNumere, and PeUnRand writes what
 * stays on one line.
 */
#include "Afisare.hpp"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <ctime>

namespace serviciu_fals {

namespace {

// A long result is cut after this many lines: the person wants its shape, the script its outcome.
constexpr int kRanduriMaxime = 60;

std::string Ora() {
    const std::time_t acum = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own structure, so threads do not share the static one that
    // localtime returns.
    localtime_r(&acum, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::string Linie(const std::string& text) { return "[" + Ora() + "] " + text; }

// Adds the quotes only; a quote inside the text is not escaped.
std::string Ghilimele(const std::string& text) { return "\"" + text + "\""; }

// A value as one line, the way a JSON writer gives it, with a space after each comma of an array.
std::string PeUnRand(const rapidjson::Value& valoare) {
    if (valoare.IsArray()) {
        std::string text = "[";
        // A size of 1 means that only the bracket is there, so the first element gets no comma.
        // Nested arrays come back through here: [[1,2],[3,4]] gives "[[1, 2], [3, 4]]".
        for (const auto& element : valoare.GetArray()) text += (text.size() == 1 ? "" : ", ") + PeUnRand(element);
        return text + "]";
    }
    // The writer escapes line ends inside strings, so the result is one line whatever the value
    // holds. JsonAsezat relies on this when it splits the layout at each '\n'.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    valoare.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// An array of numbers and other short scalars (or of such arrays: a list of points) reads best on one line;
// a line per number would bury the reply's shape.
constexpr std::size_t kRandScurt = 100;
constexpr std::size_t kTextScurt = 40;

// The length is in bytes, without the quotes or escapes. Numbers, booleans and null count as
// short.
bool EScalarScurt(const rapidjson::Value& valoare) {
    if (valoare.IsString()) return valoare.GetStringLength() <= kTextScurt;
    return !valoare.IsObject() && !valoare.IsArray();
}

// Allows one level of nesting: [[1,2],[3,4]] may stay on a line, while [[[1]]] or an array holding
// an object may not, however short.
bool StaPeUnRand(const rapidjson::Value& tablou) {
    for (const auto& element : tablou.GetArray()) {
        if (EScalarScurt(element)) continue;
        if (!element.IsArray()) return false;
        for (const auto& interior : element.GetArray()) {
            if (!EScalarScurt(interior)) return false;
        }
    }
    // Measures the array's text alone; the indent and the member's name before it are not counted.
    return PeUnRand(tablou).size() <= kRandScurt;
}

// An empty array would pass, but Aseaza tests for emptiness before it asks.
bool DoarNumere(const rapidjson::Value& tablou) {
    for (const auto& element : tablou.GetArray())
        if (!element.IsNumber()) return false;
    return true;
}

// A long array of numbers (a profile's heights, a cut's coordinates): several to a line, each line as long as a
// short array's, so that the terminal shows the whole of it rather than a number a line.
void AseazaNumerele(const rapidjson::Value& tablou, const std::string& indent, std::string& iesire) {
    const std::string interior = indent + "  ";
    std::string rand;
    iesire += "[";
    for (const auto& element : tablou.GetArray()) {
        const std::string numar = PeUnRand(element);
        // The 2 is for ", " before the number and the 1 for the comma that ends a wrapped line.
        // With an indent of 4 and 90 characters gathered, a number of 3 digits makes exactly 100
        // and stays, while one of 5 makes 102 and starts a new line. The test for an empty line
        // lets a number too long for the limit still be placed.
        if (!rand.empty() && interior.size() + rand.size() + 2 + numar.size() + 1 > kRandScurt) {
            iesire += "\n" + interior + rand + ",";
            rand.clear();
        }
        rand += (rand.empty() ? "" : ", ") + numar;
    }
    // The last line is still waiting in `rand`, and it takes no comma.
    iesire += "\n" + interior + rand + "\n" + indent + "]";
}

// Two spaces per level, a member or element a line, short arrays on one line, long arrays of numbers wrapped.
void Aseaza(const rapidjson::Value& valoare, const std::string& indent, std::string& iesire) {
    const std::string interior = indent + "  ";
    // Empty objects and arrays match none of the first three branches and reach the last one,
    // which prints {} or [].
    if (valoare.IsObject() && !valoare.ObjectEmpty()) {
        iesire += "{";
        // The first member follows a bare line end and the later ones a comma and a line end, so
        // no comma is left after the last.
        const char* separator = "\n";
        for (const auto& membru : valoare.GetObject()) {
            iesire += separator + interior + PeUnRand(membru.name) + ": ";
            Aseaza(membru.value, interior, iesire);
            separator = ",\n";
        }
        iesire += "\n" + indent + "}";
    } else if (valoare.IsArray() && !valoare.Empty() && !StaPeUnRand(valoare) && DoarNumere(valoare)) {
        // This branch has to come before the general one, which would also accept an array of
        // numbers and give each its own line.
        AseazaNumerele(valoare, indent, iesire);
    } else if (valoare.IsArray() && !valoare.Empty() && !StaPeUnRand(valoare)) {
        iesire += "[";
        const char* separator = "\n";
        for (const auto& element : valoare.GetArray()) {
            iesire += separator + interior;
            Aseaza(element, interior, iesire);
            separator = ",\n";
        }
        iesire += "\n" + indent + "]";
    } else {
        iesire += PeUnRand(valoare);
    }
}

std::string JsonAsezat(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    // Text that does not parse, the empty string included, is shown as it came, without the cut on
    // the number of lines.
    if (document.HasParseError()) return "    " + json;
    std::string text;
    Aseaza(document, "", text);

    std::string iesire;
    int randuri = 0;
    std::size_t inceput = 0;
    while (inceput <= text.size()) {
        const auto sfarsit = text.find('\n', inceput);
        const auto rand = text.substr(inceput, sfarsit == std::string::npos ? std::string::npos : sfarsit - inceput);
        // Tested before a line is added, so a layout of exactly 60 lines is shown whole and the
        // notice appears from the 61st on.
        if (randuri == kRanduriMaxime) {
            // Starts at 1 for the current line, which has not been shown; each line end after it
            // adds one more. For 75 lines, 14 line ends remain here and the notice says 15.
            int ramase = 1;
            for (auto i = text.find('\n', inceput); i != std::string::npos; i = text.find('\n', i + 1)) ++ramase;
            iesire += "\n    ... (inca " + std::to_string(ramase) + " randuri)";
            break;
        }
        iesire += (randuri == 0 ? "    " : "\n    ") + rand;
        ++randuri;
        if (sfarsit == std::string::npos) break;
        inceput = sfarsit + 1;
    }
    return iesire;
}

}  // namespace

void Scrie(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // A C library usually buffers a pipe in large blocks, so without the flush a line would reach
    // its reader late.
    std::fflush(stdout);
}

std::string DescrieComanda(const std::string& id, const std::string& fel, const std::string& parametri) {
    return Linie("-> " + id + " " + fel + (parametri.empty() ? "" : " " + parametri));
}

std::string DescrieRaspunsul(const RaspunsPrimit& raspuns, const std::string& fel) {
    const std::string cap = "<- " + raspuns.comanda + " " + fel + ": ";
    // The flag decides, not the text: once a result is present, `eroare` is not shown.
    if (!raspuns.are_rezultat) {
        return Linie(cap + "eroare: " + (raspuns.eroare.empty() ? "(fara text)" : raspuns.eroare));
    }
    // The size is that of the compact text, before the layout adds its spaces and line ends.
    return Linie(cap + "ok, " + std::to_string(raspuns.rezultat.size()) + " octeti") + "\n" +
           JsonAsezat(raspuns.rezultat);
}

std::string DescrieSalutul(const Salut& salut) {
    // With no session there was no accepted greeting, so the raw body is shown instead of its
    // members.
    if (salut.sesiune.empty()) return Linie("salut refuzat (corp nevalid): " + salut.corp);
    return Linie("salut de la " + Ghilimele(salut.calculator) + ": proiect " + Ghilimele(salut.proiect) +
                 ", Archicad " + salut.versiune_archicad + ", add-on " + salut.versiune_addon + " (" +
                 salut.platforma + "); sesiune " + salut.sesiune +
                 (salut.dosar_proiect.empty() ? "" : ", dosar " + salut.dosar_proiect));
}

std::string DescrieActualizarea(const Actualizare& actualizare) {
    // The flag tells which members count: the chosen folder for a choice, the project and its
    // folder otherwise.
    if (actualizare.alegere) {
        return Linie("dosar ales: " + (actualizare.dosar_ales.empty() ? "(niciunul)" : actualizare.dosar_ales) +
                     " (" + actualizare.sesiune + ")");
    }
    return Linie("proiect schimbat: " + Ghilimele(actualizare.proiect) +
                 (actualizare.dosar_proiect.empty() ? "" : ", dosar " + actualizare.dosar_proiect) + " (" +
                 actualizare.sesiune + ")");
}

std::string DescrieRaportul(const RaportPrimit& raport) {
    return Linie("raport de eroare din " + raport.loc + ": " + raport.tip + ": " + raport.mesaj);
}

std::string DescriePlecarea(const Plecare& plecare) {
    return Linie("la revedere: " + plecare.sesiune + (plecare.motiv.empty() ? "" : " (" + plecare.motiv + ")"));
}

std::string DescrieIncarcarea(const Incarcare& incarcare) {
    // Only the size of the content is shown, never its bytes.
    return Linie("fisier primit la " + incarcare.cale + ": " + Ghilimele(incarcare.nume) + ", " +
                 std::to_string(incarcare.continut.size()) + " octeti (comanda " + incarcare.comanda + ")");
}

}  // namespace serviciu_fals
