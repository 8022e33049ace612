#pragma once
#include <string>

namespace paleta {

// Main thread: tells the service the folder the user chose in the palette; "" or a Romanian error text.
std::string TrimiteDosarulAles(const std::string& cod);

}  // namespace paleta
