/*
 * Sends the host a single go-to-story command, zeroed first so unset fields hold no garbage.
 */
#include "model/SchimbaEtajulCurent.hpp"

#include "Api/ApelEtaje.hpp"

namespace modelare {

GSErrCode SchimbaEtajulCurent(short index) {
    API_StoryCmdType comanda{};
    comanda.action = APIStory_GoTo;
    comanda.index = index;
    return api::ComandaEtajului(&comanda);
}

}  // namespace modelare
