#pragma once
// The parcel index: every text of the floor plan (labels: cadastral numbers, locality names) and every closed
// polyline (contours of parcels and localities; buildings are left out), on all stories, kept between searches
// and rebuilt when the project or its count of texts or polylines changed. Labels are found through a token hash
// table; the contour around a label is picked by story, box and area before any polygon is read. One instance
// for the add-on, main thread only.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Api/Elemente.hpp"
#include "Api/Ferestre.hpp"
#include "surse/parcele/GrilaContururilor.hpp"
#include "surse/parcele/Poligon.hpp"
#include "surse/parcele/PoligoaneCitite.hpp"

namespace surse {

enum class FelStrat : std::uint8_t { Oarecare = 0, Parcela = 1, Cladire = 2, Uat = 3 };

struct EtichetaIndexata {
    API_Guid guid;
    double x = 0.0, y = 0.0;
    std::int32_t strat = 0;
    std::int16_t etaj = 0;
    std::uint32_t pozitie = 0;  // in the label text store
    std::uint32_t lungime = 0;  // bytes, never 0
};

struct ConturIndexat {
    API_Guid guid;
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    float arie = 0.0f;  // of the first sub-contour
    std::int32_t strat = 0;
    std::int16_t etaj = 0;
    bool de_parcela = false;
};

struct ConturUat {
    API_Guid guid;
    std::int32_t strat = 0;
    Poligon poligon;
    std::string nume;
    std::string nume_normalizat;
};

// What decides whether the index is stale.
struct AmprentaProiectului {
    std::string identitate;
    std::int32_t texte = 0;
    std::int32_t polilinii = 0;
};

struct IndexParcele {
    bool construit = false;
    std::string identitate;
    std::int32_t texte = 0, polilinii = 0;
    std::vector<EtichetaIndexata> etichete;
    std::string texte_etichete;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> jetoane;  // (hash, label), sorted
    // Where the hashes of each top-bits prefix begin in `jetoane` (one more entry at the end), so that a lookup
    // searches a few pairs instead of the whole table; `biti_prefix` is how many top bits make the prefix.
    std::vector<std::uint32_t> inceputuri_prefix;
    int biti_prefix = 0;
    std::vector<ConturIndexat> contururi;
    std::vector<ConturUat> contururi_uat;
    std::map<std::int32_t, std::string> nume_straturi;
    std::map<std::int32_t, FelStrat> feluri_straturi;
    std::uint64_t cladiri_sarite = 0;
    std::int64_t construit_ms = 0;
    PoligoaneCitite poligoane;  // for one search
    std::vector<std::string> ultimele_evidentiate;
    std::uint64_t neinchise = 0;
    GrilaContururilor grila;  // the contours by place, made with them
    GrilaContururilor grila_uat;  // the locality contours by place, all on story 0: a label's is on any story

    std::string_view TextulEtichetei(const EtichetaIndexata& e) const {
        return std::string_view(texte_etichete).substr(e.pozitie, e.lungime);
    }
};

// One hit of a search; the pointers stay valid until the next build or until the polygon cache is emptied.
struct PotrivireParcela {
    const EtichetaIndexata* eticheta = nullptr;
    bool exacta = false;
    const ConturUat* uat = nullptr;
    const ConturIndexat* contur = nullptr;
    const Poligon* poligon = nullptr;
};

IndexParcele& IndexulParcelelor();

// The project's identity and the floor plan's texts and polylines (their GUIDs go to the build).
AmprentaProiectului CitesteAmprentaProiectului(std::vector<API_Guid>& texte, std::vector<API_Guid>& polilinii);

// From scratch; keeps only the last highlighted list. Never fails as a whole: what cannot be read is left out.
void ConstruiesteIndexulParcelelor(const AmprentaProiectului& amprenta, const std::vector<API_Guid>& texte,
                                   const std::vector<API_Guid>& polilinii);

// The labels holding the cleaned number as a token, each re-read from the model; true when one of them changed
// since the build (it then gives no hit).
bool CautaNumarulInIndex(std::string_view numar, std::vector<PotrivireParcela>& gasite);

// The smallest closed contour around the hit's label on its story, a parcel layer's first.
void GasesteConturulParcelei(PotrivireParcela& potrivire);

// Through the polygon cache; none when the polyline cannot be read. The contour is one of the index's.
const Poligon* PoligonulConturului(const ConturIndexat& contur);

// A text element as a label and its text; false when the host does not give it or a coordinate is not finite.
bool CitesteEticheta(const API_Guid& guid, EtichetaIndexata& eticheta, std::string& text);

void ClaseazaStraturile(IndexParcele& index);
bool EsteStratDeUat(const IndexParcele& index, std::int32_t strat);
std::string NumeleStratului(std::int32_t strat);

// While it lives, the floor plan is the current database; the one current before comes back at its end.
class InPlanulDeEtaj {
public:
    InPlanulDeEtaj();
    ~InPlanulDeEtaj() { Termina(); }
    InPlanulDeEtaj(const InPlanulDeEtaj&) = delete;
    InPlanulDeEtaj& operator=(const InPlanulDeEtaj&) = delete;
    void Termina();

private:
    std::optional<API_DatabaseInfo> inainte_;
};

std::string TextulGuidului(const API_Guid& guid);

std::int64_t MilisecundeDeLa(std::chrono::steady_clock::time_point inceput);

}  // namespace surse
