#pragma once
// Whether an object's library part lies inside a library container file (".lcf"), the way point-cloud parts
// come into a project. Main thread.
#include "Api/Element.hpp"

namespace modelare {

// True when the path of the object's library part runs through ".lcf", ignoring ASCII letter case, anywhere in
// the path (a container is a folder in the path, not only its end). False for an object without a part, a part
// the host does not give, or one without a file. The file location the host gives is released on every path.
bool EsteDinContainerLcf(const API_Element& obiect);

}  // namespace modelare
