#pragma once
// The text items: a text field the user types in, and a left-aligned static text.
#include "Api/DG/Item.hpp"

namespace DG {

class TextEdit : public Item {
public:
    using Item::Item;
};

class LeftText : public Item {
public:
    using Item::Item;
};

}  // namespace DG
