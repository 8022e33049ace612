#include "Simulata/FormatProiect/FormatProiect.hpp"

#include <utility>

#include "Simulata/Fisiere.hpp"
#include "Simulata/FormatProiect/FormatProiectChei.hpp"

namespace simulata {

namespace {

// The host names a project after its file: the file's name without its extension.
GS::UniString NumeleProiectului(const platforma::TextLat& cale) {
    platforma::TextLat nume = NumeleFisierului(cale);
    if (const auto punct = nume.rfind(u'.'); punct != platforma::TextLat::npos && punct > 0) nume.resize(punct);
    return GS::UniString(std::move(nume));
}

// The library files a project names, each relative to the project's folder unless it is a full path: their
// parts in order. A file that is not there is skipped (the host opens the project without it); one that is
// there and cannot be read makes the whole opening fail, naming it.
bool IncarcaBibliotecile(const platforma::TextLat& proiect, Biblioteca& biblioteca, std::string& eroare) {
    const std::filesystem::path dosar = CaleNativa(proiect).parent_path();
    std::vector<PiesaBiblioteca> piese;
    for (const GS::UniString& fisier : biblioteca.fisiere) {
        const std::filesystem::path cale = dosar / CaleNativa(fisier.Unitati());
        std::string octeti, motiv;
        std::vector<PiesaBiblioteca> din_fisier;
        if (!EsteFisier(cale)) {
            biblioteca.negasite.push_back(fisier);
            continue;
        }
        if (MarimeaFisierului(cale) > kMarimeMaximaProiect)
            motiv = "e mai mare de 64 MiB";
        else if (!CitesteFisierul(cale, octeti))
            motiv = "nu se poate citi";
        else
            CitesteFisierulBibliotecii(octeti, din_fisier, motiv);  // `motiv` says why when it fails
        if (!motiv.empty()) {
            eroare = "biblioteca " + format::Citeaza(fisier) + ": " + motiv;
            return false;
        }
        piese.insert(piese.end(), din_fisier.begin(), din_fisier.end());
    }
    biblioteca.din_fisiere = std::move(piese);
    return true;
}

}  // namespace

bool IncarcaProiectul(const platforma::TextLat& cale, Model& model, std::string& eroare) {
    // The size is looked at before the bytes are read, so that no file fills the memory.
    const std::filesystem::path nativa = CaleNativa(cale);
    if (MarimeaFisierului(nativa) > kMarimeMaximaProiect) {
        eroare = format::kPreaMare;
        return false;
    }
    std::string octeti;
    if (!CitesteFisierul(nativa, octeti)) {
        eroare = "fișierul proiectului nu se poate citi";
        return false;
    }
    Model citit;
    if (!CitesteProiectul(octeti, citit, eroare)) return false;
    const platforma::TextLat completa = CaleaCompleta(cale);
    citit.proiect.cale = completa.empty() ? cale : completa;
    if (!IncarcaBibliotecile(citit.proiect.cale, citit.biblioteca, eroare)) return false;
    citit.proiect.nume = NumeleProiectului(cale);
    model = std::move(citit);
    return true;
}

bool SalveazaProiectul(const platforma::TextLat& cale, const Model& model, std::string& eroare) {
    std::string text;
    if (!ScrieProiectul(model, text, eroare)) return false;
    if (!ScrieFisierul(CaleNativa(cale), text)) {
        eroare = "fișierul proiectului nu se poate scrie";
        return false;
    }
    return true;
}

}  // namespace simulata
