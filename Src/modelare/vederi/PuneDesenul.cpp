/*
 * Puts a view on a layout as a drawing, first described for the user and later carried out. Both
 * passes read the operation anew; only the second touches the layout, through up to two undoable
 * steps whose bodies receive a struct with their inputs and outcome. Placement has to come first,
 * since cropping and recentring start from the drawing as the host gives it back. The last GUID in
 * `schimbare.noi` is the current drawing throughout, so a step that replaces the drawing must
 * replace that GUID too. Once the drawing stands, later trouble becomes a warning instead of a
 * refusal.
 */
#include "modelare/vederi/PuneDesenul.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelNavigator.hpp"
#include "Api/Documentatie.hpp"
#include "model/Etaje.hpp"
#include "model/ListeazaElementele.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/GasesteBazaVederii.hpp"
#include "model/GasestePlansa.hpp"
#include "model/InBaza.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "modelare/vederi/GasesteVederea.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/vederi/SetarileVederii.hpp"

namespace modelare {

namespace {

constexpr double kCartus = 77.0;  // mm: the title block's height at the sheet's foot
constexpr char16_t kPasulDesenului[] = u"KERVO: desen pe planșă";

// The drawing the later steps work on; a null GUID when nothing has been placed.
API_Guid NoulDesen(const Schimbare& schimbare) { return schimbare.noi.empty() ? API_Guid{} : schimbare.noi.back(); }

// Serves both to fetch fresh bounds and to test that the host still has the drawing; the element
// is cleared first so nothing from an earlier read remains.
bool CitesteDesenulPus(const API_Guid& guid, API_Element& desen) {
    desen = API_Element{};
    desen.header.guid = guid;
    return api::CitesteElementul(&desen) == NoError;
}

// The drawing tool's settings with the source, the anchor at the middle, the place, the ratio and no frame.
GSErrCode DesenNou(const API_NavigatorItem& vedere, const API_Coord& pozitie, double raport, API_Element& desen) {
    desen = API_Element{};
    desen.header.typeID = API_DrawingID;
    // The defaults are asked for after the type is set and before the members below, which they
    // would otherwise overwrite.
    if (const GSErrCode cod = api::ElementImplicit(&desen, nullptr); cod != NoError) return cod;
    desen.drawing.drawingGuid = vedere.guid;
    desen.drawing.anchorPoint = 4;
    desen.drawing.pos = pozitie;
    desen.drawing.ratio = raport;
    desen.drawing.isCutWithFrame = false;
    desen.drawing.poly = API_Polygon{};
    return NoError;
}

// Input and outcome of the placing step. The layout and the view are held by reference, so they
// must outlive the run.
struct Asezare {
    const API_DatabaseInfo& plansa;
    API_Coord tinta;  // m on the sheet
    double raport;
    const API_NavigatorItem& vedere;
    std::string eroare;
    API_Guid facut;
    // Set as the body's first act; still false after the call, it means the host never started the
    // step and `eroare` says nothing.
    bool a_rulat = false;
};

GSErrCode AseazaDesenul(void* date) {
    auto& a = *static_cast<Asezare*>(date);
    a.a_rulat = true;
    // A new element goes into the current database, so the layout is entered before anything is
    // created; `in_plansa` lives until the body ends.
    const InBaza in_plansa(a.plansa);
    if (!in_plansa.a_intrat) {
        a.eroare = "planșa nu s-a putut deschide";
        return api::kEroareGenerala;
    }
    API_Element desen;
    if (const GSErrCode cod = DesenNou(a.vedere, a.tinta, a.raport, desen); cod != NoError) {
        a.eroare = ExplicaRefuzul(cod);
        return cod;
    }
    API_ElementMemo gol;
    if (const GSErrCode cod = api::CreeazaElementul(&desen, &gol); cod != NoError) {
        a.eroare = "desenul nu s-a putut pune (" + ExplicaRefuzul(cod) + ")";
        return cod;
    }
    // The host writes the new element's GUID into the header only on creation, so it is copied out
    // here for the caller to check.
    a.facut = desen.header.guid;
    return NoError;
}

// Input and outcome of the cropping step: `o` is where the model's origin falls on the sheet and
// `k` the sheet metres per model metre. `desen` is held by value because the body edits it.
struct Decupare {
    const API_DatabaseInfo& plansa;
    API_Coord o;
    CutieDecupaj cutie;
    double k;
    API_Element desen;
    std::string eroare;
    bool a_rulat = false;
};

// Turns the model box into a closed outline on the sheet and gives it to the existing drawing as
// its frame.
GSErrCode DecupeazaDesenul(void* date) {
    auto& d = *static_cast<Decupare*>(date);
    d.a_rulat = true;
    const InBaza in_plansa(d.plansa);
    if (!in_plansa.a_intrat) {
        // Said, so that the drawing left whole comes with its warning.
        d.eroare = "planșa nu s-a putut deschide";
        return api::kEroareGenerala;
    }
    // Model metres to sheet metres: at 1:100, with `o` at (0.10, 0.05), the model point (10, 5)
    // falls at (0.20, 0.10).
    const auto Pe = [&](double x, double y) { return API_Coord{x * d.k + d.o.x, y * d.k + d.o.y}; };
    const CutieDecupaj& c = d.cutie;
    // The empty first item stands for index 0, which polygon coordinates leave unused, and is
    // skipped when the polygon is built. The five that follow are the four corners and the first
    // one again.
    const std::vector<API_Coord> puncte{{}, Pe(c.x1, c.y1), Pe(c.x2, c.y1), Pe(c.x2, c.y2), Pe(c.x1, c.y2), Pe(c.x1, c.y1)};
    MemoPropriu memo;
    std::int32_t arce = 0;
    GSErrCode cod = ConstruiestePoligonul(std::vector<API_Coord>(puncte.begin() + 1, puncte.end()), {},
                                          memo.memo.coords, memo.memo.pends, memo.memo.parcs, arce);
    if (cod == NoError) {
        API_Element masca{};
        d.desen.drawing.pos = d.o;
        d.desen.drawing.isCutWithFrame = true;
        // Five points with the closing one, one contour, no arcs: the counts must agree with the
        // outline built above.
        d.desen.drawing.poly = API_Polygon{5, 1, 0};
        // The host changes only the marked members, so the mask has to name the same three that
        // were set above.
        api::MarcheazaInMasca(masca.drawing.pos);
        api::MarcheazaInMasca(masca.drawing.isCutWithFrame);
        api::MarcheazaInMasca(masca.drawing.poly);
        // The polygon flag makes the host take the outline from the memo; the element itself
        // carries only its counts.
        cod = api::SchimbaElementul(&d.desen, &masca, &memo.memo, api::kMemoPoligon, false);
    }
    if (cod != NoError) d.eroare = ExplicaRefuzul(cod);
    return cod;
}

// Input and outcome of the recentring step: `vechi` is the drawing as read back, `d` the shift in
// sheet metres and `nou` the copy's GUID, null until the copy is made.
struct Mutare {
    const API_DatabaseInfo& plansa;
    const API_NavigatorItem& vedere;
    API_Element vechi;
    API_Coord d;
    API_Guid nou;
    bool a_rulat = false;
};

// Moves a drawing by making a shifted copy and then deleting the old one. In this order a refused
// creation leaves the old drawing in place.
GSErrCode MutaDesenul(void* date) {
    auto& m = *static_cast<Mutare*>(date);
    m.a_rulat = true;
    const InBaza in_plansa(m.plansa);
    if (!in_plansa.a_intrat) return api::kEroareGenerala;
    API_Element desen;
    const API_Coord pozitie{m.vechi.drawing.pos.x + m.d.x, m.vechi.drawing.pos.y + m.d.y};
    if (const GSErrCode cod = DesenNou(m.vedere, pozitie, m.vechi.drawing.ratio, desen); cod != NoError) return cod;
    API_ElementMemo gol;
    if (const GSErrCode cod = api::CreeazaElementul(&desen, &gol); cod != NoError) {
        m.nou = API_Guid{};
        return cod;
    }
    m.nou = desen.header.guid;
    // By now `nou` is set even if the deletion is refused, so the caller reads the copy back
    // instead of going by the code alone.
    return api::StergeElementele(&m.vechi.header.guid, 1);
}

// The view's own scale S: a View Map view's saved scale, else its database's; 1:N from a fraction; 100 when
// nothing gives one.
double ScaraVederii(const API_NavigatorItem& vedere) {
    double scara = 0.0;
    // Only a View Map item is asked for saved settings, and its scale counts only when the view
    // says it saves one.
    if (vedere.mapId == API_PublicViewMap) {
        API_NavigatorView setari;
        if (api::SetarileVederii(&vedere, &setari) == NoError && setari.saveScale && setari.drawingScale > 0)
            scara = setari.drawingScale;
        setari::ElibereazaSetarileVederii(setari);
    }
    if (scara <= 0.0) {
        API_DatabaseInfo baza;
        if (GasesteBazaVederii(vedere, baza)) {
            const InBaza in_baza(baza);
            // A refused scale is put back to 0 so that the fallback of 100 applies.
            if (in_baza.a_intrat && api::ScaraBazei(&scara) != NoError) scara = 0.0;
        }
    }
    if (scara >= 1.0) return scara;
    // A value below 1 is taken as a fraction: 0.02 becomes 50, while 50 is returned as it is.
    if (scara > 0.0) return 1.0 / scara;
    return 100.0;
}

// Cuts the decimals off instead of rounding: 297.9 is written 297.
std::string Intreg(double mm) { return std::to_string(static_cast<long long>(mm)); }

// A host the undo call refused never ran the body: a failure, not a silent success.
std::string NuARulat(GSErrCode cod) { return "desenul nu s-a putut pune (" + ExplicaRefuzul(cod) + ")"; }

}  // namespace

// Refusals come in a fixed order: `decupaj`, then `plansa` and `scara`, then `pozitie`, and
// `vedere` last.
std::string CitesteParametriiDesenului(const rapidjson::Value& operatie, ParametriDesen& parametri) {
    // `vedere` is read with the other keys and refused after them; the view is looked for after.
    CerereVedere& vedere = parametri.cerere_vedere;
    const std::string eroare_vedere = CitesteCerereaVederii(operatie, vedere);
    if (eroare_vedere.empty() && vedere.tip == "vedere") parametri.vedere_ceruta = vedere.nume;
    comenzi::CitireOperatie citire(operatie);
    if (citire.Are("decupaj")) {
        // Stays false unless one of the two forms is accepted. A word goes into
        // `parametri.decupaj` and corners into `parametri.colturi`, so at most one of the crop
        // forms is in use afterwards.
        bool bun = false;
        citire.Membru("decupaj", {}, [&](comenzi::CitireOperatie& decupaj) {
            if (decupaj.EsteText()) {
                decupaj.Text(parametri.decupaj, {});
                bun = parametri.decupaj == "acoperisuri" || parametri.decupaj == "teren" ||
                      parametri.decupaj == "cladire";
            } else {
                bun = CitestePuncte(operatie, "decupaj", 2, parametri.colturi).empty() &&
                      parametri.colturi.size() == 2;
            }
        });
        if (!bun) return R"(`decupaj` e "acoperisuri", "teren", "cladire" sau [[x1, y1], [x2, y2]] în metri)";
    }
    constexpr std::string_view kScara = "`scara` e N din 1:N (de pildă 100)";
    std::int32_t scara = 0;
    // Tells a scale that was given from one left out; without it the preset 100 in `parametri`
    // stands and the range is not checked.
    bool are_scara = false;
    citire.NumeCerut("plansa", parametri.plansa, "dai `plansa` (numele, numărul sau id-ul planșei)")
        .IntregDat("scara", scara, kScara, &are_scara);
    if (are_scara && (scara < 1 || scara > 10000)) citire.Refuza(kScara);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (are_scara) parametri.scara = scara;
    if (citire.Are("pozitie")) {
        // Kept in paper millimetres here; ExecutaDesen turns it into metres.
        if (!CitestePunct(operatie, "pozitie", parametri.pozitie).empty())
            return "`pozitie` = [[x, y]] în mm pe hârtie, de la colțul din stânga jos";
        parametri.are_pozitie = true;
    }
    return eroare_vedere;
}

// Needs `cerere_vedere` already filled by CitesteParametriiDesenului.
std::string GasesteVedereaDesenului(ParametriDesen& parametri) {
    return GasesteVederea(parametri.cerere_vedere, parametri.vedere);
}

bool CalculeazaDecupajul(const std::string& fel, CutieDecupaj& cutie) {
    // Any word other than the two named here means walls, which is how "pereti" works although a
    // request may not use it.
    const API_ElemTypeID tip = fel == "acoperisuri" ? API_RoofID : fel == "teren" ? API_MeshID : API_WallID;
    const double margine = fel == "teren" ? 5.0 : 2.0;
    cutie = CutieDecupaj{};
    if (CuprindeTipul(tip, cutie) < 0) return false;
    // An `x1` still this large means that no element has narrowed the box.
    if (cutie.x1 > 1e29) return false;
    // Roofs spanning 0 to 12 by 0 to 9 give a crop from -2 to 14 by -2 to 11.
    cutie.x1 -= margine, cutie.y1 -= margine, cutie.x2 += margine, cutie.y2 += margine;
    return true;
}

// Checks the request and writes its description without changing the project. The layout is only
// quoted here; whether it exists is found out in ExecutaDesen.
std::string DescrieDesen(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriDesen parametri;
    std::string eticheta;
    if (std::string eroare = CitesteParametriiDesenului(operatie, parametri); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteVedereaDesenului(parametri); !eroare.empty()) {
        // A view the same request makes earlier is not in the View Map yet: named as the request names it.
        if (!parametri.vedere_ceruta || eroare.find("View Map") == std::string::npos) return eroare;
        // Reached only when the refusal's own text mentions "View Map", so this case depends on
        // the wording of GasesteVederea's messages.
        eticheta = *parametri.vedere_ceruta + " (din View Map, făcută înainte în listă)";
    } else {
        eticheta = ScrieNumeleVederii(parametri.vedere);
    }
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    // Placed in one step; cropped, or moved to the middle of the free space, in a second when it has to be.
    const bool sigur_un_pas = parametri.are_pozitie && parametri.decupaj.empty() && parametri.colturi.size() != 2;
    // Must cover what ExecutaDesen may run: cropping and recentring exclude each other, so there
    // are never more than two steps.
    schimbare.anulare = sigur_un_pas ? Anulare::InPasi(1) : Anulare::InPasi(1, 2);
    schimbare.descriere = "Pe planșa " + setari::CiteazaText(parametri.plansa) + ": " + setari::CiteazaNumele(eticheta) +
                          " la 1:" + std::to_string(parametri.scara);
    return {};
}

// Searches for the view again, since one made earlier in the same request can be found by now. An
// error is returned only while no drawing stands; after that, problems go into
// `schimbare.atentie`.
std::string ExecutaDesen(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriDesen parametri;
    if (std::string eroare = CitesteParametriiDesenului(operatie, parametri); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteVedereaDesenului(parametri); !eroare.empty()) return eroare;
    API_DatabaseInfo plansa;
    if (!GasestePlansa(parametri.plansa, plansa)) return "planșa " + setari::CiteazaText(parametri.plansa) + " nu e în proiect";
    const double scara_vederii = ScaraVederii(parametri.vedere);

    API_LayoutInfo foaie;
    api::SetarilePlansei(&foaie, &plansa.databaseUnId);
    // Only the sizes and margins are needed, so the data block that comes with the layout settings
    // is released at once.
    ElibereazaBlocul(foaie.customData);
    const double W = foaie.sizeX, H = foaie.sizeY, L = foaie.leftMargin, T = foaie.topMargin;
    const double R = foaie.rightMargin, B = foaie.bottomMargin;
    // The sheet is measured in mm and the drawing placed in metres. On a 420 × 297 sheet with
    // margins of 10, the free area runs from 87 to 287 in height above the title block, so the
    // middle is (0.210, 0.187).
    const API_Coord tinta = parametri.are_pozitie
                                ? API_Coord{parametri.pozitie.x * 0.001, parametri.pozitie.y * 0.001}
                                : API_Coord{(W - R + L) / 2.0 * 0.001, (H - T + B + kCartus) / 2.0 * 0.001};

    CutieDecupaj cutie;
    bool decupeaza = false;
    if (!parametri.decupaj.empty()) {
        decupeaza = CalculeazaDecupajul(parametri.decupaj == "cladire" ? "pereti" : parametri.decupaj, cutie);
        // A model without roofs or terrain is cropped to its walls instead; "cladire" has already
        // tried the walls and is not tried twice.
        if (!decupeaza && parametri.decupaj != "cladire") decupeaza = CalculeazaDecupajul("pereti", cutie);
    } else if (parametri.colturi.size() == 2) {
        const API_Coord a = parametri.colturi[0], b = parametri.colturi[1];
        // The corners may come in any order: (10, 5) and (0, 0) give 0, 0, 10, 5. A box of 0.1 m
        // or less on either side is not used for cropping.
        cutie = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        decupeaza = cutie.x2 - cutie.x1 > 0.1 && cutie.y2 - cutie.y1 > 0.1;
    }

    const GS::UniString nume_pas(kPasulDesenului);
    // The ratio resizes the view from its own scale to the one asked for: a 1:50 view placed at
    // 1:100 gets 50 / 100 = 0.5.
    Asezare asezare{plansa, tinta, scara_vederii / parametri.scara, parametri.vedere, {}, {}};
    const GSErrCode cod_asezare = RuleazaPasAnulabil(nume_pas, AseazaDesenul, &asezare);
    if (!asezare.a_rulat) return NuARulat(cod_asezare);
    if (!asezare.eroare.empty()) return asezare.eroare;
    // A step the host took back leaves no drawing: only a GUID the host still gives goes into `noi`.
    if (API_Element citit; asezare.facut.IsNull() || !CitesteDesenulPus(asezare.facut, citit))
        return NuARulat(cod_asezare != NoError ? cod_asezare : api::kEroareGenerala);
    schimbare.noi.push_back(asezare.facut);
    // The drawing lies on the layout, and so does the copy that may replace it: its layer and status go there.
    schimbare.baza_noi = plansa;

    if (API_Element pus; decupeaza && CitesteDesenulPus(NoulDesen(schimbare), pus)) {
        const double k = 1.0 / parametri.scara;
        // Puts the box's middle on the target: at 1:100, a box of 10 × 8 m from the origin and the
        // target (0.210, 0.187) give `o` = (0.160, 0.147), and the model point (5, 4) lands on the
        // target.
        const API_Coord o{tinta.x - (cutie.x1 + cutie.x2) / 2.0 * k, tinta.y - (cutie.y1 + cutie.y2) / 2.0 * k};
        Decupare decupare{plansa, o, cutie, k, pus, {}};
        const GSErrCode cod = RuleazaPasAnulabil(nume_pas, DecupeazaDesenul, &decupare);
        if (!decupare.a_rulat) decupare.eroare = ExplicaRefuzul(cod);
        if (!decupare.eroare.empty()) {
            legatura::ScrieInJurnal("desen: decupajul refuzat (" + decupare.eroare + ")");
            // A refused crop does not fail the operation, because the placed drawing remains and
            // is usable whole.
            schimbare.atentie = "decupajul n-a putut fi pus (" + decupare.eroare + "): desenul e întreg";
        }
    } else if (API_Element asezat; !parametri.are_pozitie && !decupeaza && CitesteDesenulPus(NoulDesen(schimbare), asezat)) {
        const API_Box& b = asezat.drawing.bounds;
        const API_Coord d{tinta.x - (b.xMin + b.xMax) / 2.0, tinta.y - (b.yMin + b.yMax) / 2.0};
        // Offsets up to 2 mm are left alone. Bounds from 0.10 to 0.30 have their middle at 0.20,
        // so a target of 0.21 asks for a 10 mm move.
        if (std::abs(d.x) > 0.002 || std::abs(d.y) > 0.002) {
            Mutare mutare{plansa, parametri.vedere, asezat, d, {}};
            const GSErrCode cod_mutare = RuleazaPasAnulabil(nume_pas, MutaDesenul, &mutare);
            // The copy replaces the drawing only when the host still gives it; else the old one stays, off centre,
            // and the reply says so.
            if (API_Element copie; mutare.nou.IsNull() || !CitesteDesenulPus(mutare.nou, copie)) {
                const GSErrCode cod = cod_mutare != NoError ? cod_mutare : api::kEroareGenerala;
                schimbare.atentie = "desenul n-a putut fi mutat în mijlocul locului liber (cod " + std::to_string(cod) + ")";
            } else {
                // Replaces the entry instead of adding one, since the old GUID belongs to the
                // deleted drawing and the size check below reads the last one.
                schimbare.noi.back() = mutare.nou;
                char rand[128];
                std::snprintf(rand, sizeof rand, "desen: mutat cu (%.1f, %.1f) mm ca mijlocul sa cada in pozitie",
                              d.x * 1000.0, d.y * 1000.0);
                legatura::ScrieInJurnal(rand);
            }
        }
    }

    if (API_Element final; CitesteDesenulPus(NoulDesen(schimbare), final)) {
        const API_Box& b = final.drawing.bounds;
        const double w = (b.xMax - b.xMin) * 1000.0, h = (b.yMax - b.yMin) * 1000.0;
        const double U = W - L - R, V = H - T - B - kCartus;
        // Compares size only, not place, with half a millimetre of tolerance: margins of 10 on a
        // 420 × 297 sheet leave 400 × 200 above the title block, so a width of 400.4 passes and
        // 401 is reported.
        if (w > U + 0.5 || h > V + 0.5)
            schimbare.atentie += std::string(schimbare.atentie.empty() ? "" : "; ") + "desenul are " + Intreg(w) + " × " + Intreg(h) + " mm la 1:" +
                                std::to_string(parametri.scara) + " și nu încape în " + Intreg(U) + " × " + Intreg(V) +
                                " mm deasupra cartușului: altă scară sau un format mai mare";
    }
    return {};
}

}  // namespace modelare
