#include "model/PuneTextulInElement.hpp"

#include <algorithm>
#include <cstring>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/BlocuriGazdei.hpp"

namespace modelare {

void PuneTextulInElement(API_ElementMemo& memo, std::string_view text, API_Element& element) {
    const GS::UniString unitati = comenzi::UniStringDinUtf8(text);
    // What the memo held before goes back to the host first: the style runs through their own routine, the old
    // 8-bit words and the words themselves as plain blocks.
    if (memo.paragraphs != nullptr) {
        api::ElibereazaParagrafele(&memo.paragraphs);
        memo.paragraphs = nullptr;
    }
    ElibereazaBlocul(memo.textContent8);
    ElibereazaBlocul(memo.textContent);
    // The words in a block of the host's, which the memo owns; none when memory is short.
    const std::u16string& cuvinte = unitati.Unitati();
    memo.textContent = AlocaBlocul<char16_t>(cuvinte.size() + 1);
    if (memo.textContent != nullptr && !cuvinte.empty())
        std::memcpy(*memo.textContent, cuvinte.data(), cuvinte.size() * sizeof(char16_t));

    API_TextType& setari = element.header.typeID == API_LabelID ? element.label.u : element.text;
    setari.multiStyle = false;
    setari.nLine = 1 + static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
    setari.nonBreaking = true;
}

}  // namespace modelare
