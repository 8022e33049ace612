#pragma once
// A host refusal in words that tell the assistant what removes the obstacle.
#include <string>

#include "Api/Tipuri.hpp"

namespace modelare {

// One sentence for a taken name, a locked or hidden layer and the two Teamwork refusals; "cod " + the code as
// a signed decimal number for any other.
std::string ExplicaCodulDeEroare(GSErrCode cod);

// "" for NoError, else ExplicaCodulDeEroare.
std::string EroareaCodului(GSErrCode cod);

}  // namespace modelare
