#pragma once
// A kind's typed fields in the project file's "campuri": read member by member, with why a value is refused,
// and written in the kind's order through the file's own writer.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Simulata/Model.hpp"

namespace simulata {

// The project file's writer of one record, as the kinds' fields see it.
class ScriitorCampuri {
public:
    virtual void Numar(const char* cheie, double x) = 0;
    virtual void Intreg(const char* cheie, long long n) = 0;
    virtual void Bool(const char* cheie, bool b) = 0;
    virtual void Puncte(const char* cheie, const std::vector<Punct>& puncte) = 0;

protected:
    ~ScriitorCampuri() = default;
};

namespace tipuri {

// One value of the file into a field; why it is refused ("" when it is taken).
inline std::string Din(const rapidjson::Value& v, std::optional<double>& camp) {
    if (!v.IsNumber() || !std::isfinite(v.GetDouble())) return "trebuie să fie un număr";
    camp = v.GetDouble();
    return "";
}
inline std::string Din(const rapidjson::Value& v, std::optional<int>& camp) {
    if (!v.IsInt()) {
        return "trebuie să fie un număr întreg de la " + std::to_string(std::numeric_limits<int>::min()) + " la " +
               std::to_string(std::numeric_limits<int>::max());
    }
    camp = v.GetInt();
    return "";
}
inline std::string Din(const rapidjson::Value& v, std::optional<bool>& camp) {
    if (!v.IsBool()) return "trebuie să fie true sau false";
    camp = v.GetBool();
    return "";
}
inline std::string Din(const rapidjson::Value& v, std::optional<Puncte>& camp) {
    const std::string gresit = "trebuie să fie o listă de puncte [x, y]";
    if (!v.IsArray()) return gresit;
    Puncte puncte;
    for (const auto& p : v.GetArray()) {
        if (!p.IsArray() || p.Size() != 2 || !p[0].IsNumber() || !p[1].IsNumber() ||
            !std::isfinite(p[0].GetDouble()) || !std::isfinite(p[1].GetDouble()))
            return gresit;
        puncte.push_back({p[0].GetDouble(), p[1].GetDouble()});
    }
    camp = std::move(puncte);
    return "";
}

inline void Scrie(ScriitorCampuri& s, const char* cheie, double x) { s.Numar(cheie, x); }
inline void Scrie(ScriitorCampuri& s, const char* cheie, int n) { s.Intreg(cheie, n); }
inline void Scrie(ScriitorCampuri& s, const char* cheie, bool b) { s.Bool(cheie, b); }
inline void Scrie(ScriitorCampuri& s, const char* cheie, const Puncte& p) { s.Puncte(cheie, p); }

// The member `cheie` into its field when it is one of `campuri`; `eroare` says why its value is refused.
template <typename C>
bool CitesteCampul(std::string_view cheie, const rapidjson::Value& valoare, C& campuri, std::string& eroare) {
    bool gasit = false;
    C::Fiecare(campuri, [&](const char* nume, auto& camp) {
        if (gasit || cheie != nume) return;
        gasit = true;
        eroare = Din(valoare, camp);
    });
    return gasit;
}

// The fields present, in the kind's order.
template <typename C>
void ScrieCampurile(const C& campuri, ScriitorCampuri& scriitor) {
    C::Fiecare(campuri, [&](const char* nume, const auto& camp) {
        if (camp) Scrie(scriitor, nume, *camp);
    });
}

// A kind's typed fields as its descriptor reads and writes them.
template <typename C>
struct CuCampuri {
    static bool CitesteCamp(std::string_view cheie, const rapidjson::Value& valoare, Element& element,
                            std::string& eroare) {
        return CitesteCampul(cheie, valoare, element.tipizate.Ale<C>(), eroare);
    }
    static void ScrieCampuri(const Element& element, ScriitorCampuri& scriitor) {
        ScrieCampurile(element.tipizate.Ale<C>(), scriitor);
    }
};

// A kind whose fields are all in the element's bag still.
struct CampuriInSac {
    static bool CitesteCamp(std::string_view, const rapidjson::Value&, Element&, std::string&) { return false; }
    static void ScrieCampuri(const Element&, ScriitorCampuri&) {}
};

}  // namespace tipuri

}  // namespace simulata
