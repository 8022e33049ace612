// The types of the list not built yet: each answers its preparation and its run with the same sentence, so a
// batch that names one fails while it is prepared, before anything in the model changes.
#include "modelare/motor/OperatiiNedisponibile.hpp"

#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

std::string TextOperatieNedisponibila(std::string_view tip) {
    return "operația „" + std::string(tip) + "” nu e încă disponibilă";
}

#define KERVO_NEDISPONIBIL_Propriu(S, nume)                                                                   \
    std::string Pregateste##S(const rapidjson::Value&, Operatie&) { return TextOperatieNedisponibila(nume); } \
    std::string Executa##S(Operatie&) { return TextOperatieNedisponibila(nume); }
#define KERVO_NEDISPONIBIL_Setare(S, nume) KERVO_NEDISPONIBIL_Propriu(S, nume)
#define KERVO_NEDISPONIBIL_Tabel(S, nume)                                                                    \
    std::string Descrie##S(const rapidjson::Value&, Schimbare&) { return TextOperatieNedisponibila(nume); } \
    std::string Executa##S(const rapidjson::Value&, Schimbare&) { return TextOperatieNedisponibila(nume); }
#define KERVO_STARE_Gata(S, nume, fel)
#define KERVO_STARE_Asteapta(S, nume, fel) KERVO_NEDISPONIBIL_##fel(S, nume)
#define KERVO_DUPA_STARE(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_STARE_##stare(S, nume, fel)
KERVO_TIPURI_OPERATII(KERVO_DUPA_STARE)
#undef KERVO_DUPA_STARE
#undef KERVO_STARE_Asteapta
#undef KERVO_STARE_Gata
#undef KERVO_NEDISPONIBIL_Tabel
#undef KERVO_NEDISPONIBIL_Setare
#undef KERVO_NEDISPONIBIL_Propriu

}  // namespace modelare
