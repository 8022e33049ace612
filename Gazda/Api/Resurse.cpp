/*
 * Finds an add-on's string lists, dialogs and identifier pairs by walking the module's spans until
 * a resource number matches, so the first of two equal numbers wins. Results point into the
 * module's own arrays and last only as long as those do.
 */
#include "Api/Resurse.hpp"

namespace RS {

namespace {
const ResursaTexte* GasesteTextele(const ResurseModul& resurse, short id) {
    for (const auto& lista : resurse.texte) {
        if (lista.id == id) return &lista;
    }
    return nullptr;
}
}  // namespace

bool CitesteText(const ResurseModul& resurse, short id, int index, GS::UniString& text) {
    const ResursaTexte* lista = GasesteTextele(resurse, id);
    // Of three strings, 1 reads texte[0] and 3 reads texte[2]; 0 and 4 answer false and leave text
    // untouched.
    if (lista == nullptr || index < 1 || static_cast<std::size_t>(index) > lista->texte.size()) return false;
    text = GS::UniString::DinUtf8(lista->texte[static_cast<std::size_t>(index) - 1]);
    return true;
}

int NumarTexte(const ResurseModul& resurse, short id) {
    const ResursaTexte* lista = GasesteTextele(resurse, id);
    return lista == nullptr ? 0 : static_cast<int>(lista->texte.size());
}

const ResursaDialog* GasesteDialogul(const ResurseModul& resurse, short id) {
    for (const auto& dialog : resurse.dialoguri) {
        if (dialog.id == id) return &dialog;
    }
    return nullptr;
}

const ResursaMdid* GasesteMdid(const ResurseModul& resurse, short id) {
    for (const auto& mdid : resurse.mdid) {
        if (mdid.id == id) return &mdid;
    }
    return nullptr;
}

}  // namespace RS
