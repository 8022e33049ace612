// The arguments of the window box, the trace reference and the modeler's operations, for the journal of calls.
#include "Simulata/TextArgumente.hpp"

namespace simulata {

std::string TextArgument(API_Box* cutie) { return cutie == nullptr ? "null" : "&"; }
std::string TextArgument(API_TraceReference* referinta) { return referinta == nullptr ? "null" : "&"; }
std::string TextArgument(ModelerAPI::Model* model) { return model == nullptr ? "null" : "&"; }
std::string TextArgument(Modeler::SightPtr* sight) { return sight == nullptr ? "null" : "&"; }
std::string TextArgument(const Modeler::SightPtr* sight) {
    return sight == nullptr ? "null" : (*sight ? "sight" : "sight nul");
}
std::string TextArgument(Modeler::IAttributeReader** cititor) { return cititor == nullptr ? "null" : "&"; }
std::string TextArgument(Modeler::IAttributeReader* cititor) { return cititor == nullptr ? "null" : "cititor"; }

}  // namespace simulata
