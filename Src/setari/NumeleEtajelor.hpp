#pragma once
// A name a story is given, held to the rules of an attribute's name: no other white space between its words than one
// plain space, no code point that is no letter of any name, and not a look-alike of another story's name ("ETAJ 1",
// "Etaj–1" beside "Etaj 1"), which the user could not tell apart in the list of stories. The same name exactly stays
// allowed: the host lets two stories share one. Main thread only for the stories the caller reads.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "setari/EtajeleProiectului.hpp"
#include "text/Text.hpp"

namespace setari {

// The names that stand, by their key (CheiaNumelui), each with its story's index.
class NumeleEtajelor {
public:
    NumeleEtajelor() = default;
    // Every story's name as read.
    explicit NumeleEtajelor(const std::vector<EtajCitit>& etaje);
    // A name that stands for the story of that index.
    void Pune(short index, std::string nume);

    // "" when story `propriu` (none for a new story) may be given `nume`, the request's member `membru`; else the
    // refusal. The story's own name as it is passes whatever it holds; else VerificaCaractereleNumelui's refusal, or
    // "`nume` seamănă cu numele etajului 1 „Etaj 1”: dă-l exact, sau alt nume" for a look-alike of another's.
    std::string Verifica(std::string_view membru, const std::string& nume, const EtajCitit* propriu) const;

private:
    struct Numit {
        short index;
        std::string nume;
    };
    std::unordered_map<platforma::TextLat, std::vector<Numit>> dupa_cheie_;
};

// The check of one name against the project's stories as read: NumeleEtajelor(etaje).Verifica, with the story of
// index `propriu` (a rename) found among them.
std::string VerificaNumeleEtajului(std::string_view membru, const std::string& nume, const std::vector<EtajCitit>& etaje,
                                   std::optional<short> propriu);

}  // namespace setari
