#include "modelare/editari/ElementulPentruEditare.hpp"

#include "Api/ApelSelectie.hpp"

namespace modelare {

GSErrCode PregatesteElementulPentruEditare(const API_Elem_Head& antet, API_Neig& referinta) {
    referinta = API_Neig{};
    referinta.guid = antet.guid;
    // The host completes the record from the element the GUID names.
    API_Elem_Head dupa_guid;
    dupa_guid.guid = antet.guid;
    return api::NeigDinAntet(&referinta, &dupa_guid);
}

}  // namespace modelare
