#pragma once
// Bytes as Base64 text, as the project file keeps what is no text (a picture's bytes, an add-on object's content).
#include <span>
#include <string>
#include <vector>

namespace simulata {

std::string InBase64(std::span<const unsigned char> octeti);
// The bytes the text holds; characters outside the alphabet are passed over.
std::vector<unsigned char> DinBase64(const std::string& text);

}  // namespace simulata
