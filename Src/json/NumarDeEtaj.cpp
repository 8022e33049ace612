/*
 * Turns a JSON value into a story number and checks it against the stories that exist.
 */
#include "json/NumarDeEtaj.hpp"

#include <algorithm>
#include <limits>

#include "json/ScriitorJson.hpp"

namespace citire {

std::string NumarDeEtaj::Refuz(const std::vector<short>& etaje) const {
    // 2.5 is given but has no index, so it is refused whatever `etaje` holds.
    if (index && std::find(etaje.begin(), etaje.end(), *index) != etaje.end()) return {};
    return NuExista();
}

NumarDeEtaj CitesteNumarDeEtaj(const rapidjson::Value* valoare) {
    NumarDeEtaj numar;
    if (valoare == nullptr || !valoare->IsNumber()) return numar;
    numar.dat = true;
    // An integer written as one (as every reader takes integers), compared whole before it is narrowed.
    if (valoare->IsInt64() && valoare->GetInt64() >= std::numeric_limits<short>::min() &&
        valoare->GetInt64() <= std::numeric_limits<short>::max())
        numar.index = static_cast<short>(valoare->GetInt64());
    // The text is written even when no index was set: 65536 leaves `index` empty, yet NuExista()
    // can still name it.
    rapidjson::StringBuffer tampon;
    comenzi::Scriitor scriitor(tampon);
    valoare->Accept(scriitor);
    numar.text.assign(tampon.GetString(), tampon.GetSize());
    return numar;
}

}  // namespace citire
