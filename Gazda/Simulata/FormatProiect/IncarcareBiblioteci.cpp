#include "Simulata/FormatProiect/IncarcareBiblioteci.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "Simulata/Fisiere.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "Simulata/FormatProiect/FormatProiectChei.hpp"

namespace simulata {

namespace fs = std::filesystem;

namespace {

bool EsteSeparatorDeCale(char16_t c) { return c == u'/' || c == u'\\'; }

// A path text that names its place whole: from the root, a drive or a network share.
bool EsteCaleIntreaga(const platforma::TextLat& cale) {
    if (!cale.empty() && EsteSeparatorDeCale(cale.front())) return true;
    return cale.size() >= 2 && cale[1] == u':' &&
           ((cale[0] >= u'a' && cale[0] <= u'z') || (cale[0] >= u'A' && cale[0] <= u'Z'));
}

// The library's full path as the host lists it: a full path as the project gives it, a relative one from the
// project's folder (from the current folder for a project never saved).
platforma::TextLat CaleaBibliotecii(const platforma::TextLat& proiect, const GS::UniString& fisier) {
    const platforma::TextLat& text = fisier.Unitati();
    if (EsteCaleIntreaga(text)) return text;
    const platforma::TextLat dosar = proiect.substr(0, proiect.size() - NumeleFisierului(proiect).size());
    const platforma::TextLat completa = CaleaCompleta(dosar + text);
    return completa.empty() ? dosar + text : completa;
}

// The last name of a path, its trailing separators aside.
GS::UniString NumeleBibliotecii(platforma::TextLat cale) {
    while (cale.size() > 1 && EsteSeparatorDeCale(cale.back())) cale.pop_back();
    return GS::UniString(NumeleFisierului(cale));
}

platforma::TextLat TextulNumelui(const fs::path& nume) {
#ifdef _WIN32
    const std::wstring lat = nume.wstring();
    return platforma::TextLat(lat.begin(), lat.end());
#else
    return platforma::Utf16DinUtf8(nume.string());
#endif
}

bool EsteGsm(const fs::path& nume) {
    std::string extensie = nume.extension().string();
    std::transform(extensie.begin(), extensie.end(), extensie.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extensie == ".gsm";
}

// The host's library type of the parts an element kind places; 0 for a kind that places none.
int TipulPiesei(TipElement tip) {
    switch (tip) {
        case TipElement::Obiect: return 4;
        case TipElement::Lampa: return 5;
        case TipElement::Usa: return 3;
        case TipElement::Fereastra: return 2;
        case TipElement::Luminator: return 13;
        default: return 0;
    }
}

// A unique id of the host's form for a part read from a file, the same for the same file every time.
std::string IdulFisierului(const platforma::TextLat& cale) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char16_t u : cale) h = (h ^ u) * 1099511628211ull;
    char text[96];
    std::snprintf(text, sizeof text, "{%08X-%04X-4000-8000-00000000C5A0}-{%08X-0000-4000-8000-000000000001}",
                  static_cast<unsigned>(h >> 32), static_cast<unsigned>((h >> 16) & 0xFFFF),
                  static_cast<unsigned>(h & 0xFFFFFFFF));
    return text;
}

// A folder library: one part per ".gsm" file directly in it (the extension in any case), by name, of the kind
// the elements that place it are (an object when none does).
std::vector<PiesaBiblioteca> PieseleDosarului(const platforma::TextLat& dosar, const std::map<std::u16string, int>& plasate) {
    std::vector<platforma::TextLat> nume;
    std::error_code eroare;
    for (fs::directory_iterator i(CaleNativa(dosar), eroare), sfarsit; !eroare && i != sfarsit; i.increment(eroare)) {
        if (i->is_regular_file(eroare) && EsteGsm(i->path().filename())) nume.push_back(TextulNumelui(i->path().filename()));
    }
    // The folder's own order is the file system's: a sorted one gives the same list every time.
    std::sort(nume.begin(), nume.end());
    std::vector<PiesaBiblioteca> piese;
    for (const platforma::TextLat& fisier : nume) {
        PiesaBiblioteca piesa;
        piesa.nume = GS::UniString(fisier.substr(0, fisier.rfind(u'.')));
        piesa.cale = GS::UniString(dosar + u"/" + fisier);
        piesa.id = IdulFisierului(piesa.cale.Unitati());
        const auto plasata = plasate.find(piesa.nume.Unitati());
        piesa.tip = plasata == plasate.end() ? 4 : plasata->second;
        piese.push_back(std::move(piesa));
    }
    return piese;
}

}  // namespace

std::vector<BibliotecaIncarcata> ListeazaBibliotecile(const platforma::TextLat& proiect,
                                                      const std::vector<GS::UniString>& fisiere,
                                                      std::vector<GS::UniString>* negasite) {
    std::vector<BibliotecaIncarcata> incarcate;
    for (const GS::UniString& fisier : fisiere) {
        const platforma::TextLat cale = CaleaBibliotecii(proiect, fisier);
        std::error_code eroare;
        const bool exista = fs::exists(CaleNativa(cale), eroare);
        if (!exista && negasite != nullptr) negasite->push_back(fisier);
        incarcate.push_back({GS::UniString(cale), NumeleBibliotecii(cale), 1, exista});
    }
    incarcate.push_back({GS::UniString(proiect), GS::UniString(kBibliotecaInglobata), 4, true});
    incarcate.push_back({GS::UniString(u"C:\\Program Files\\GRAPHISOFT\\Archicad 28\\Built-in Library"),
                         GS::UniString(kBibliotecaGazdei), 3, true});
    return incarcate;
}

bool IncarcaBibliotecile(Model& model, std::string& eroare) {
    Biblioteca biblioteca;
    biblioteca.fisiere = model.biblioteca.fisiere;
    biblioteca.proprii = model.biblioteca.proprii;
    biblioteca.incarcate = ListeazaBibliotecile(model.proiect.cale, biblioteca.fisiere, &biblioteca.negasite);

    // The names the elements place, in the model's order, each with the kind of part its first placement asks for.
    std::vector<std::u16string> plasate_in_ordine;
    std::map<std::u16string, int> plasate;
    for (const Element& element : model.elemente) {
        const int tip = TipulPiesei(element.tip);
        if (tip != 0 && !element.obiect.IsEmpty() && plasate.emplace(element.obiect.Unitati(), tip).second)
            plasate_in_ordine.push_back(element.obiect.Unitati());
    }

    std::vector<PiesaBiblioteca> piese;
    for (std::size_t i = 0; i < biblioteca.fisiere.size(); ++i) {
        const BibliotecaIncarcata& incarcata = biblioteca.incarcate[i];
        if (!incarcata.disponibila) continue;
        const platforma::TextLat& cale = incarcata.cale.Unitati();
        const fs::path nativa = CaleNativa(cale);
        std::error_code eroare_fs;
        if (fs::is_directory(nativa, eroare_fs)) {
            std::vector<PiesaBiblioteca> din_dosar = PieseleDosarului(cale, plasate);
            piese.insert(piese.end(), din_dosar.begin(), din_dosar.end());
            continue;
        }
        std::string octeti, motiv;
        std::vector<PiesaBiblioteca> din_fisier;
        if (MarimeaFisierului(nativa) > kMarimeMaximaProiect)
            motiv = "e mai mare de 64 MiB";
        else if (!CitesteFisierul(nativa, octeti))
            motiv = "nu se poate citi";
        else
            CitesteFisierulBibliotecii(octeti, din_fisier, motiv);  // `motiv` says why when it fails
        if (!motiv.empty()) {
            eroare = "biblioteca " + format::Citeaza(biblioteca.fisiere[i]) + ": " + motiv;
            return false;
        }
        piese.insert(piese.end(), din_fisier.begin(), din_fisier.end());
    }
    // A part a library lists without its definition is found when another loaded library gives one of that
    // name; what no loaded library gives, the elements' parts among it, is listed all the same, without its
    // definition.
    std::set<std::u16string> date, listate;
    for (const auto* lista : {&piese, &biblioteca.proprii})
        for (const PiesaBiblioteca& piesa : *lista)
            if (!piesa.fara_definitie) date.insert(piesa.nume.Unitati());
    std::erase_if(piese, [&](const PiesaBiblioteca& piesa) { return piesa.fara_definitie && date.contains(piesa.nume.Unitati()); });
    biblioteca.din_fisiere = std::move(piese);
    for (const auto* lista : {&biblioteca.din_fisiere, &biblioteca.proprii})
        for (const PiesaBiblioteca& piesa : *lista) listate.insert(piesa.nume.Unitati());
    biblioteca.lipsa.clear();
    for (const std::u16string& nume : plasate_in_ordine) {
        if (listate.contains(nume)) continue;
        PiesaBiblioteca piesa;
        piesa.tip = plasate.at(nume);
        piesa.nume = GS::UniString(nume);
        piesa.fara_definitie = true;
        biblioteca.lipsa.push_back(std::move(piesa));
    }
    model.biblioteca = std::move(biblioteca);
    return true;
}

}  // namespace simulata
