// A library part by index: its name, and its file's location in a block the caller releases.
#include "Simulata/OperatiiElementeDetalii.hpp"
#include "Simulata/OperatiiParteBiblioteca.hpp"

namespace simulata {

GSErrCode OperatiiParteBiblioteca::ParteaDeBiblioteca(API_Token, API_LibPart* parte) {
    if (parte == nullptr) return api::kParametriGresiti;
    parte->location = nullptr;
    if (!proiect.Deschis()) return api::kRefuzat;
    const GS::UniString* nume = registre.NumelePartii(parte->index);
    if (nume == nullptr) return api::kIdGresit;
    CopiazaText(parte->docu_UName, nume->Unitati());
    std::u16string cale = u"Biblioteca/" + nume->Unitati() + u".gsm";
    cale.push_back(u'\0');
    parte->location = BlocCu(blocuri, std::vector<char16_t>(cale.begin(), cale.end()));
    return NoError;
}

}  // namespace simulata
