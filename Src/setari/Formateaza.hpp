#pragma once
// Yes and no as the add-on's user texts write them (numbers: model/FormateazaNumar.hpp).
#include <cstddef>
#include <functional>
#include <string>

namespace setari {

// "da" or "nu".
std::string FormateazaDaNu(bool valoare);

// What a consent or a reply names of a long list: its first ten items (`parte` of 0..9) joined by ", ", then
// " și încă N" for the rest.
std::string EnumeraPrimele(std::size_t numar, const std::function<std::string(std::size_t)>& parte);

}  // namespace setari
