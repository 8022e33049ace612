#pragma once
// A saved view's settings as the host keeps them: read back as JSON members, the host's blocks they hold
// released; the six named settings a request may ask for, described, resolved against the project's own names
// and written into a view.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "Api/Atribute.hpp"
#include "Api/Navigator.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Raspuns.hpp"

namespace setari {

// Writes, inside the open object, the settings the view saves: `scara`, `combinatie_straturi`, `set_creioane`,
// `optiuni_vedere`, `stil_cote`, `filtru_renovare`, `suprascrieri`, and `proprii` for the settings the view keeps
// as its own instead of a named one. Nothing when the host gives no settings. Throws nothing.
void ScrieSetarileVederii(comenzi::Raspuns& raspuns, const API_NavigatorItem& item);

// Releases the host's blocks of the view's own settings, once.
void ElibereazaSetarileVederii(API_NavigatorView& vedere);

// The renovation filter's name as UTF-8; "" when the host gives none.
std::string NumeleFiltruluiDeRenovare(const API_Guid& filtru);

// One named setting of a view: its key in requests and replies, its label in descriptions, and the lister of the
// project's names for it.
struct SetareDeVedere {
    std::string_view cheie;
    std::string_view eticheta;
    std::vector<std::string> (*listeaza)();
};

// The names each lister gives, UTF-8 in the host's order.
std::vector<std::string> ListeazaNumeleAtributelor(API_AttrTypeID tip);
std::vector<std::string> ListeazaCombinatiileDeStraturi();
std::vector<std::string> ListeazaSeturileDeCreioane();
std::vector<std::string> ListeazaStilurileDeCote();
std::vector<std::string> ListeazaCombinatiileDeSuprascrieri();

// The six settings, in the order they are described, resolved and reported.
extern const std::array<SetareDeVedere, 6> SetariDeVedere;

// The view settings a request names: the scale when it is an integer the host can keep (1 to 10000; any other
// asks for none), and each named setting's name in SetariDeVedere's order ("" when not given).
struct SetariCerute {
    bool are_scara = false;
    std::int32_t scara = 0;
    std::array<std::string, 6> nume;
};

// Reads them through the operation's reader, each name as a name.
void CitesteSetarileCerute(comenzi::CitireOperatie& citire, SetariCerute& setari);

// Whether the request asks for a view setting: the scale (when `cu_scara`), or a non-empty name of one.
bool CereSetariDeVedere(const SetariCerute& setari, bool cu_scara);

// "1:N" (when `cu_scara` and the scale is asked), then each requested name with its label; the names the project
// lacks are appended to `lipsa`.
std::string DescrieSetarileVederii(const SetariCerute& setari, std::string& lipsa, bool cu_scara);

// The project's name that equals `cerut` ignoring case, the first the lister gives; "" when none.
std::string GasesteOptiuneaDeVedere(const SetareDeVedere& setare, std::string_view cerut);

// Writes the requested scale and names into the view: "" or the error with the host's code. The names the
// project lacks stay as they were and are said in `atentie`.
std::string PuneSetarileVederii(const SetariCerute& setari, const API_NavigatorItem& item, std::string& atentie);

}  // namespace setari
