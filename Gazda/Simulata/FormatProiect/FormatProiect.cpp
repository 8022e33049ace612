#include "Simulata/FormatProiect/FormatProiect.hpp"

#include <utility>

#include "Simulata/Fisiere.hpp"
#include "Simulata/FormatProiect/FormatProiectChei.hpp"
#include "Simulata/FormatProiect/IncarcareBiblioteci.hpp"

namespace simulata {

namespace {

// The host names a project after its file: the file's name without its extension.
GS::UniString NumeleProiectului(const platforma::TextLat& cale) {
    platforma::TextLat nume = NumeleFisierului(cale);
    if (const auto punct = nume.rfind(u'.'); punct != platforma::TextLat::npos && punct > 0) nume.resize(punct);
    return GS::UniString(std::move(nume));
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
    if (!IncarcaBibliotecile(citit, eroare)) return false;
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
