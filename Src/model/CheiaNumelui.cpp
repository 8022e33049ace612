#include "model/CheiaNumelui.hpp"

#include "json/NumeVazut.hpp"
#include "json/Utf8DinUniString.hpp"
#include "platforma/FormaCompusa.hpp"

namespace setari {

platforma::TextLat CheiaNumelui(const GS::UniString& nume) {
    return platforma::TransformaInLitereMici(
        platforma::TextLat(comenzi::FaraSpatiiLaCapete(platforma::FormaCompusa(nume.Unitati()))));
}

platforma::TextLat CheiaNumeluiUtf8(std::string_view nume) { return CheiaNumelui(comenzi::UniStringDinUtf8(nume)); }

}  // namespace setari
