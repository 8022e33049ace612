// The host's PDF and PNG pictures, drawn with cairo.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "Simulata/Documentatie/DesenPePlansa.hpp"
#include "Simulata/Documentatie/HartaProiectului.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Vederi/ElementeInSectiune.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"
#include "Simulata/Elemente/Tipuri/Pictor3D.hpp"
#include "Simulata/Elemente/Tipuri/PictorPlan.hpp"
#include "Simulata/Ferestre/Desenare.hpp"

namespace simulata {

namespace {

constexpr double kPunctePeMm = 72.0 / 25.4;

// The letters: DejaVu Sans read straight with FreeType, not looked up through fontconfig, whose caches live
// for the whole process. One face per picture, released with it.
constexpr const char* kFontul = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Litere {
public:
    Litere() {
        if (FT_Init_FreeType(&biblioteca_) != 0) return;
        if (FT_New_Face(biblioteca_, kFontul, 0, &fata_) != 0) {
            fata_ = nullptr;
            return;
        }
        font_ = cairo_ft_font_face_create_for_ft_face(fata_, 0);
    }
    ~Litere() {
        // cairo may keep the font in its caches past this picture: the face goes with cairo's last reference.
        if (font_ != nullptr) {
            static const cairo_user_data_key_t kCheie{};
            FT_Library biblioteca = biblioteca_;
            FT_Face fata = fata_;
            auto* de_eliberat = new std::pair<FT_Library, FT_Face>(biblioteca, fata);
            if (cairo_font_face_set_user_data(font_, &kCheie, de_eliberat, [](void* date) {
                    auto* pereche = static_cast<std::pair<FT_Library, FT_Face>*>(date);
                    FT_Done_Face(pereche->second);
                    FT_Done_FreeType(pereche->first);
                    delete pereche;
                }) != CAIRO_STATUS_SUCCESS) {
                delete de_eliberat;
                FT_Done_Face(fata);
                FT_Done_FreeType(biblioteca);
            }
            cairo_font_face_destroy(font_);
        } else {
            if (fata_ != nullptr) FT_Done_Face(fata_);
            if (biblioteca_ != nullptr) FT_Done_FreeType(biblioteca_);
        }
    }
    Litere(const Litere&) = delete;
    Litere& operator=(const Litere&) = delete;
    void Pune(cairo_t* cr) const {
        if (font_ != nullptr) cairo_set_font_face(cr, font_);
    }

private:
    FT_Library biblioteca_ = nullptr;
    FT_Face fata_ = nullptr;
    cairo_font_face_t* font_ = nullptr;
};

struct Cutie {
    double x0 = std::numeric_limits<double>::max(), y0 = std::numeric_limits<double>::max();
    double x1 = -std::numeric_limits<double>::max(), y1 = -std::numeric_limits<double>::max();
    void Adauga(const Punct& p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Goala() const { return x1 < x0; }
    // Grown on each side by a twentieth of its larger side and half a metre: nothing drawn touches the frame.
    void AdaugaMargine() {
        const double margine = std::max(x1 - x0, y1 - y0) * 0.05 + 0.5;
        x0 -= margine, y0 -= margine, x1 += margine, y1 += margine;
    }
};

// The plan's extent of what a story shows: every element's outline and the points its kind adds.
Cutie CutiaEtajului(const Model& model, short etaj, IdBaza baza) {
    Cutie cutie;
    std::vector<Punct> puncte;
    for (const Element& e : model.elemente) {
        if (e.baza != baza || (baza == IdBaza::Plan && e.etaj != etaj)) continue;
        for (const Punct& p : e.contur) cutie.Adauga(p);
        puncte.clear();
        Descriptorul(e.tip).puncte_in_plan(e, puncte);
        for (const Punct& p : puncte) cutie.Adauga(p);
    }
    return cutie;
}

void PuneCuloarea(cairo_t* cr, Culoare c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// What colours a picture gives the elements beside their own: a model window's picture shows the highlight as
// the window does, and the selection's highlight where it is asked to keep it; the drawings placed on a layout
// show neither.
enum class Colorare { Proprie, Evidentiere, EvidentiereSiSelectie };

// The colour the host paints the selected elements with, where a picture keeps the selection's highlight.
constexpr Culoare kCuloareaSelectiei{0.2, 0.4, 1.0};

// The colour an element shows apart from its own: the selection's over the highlight's.
std::optional<Culoare> Evidentiat(const Vedere& vedere, const Element& e, Colorare colorare) {
    if (colorare == Colorare::Proprie) return std::nullopt;
    if (colorare == Colorare::EvidentiereSiSelectie &&
        std::any_of(vedere.selectate.begin(), vedere.selectate.end(),
                    [&](const API_Neig& n) { return n.guid == e.guid; }))
        return kCuloareaSelectiei;
    const API_RGBAColor* c = vedere.evidentiere.GetPtr(e.guid);
    if (c == nullptr) return std::nullopt;
    return Culoare{c->f_red, c->f_green, c->f_blue};
}

void TextCentrat(cairo_t* cr, const std::string& text, double x, double y, double marime) {
    cairo_set_font_size(cr, marime);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_move_to(cr, x - ext.width / 2.0 - ext.x_bearing, y);
    cairo_show_text(cr, text.c_str());
    // The text leaves the pen at its end: what is drawn next starts a path of its own, not a line from here.
    cairo_new_path(cr);
}

// Draws into a rectangle of the page (points), the plan's metres mapped into it, y upwards; its lines as wide
// as the scale makes them, 0.3 points at least.
class PictorCairo final : public PictorPlan {
public:
    PictorCairo(cairo_t* cr, const Cutie& model, double x, double y, double latime, double inaltime) : cr_(cr) {
        const double mx = std::max(model.x1 - model.x0, 1e-3), my = std::max(model.y1 - model.y0, 1e-3);
        scara_ = std::min(latime / mx, inaltime / my);
        ox_ = x + (latime - mx * scara_) / 2.0 - model.x0 * scara_;
        oy_ = y + inaltime - (inaltime - my * scara_) / 2.0 + model.y0 * scara_;
        linie_ = std::max(0.3, scara_ * 0.01);
    }

    double Scara() const override { return scara_; }

    void Imagine(const std::vector<std::uint8_t>& rgb, int latime_px, int inaltime_px, const Punct& colt,
                 double latime, double inaltime, double rotire) override {
        cairo_surface_t* imagine = cairo_image_surface_create(CAIRO_FORMAT_RGB24, latime_px, inaltime_px);
        if (cairo_surface_status(imagine) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(imagine);
            return;
        }
        cairo_surface_flush(imagine);
        unsigned char* date = cairo_image_surface_get_data(imagine);
        const int pas = cairo_image_surface_get_stride(imagine);
        for (int y = 0; y < inaltime_px; ++y)
            for (int x = 0; x < latime_px; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(latime_px) + static_cast<std::size_t>(x)) * 3;
                const std::uint32_t pixel = (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
                std::memcpy(date + static_cast<std::ptrdiff_t>(y) * pas + x * 4, &pixel, 4);
            }
        cairo_surface_mark_dirty(imagine);
        // The box's corner on the page, the plan's turn (counter-clockwise, y up) against the page's y down, then
        // the pixels' top row at the box's top.
        cairo_save(cr_);
        cairo_translate(cr_, X(colt.x), Y(colt.y));
        cairo_rotate(cr_, -rotire);
        cairo_translate(cr_, 0.0, -inaltime * scara_);
        cairo_scale(cr_, latime * scara_ / latime_px, inaltime * scara_ / inaltime_px);
        cairo_set_source_surface(cr_, imagine, 0.0, 0.0);
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(imagine);
    }

    // The holes are cut out by the even-odd rule, whichever way each of them runs.
    void Poligon(const std::vector<Punct>& puncte, const std::vector<std::vector<Punct>>& goluri,
                 std::optional<Culoare> umplere, std::optional<Culoare> margine, bool intrerupta) override {
        cairo_new_path(cr_);
        Drum(puncte, true);
        for (const std::vector<Punct>& gol : goluri) Drum(gol, true);
        if (umplere) {
            PuneCuloarea(cr_, *umplere);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            if (margine)
                cairo_fill_preserve(cr_);
            else
                cairo_fill(cr_);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        }
        if (!margine) {
            cairo_new_path(cr_);
            return;
        }
        Creion(*margine);
        if (intrerupta) {
            const double liniuta[] = {4.0, 3.0};
            cairo_set_dash(cr_, liniuta, 2, 0);
        }
        cairo_stroke(cr_);
        if (intrerupta) cairo_set_dash(cr_, nullptr, 0, 0);
    }

    void Linie(const Punct& a, const Punct& b, Culoare culoare) override {
        Creion(culoare);
        cairo_move_to(cr_, X(a.x), Y(a.y));
        cairo_line_to(cr_, X(b.x), Y(b.y));
        cairo_stroke(cr_);
    }

    void LiniaFranta(const std::vector<Punct>& puncte, Culoare culoare) override {
        Creion(culoare);
        cairo_new_path(cr_);
        Drum(puncte, false);
        cairo_stroke(cr_);
    }

    // The picture's y runs down: the plan's clockwise is its counter-clockwise.
    void ArcOrar(const Punct& centru, double raza, double de_la, double pana_la, Culoare culoare) override {
        Creion(culoare);
        cairo_new_sub_path(cr_);  // else cairo joins the pen's last point to the arc's start
        cairo_arc(cr_, X(centru.x), Y(centru.y), raza * scara_, 0.0 - de_la, 0.0 - pana_la);
        cairo_stroke(cr_);
    }

    void Cerc(const Punct& centru, double raza, Culoare culoare) override {
        Creion(culoare);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, X(centru.x), Y(centru.y), raza * scara_, 0, 2 * M_PI);
        cairo_stroke(cr_);
    }

    void Patrat(const Punct& centru, double latura, Culoare culoare) override {
        Creion(culoare);
        cairo_rectangle(cr_, X(centru.x) - latura / 2.0 * scara_, Y(centru.y) - latura / 2.0 * scara_, latura * scara_,
                        latura * scara_);
        cairo_fill(cr_);
    }

    // The ticks 3 points each way, the text 8 points high, 3 points above the line.
    void LinieCotata(const Punct& a, const Punct& b, const std::string& text, Culoare culoare) override {
        Creion(culoare);
        const double x0 = X(a.x), y0 = Y(a.y);
        const double x1 = X(b.x), y1 = Y(b.y);
        cairo_move_to(cr_, x0, y0);
        cairo_line_to(cr_, x1, y1);
        for (const auto& [x, y] : {std::pair(x0, y0), std::pair(x1, y1)}) {
            cairo_move_to(cr_, x - 3, y + 3);
            cairo_line_to(cr_, x + 3, y - 3);
        }
        cairo_stroke(cr_);
        TextCentrat(cr_, text, (x0 + x1) / 2, (y0 + y1) / 2 - 3, 8.0);
    }

    void Text(const std::string& text, const Punct& punct, double marime, Culoare culoare, double coborat) override {
        PuneCuloarea(cr_, culoare);
        TextCentrat(cr_, text, X(punct.x), Y(punct.y) + coborat, marime);
    }

private:
    double X(double x) const { return ox_ + x * scara_; }
    double Y(double y) const { return oy_ - y * scara_; }

    void Drum(const std::vector<Punct>& puncte, bool inchis) const {
        if (puncte.empty()) return;
        cairo_move_to(cr_, X(puncte[0].x), Y(puncte[0].y));
        for (std::size_t i = 1; i < puncte.size(); ++i) cairo_line_to(cr_, X(puncte[i].x), Y(puncte[i].y));
        if (inchis) cairo_close_path(cr_);
    }

    void Creion(Culoare culoare) const {
        cairo_set_line_width(cr_, linie_);
        PuneCuloarea(cr_, culoare);
    }

    cairo_t* cr_;
    double scara_ = 1.0, ox_ = 0.0, oy_ = 0.0, linie_ = 0.3;
};

// The elements of one database (for the floor plan: one story) drawn in plan, pass by pass, each as its kind
// shows it.
void DeseneazaElementele(cairo_t* cr, PictorCairo& pictor, const Model& model, const Vedere& vedere, IdBaza baza,
                         short etaj, Colorare colorare) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    const auto arata = [&](const Element& e) { return e.baza == baza && (baza != IdBaza::Plan || e.etaj == etaj); };
    // Pictures first, under everything, in their drawing order.
    std::vector<const Element*> imagini;
    for (const Element& e : model.elemente)
        if (e.tip == TipElement::Imagine && arata(e)) imagini.push_back(&e);
    std::stable_sort(imagini.begin(), imagini.end(), [](const Element* a, const Element* b) {
        return a->tipizate.Comune().ordine_citit() < b->tipizate.Comune().ordine_citit();
    });
    for (const Element* e : imagini)
        Descriptorul(e->tip).deseneaza_in_plan({model, StratPlan::Imagini, Evidentiat(vedere, *e, colorare), pictor}, *e);
    for (const StratPlan strat : {StratPlan::Placi, StratPlan::Zone, StratPlan::Acoperisuri, StratPlan::Pereti,
                                  StratPlan::Deschideri, StratPlan::Desen, StratPlan::Texte})
        for (const Element& e : model.elemente)
            if (arata(e)) Descriptorul(e.tip).deseneaza_in_plan({model, strat, Evidentiat(vedere, e, colorare), pictor}, e);
}

void Titlu(cairo_t* cr, const std::string& text, double x, double y, double marime) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, marime);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void DeseneazaPlanul(cairo_t* cr, const Model& model, const Vedere& vedere, short etaj, IdBaza baza,
                     const std::optional<API_Box>& zoom, double x, double y, double latime, double inaltime,
                     Colorare colorare) {
    Cutie cutie;
    if (zoom) {
        cutie.Adauga({zoom->xMin, zoom->yMin});
        cutie.Adauga({zoom->xMax, zoom->yMax});
    } else {
        cutie = CutiaEtajului(model, etaj, baza);
        if (cutie.Goala()) cutie = Cutie{0, 0, 10, 10};
        cutie.AdaugaMargine();
    }
    cairo_save(cr);
    cairo_rectangle(cr, x, y, latime, inaltime);
    cairo_clip(cr);
    PictorCairo pictor(cr, cutie, x, y, latime, inaltime);
    DeseneazaElementele(cr, pictor, model, vedere, baza, etaj, colorare);
    cairo_restore(cr);
}

// A section's or elevation's drawing: what its line sees, each element as its box on the view's plane (along the
// line, then up), the ones the line cuts filled; the view's own elements (level marks, dimensions) over them, in
// the same frame. False for a database that is no such view.
bool DeseneazaVederea(cairo_t* cr, const Model& model, const Vedere& vedere, const BazaDocumentatie& baza, double x,
                      double y, double latime, double inaltime, Colorare colorare) {
    const Element* marcaj = MarcajulBazei(model, baza.guid);
    if (marcaj == nullptr) return false;
    const std::vector<ElementInSectiune> vazute = ElementeleVazute(model, *marcaj);
    const IdBaza id = static_cast<IdBaza>(baza.numar);
    Cutie cutie = CutiaEtajului(model, 0, id);
    for (const ElementInSectiune& v : vazute) {
        cutie.Adauga({v.cutie.xMin, v.cutie.yMin});
        cutie.Adauga({v.cutie.xMax, v.cutie.yMax});
    }
    if (cutie.Goala()) return false;
    cutie.AdaugaMargine();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, latime, inaltime);
    cairo_clip(cr);
    PictorCairo pictor(cr, cutie, x, y, latime, inaltime);
    for (const ElementInSectiune& v : vazute) {
        const API_Box3D& c = v.cutie;  // along the line, up, and the depth from the line in z
        const bool taiat = c.zMin <= 0.0 && c.zMax >= 0.0;
        pictor.Poligon({{c.xMin, c.yMin}, {c.xMax, c.yMin}, {c.xMax, c.yMax}, {c.xMin, c.yMax}}, {},
                       taiat ? std::optional<Culoare>(Culoare{0.75, 0.75, 0.75}) : std::nullopt, Culoare{0, 0, 0}, false);
    }
    DeseneazaElementele(cr, pictor, model, vedere, id, 0, colorare);
    cairo_restore(cr);
    return true;
}

// A window's drawing: a section's or elevation's as its view sees the model, any other as the plan of its database.
void DeseneazaBaza(cairo_t* cr, const Model& model, const Vedere& vedere, IdBaza baza, double x, double y,
                   double latime, double inaltime, Colorare colorare) {
    const BazaDocumentatie* vazuta = baza == IdBaza::Plan ? nullptr : CautaBazaDupaNumar(model.documentatie, static_cast<int>(baza));
    if (vazuta != nullptr && !vedere.documentare.zoom && DeseneazaVederea(cr, model, vedere, *vazuta, x, y, latime, inaltime, colorare))
        return;
    DeseneazaPlanul(cr, model, vedere, model.etaj_curent, baza, vedere.documentare.zoom, x, y, latime, inaltime, colorare);
}

std::string NumeleEtajului(const Model& model, short etaj) {
    const Etaj* gasit = CautaEtajul(model, etaj);
    return gasit != nullptr && !gasit->nume.IsEmpty() ? gasit->nume.InUtf8() : "etaj " + std::to_string(etaj);
}

// A layout: the sheet's frame, its drawings, and the title block.
void DeseneazaPlansa(cairo_t* cr, const Model& model, const Vedere& vedere, const BazaDocumentatie& plansa,
                     double latime, double inaltime) {
    const double m = 10.0 * kPunctePeMm;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, m, m, latime - 2 * m, inaltime - 2 * m);
    cairo_stroke(cr);
    for (const Element& e : model.elemente) {
        if (e.tip != TipElement::Desen || static_cast<int>(e.baza) != plansa.numar) continue;
        const DesenPePlansa desen = CitesteDesenul(e);
        const double w = (desen.latime_mm > 0 ? desen.latime_mm : 150.0) * kPunctePeMm;
        const double h = (desen.inaltime_mm > 0 ? desen.inaltime_mm : 100.0) * kPunctePeMm;
        const double x = (desen.x_mm > 0 ? desen.x_mm : 20.0) * kPunctePeMm;
        const double y = inaltime - (desen.y_mm > 0 ? desen.y_mm : 20.0) * kPunctePeMm - h;
        // A drawing of a story view shows that story's plan; of another database, that database's elements.
        std::optional<API_NavigatorItem> sursa;
        if (!desen.vedere.IsNull()) {
            for (const auto& item : ItemiiHartiiProiectului(model))
                if (item.guid == desen.vedere) sursa = item;
            if (const ItemViewMap* v = CautaInViewMap(model.documentatie.view_map, desen.vedere))
                sursa = ItemDinViewMap(model, *v);
        }
        if (desen.fel == 1 && sursa && !desen.stearsa) {
            if (sursa->itemType == API_StoryNavItem) {
                DeseneazaPlanul(cr, model, vedere, sursa->floorNum, IdBaza::Plan, std::nullopt, x, y, w, h,
                                Colorare::Proprie);
            } else if (const BazaDocumentatie* b = CautaBaza(model.documentatie, sursa->db.databaseUnId);
                       b != nullptr && !DeseneazaVederea(cr, model, vedere, *b, x, y, w, h, Colorare::Proprie)) {
                DeseneazaPlanul(cr, model, vedere, 0, static_cast<IdBaza>(b->numar), std::nullopt, x, y, w, h,
                                Colorare::Proprie);
            }
        } else {
            cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + w, y + h);
            cairo_move_to(cr, x + w, y);
            cairo_line_to(cr, x, y + h);
            cairo_stroke(cr);
        }
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_rectangle(cr, x, y, w, h);
        cairo_stroke(cr);
        const double r = desen.scara > 0 ? desen.scara : 1.0;
        const double rm = r * desen.marire;
        Titlu(cr, desen.numar + " " + desen.nume + (rm > 1e-9 ? "  1:" + std::to_string(std::lround(1.0 / rm)) : ""),
              x, y + h + 12, 9);
    }
    // The title block, bottom right.
    const double cw = 180 * kPunctePeMm, ch = 40 * kPunctePeMm;
    const double cx = latime - m - cw, cy = inaltime - m - ch;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, cx, cy, cw, ch);
    cairo_stroke(cr);
    Titlu(cr, model.proiect.nume.InUtf8().empty() ? "Proiect" : model.proiect.nume.InUtf8(), cx + 8, cy + 18, 11);
    Titlu(cr, plansa.ref.InUtf8() + " " + plansa.nume.InUtf8(), cx + 8, cy + 40, 14);
    const BazaDocumentatie* master = CautaBaza(model.documentatie, plansa.master);
    if (master != nullptr) Titlu(cr, "master: " + master->nume.InUtf8(), cx + 8, cy + 60, 8);
}

struct Pagina {
    double latime, inaltime;
};

Pagina PaginaPdf(const Model& model, const FereastraDeschisa& fereastra, const API_SavePars_Pdf& optiuni) {
    if (fereastra.tip == APIWind_LayoutID || fereastra.tip == APIWind_MasterLayoutID) {
        const BazaDocumentatie* b = CautaBazaDupaNumar(model.documentatie, static_cast<int>(fereastra.baza));
        if (b != nullptr && b->latime_mm > 0) return {b->latime_mm * kPunctePeMm, b->inaltime_mm * kPunctePeMm};
    }
    if (optiuni.paperWidth > 0 && optiuni.paperHeight > 0) return {optiuni.paperWidth, optiuni.paperHeight};
    return {420 * kPunctePeMm, 297 * kPunctePeMm};  // A3 across
}

// Projects the faces from the 3D window's camera onto a picture of that size, then draws them, the farthest
// first.
class Proiectie3D final : public Pictor3D {
public:
    Proiectie3D(const API_3DProjectionInfo& cam, double latime, double inaltime)
        : cam_(cam), latime_(latime), inaltime_(inaltime) {
        fx_ = cam.targetX - cam.cameraX, fy_ = cam.targetY - cam.cameraY, fz_ = cam.targetZ - cam.cameraZ;
        double lf = std::sqrt(fx_ * fx_ + fy_ * fy_ + fz_ * fz_);
        if (lf < 1e-9) fx_ = 1, fy_ = 0, fz_ = 0, lf = 1;
        fx_ /= lf, fy_ /= lf, fz_ /= lf;
        rx_ = fy_, ry_ = -fx_, rz_ = 0;  // right: forward x up
        double lr = std::hypot(rx_, ry_);
        if (lr < 1e-9) rx_ = 1, ry_ = 0, lr = 1;
        rx_ /= lr, ry_ /= lr;
        ux_ = ry_ * fz_ - rz_ * fy_, uy_ = rz_ * fx_ - rx_ * fz_, uz_ = rx_ * fy_ - ry_ * fx_;
        focal_ = (latime / 2) / std::tan((std::clamp(cam.viewCone, 10.0, 120.0) * M_PI / 180.0) / 2);
    }

    void Fata(const std::vector<std::array<double, 3>>& colturi, Culoare culoare) override {
        if (colturi.empty()) return;
        FataProiectata fata{{}, 0, culoare};
        for (const auto& c : colturi) {
            const double vx = c[0] - cam_.cameraX, vy = c[1] - cam_.cameraY, vz = c[2] - cam_.cameraZ;
            const double z = vx * fx_ + vy * fy_ + vz * fz_;
            if (z < 0.1) return;  // behind the camera
            fata.puncte.push_back({latime_ / 2 + focal_ * (vx * rx_ + vy * ry_ + vz * rz_) / z,
                                   inaltime_ / 2 - focal_ * (vx * ux_ + vy * uy_ + vz * uz_) / z});
            fata.adancime += z;
        }
        fata.adancime /= static_cast<double>(colturi.size());
        fete_.push_back(std::move(fata));
    }

    void Deseneaza(cairo_t* cr) {
        Incadreaza();
        std::sort(fete_.begin(), fete_.end(),
                  [](const FataProiectata& a, const FataProiectata& b) { return a.adancime > b.adancime; });
        cairo_set_line_width(cr, 0.7);
        for (const FataProiectata& f : fete_) {
            cairo_move_to(cr, f.puncte[0][0], f.puncte[0][1]);
            for (std::size_t i = 1; i < f.puncte.size(); ++i) cairo_line_to(cr, f.puncte[i][0], f.puncte[i][1]);
            cairo_close_path(cr);
            PuneCuloarea(cr, f.culoare);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_stroke(cr);
        }
    }

private:
    // What the camera sees beyond the picture's margin (a twentieth of its smaller side) is brought into it: the
    // faces shrunk by as little as it takes and centred. A model that fits stays as the camera shows it.
    void Incadreaza() {
        double x0 = latime_, y0 = inaltime_, x1 = 0.0, y1 = 0.0;
        for (const FataProiectata& f : fete_)
            for (const auto& p : f.puncte)
                x0 = std::min(x0, p[0]), y0 = std::min(y0, p[1]), x1 = std::max(x1, p[0]), y1 = std::max(y1, p[1]);
        const double margine = std::min(latime_, inaltime_) / 20.0;
        if (fete_.empty() ||
            (x0 >= margine && y0 >= margine && x1 <= latime_ - margine && y1 <= inaltime_ - margine))
            return;
        const double scara = std::min({1.0, (latime_ - 2 * margine) / std::max(x1 - x0, 1e-9),
                                       (inaltime_ - 2 * margine) / std::max(y1 - y0, 1e-9)});
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        for (FataProiectata& f : fete_)
            for (auto& p : f.puncte)
                p = {latime_ / 2 + (p[0] - cx) * scara, inaltime_ / 2 + (p[1] - cy) * scara};
    }

    struct FataProiectata {
        std::vector<std::array<double, 2>> puncte;
        double adancime;
        Culoare culoare;
    };

    const API_3DProjectionInfo& cam_;
    double latime_, inaltime_;
    double fx_, fy_, fz_, rx_, ry_, rz_, ux_, uy_, uz_, focal_;
    std::vector<FataProiectata> fete_;
};

// The 3D window from its camera: the floor plan's elements as their kinds show them.
void Deseneaza3D(cairo_t* cr, const Model& model, const Vedere& vedere, double latime, double inaltime,
                 Colorare colorare) {
    Proiectie3D proiectie(vedere.documentare.camera, latime, inaltime);
    for (const Element& e : model.elemente) {
        if (e.baza != IdBaza::Plan) continue;
        const Etaj* etaj = CautaEtajul(model, e.etaj);
        const double nivel = etaj != nullptr ? etaj->nivel : 0.0;
        Descriptorul(e.tip).deseneaza_in_3d({nivel, Evidentiat(vedere, e, colorare), proiectie}, e);
    }
    proiectie.Deseneaza(cr);
}

// What the window in front shows, drawn on a page of that size.
void DeseneazaFereastra(cairo_t* cr, const Model& model, const Vedere& vedere, double latime, double inaltime,
                        double margine) {
    const FereastraDeschisa& fereastra = vedere.InFata();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const BazaDocumentatie* baza = CautaBazaDupaNumar(model.documentatie, static_cast<int>(fereastra.baza));
    if ((fereastra.tip == APIWind_LayoutID || fereastra.tip == APIWind_MasterLayoutID) && baza != nullptr) {
        DeseneazaPlansa(cr, model, vedere, *baza, latime, inaltime);
        return;
    }
    if (fereastra.tip == APIWind_3DModelID) {
        Deseneaza3D(cr, model, vedere, latime, inaltime, Colorare::Evidentiere);
        return;
    }
    const bool plan = fereastra.tip == APIWind_FloorPlanID;
    const std::string titlu = plan ? "Plan " + NumeleEtajului(model, model.etaj_curent)
                                   : (baza != nullptr ? (baza->ref.InUtf8() + " " + baza->nume.InUtf8()) : "");
    DeseneazaBaza(cr, model, vedere, plan ? IdBaza::Plan : fereastra.baza, margine, margine + 24, latime - 2 * margine,
                  inaltime - 2 * margine - 24, Colorare::Evidentiere);
    Titlu(cr, titlu, margine, margine + 14, 14);
}

bool Scris(cairo_status_t stare) { return stare == CAIRO_STATUS_SUCCESS; }

// A picture cut to its drawing: the smallest rectangle that holds every pixel not of the white ground. A picture
// with nothing drawn stays whole. Takes the picture and gives the one to write.
cairo_surface_t* DecupeazaLaDesen(cairo_surface_t* imagine) {
    cairo_surface_flush(imagine);
    const int latime = cairo_image_surface_get_width(imagine), inaltime = cairo_image_surface_get_height(imagine);
    const int pas = cairo_image_surface_get_stride(imagine);
    const unsigned char* date = cairo_image_surface_get_data(imagine);
    int x0 = latime, y0 = inaltime, x1 = -1, y1 = -1;
    for (int y = 0; y < inaltime; ++y) {
        const auto* rand = reinterpret_cast<const std::uint32_t*>(date + static_cast<std::ptrdiff_t>(y) * pas);
        for (int x = 0; x < latime; ++x) {
            if ((rand[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return imagine;
    cairo_surface_t* decupata = cairo_image_surface_create(CAIRO_FORMAT_RGB24, x1 - x0 + 1, y1 - y0 + 1);
    cairo_t* cr = cairo_create(decupata);
    cairo_set_source_surface(cr, imagine, -x0, -y0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(imagine);
    return decupata;
}

}  // namespace

bool DeseneazaPdf(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Pdf& optiuni) {
    const Pagina pagina = PaginaPdf(model, vedere.InFata(), optiuni);
    cairo_surface_t* suprafata = cairo_pdf_surface_create(cale.string().c_str(), pagina.latime, pagina.inaltime);
    if (!Scris(cairo_surface_status(suprafata))) {
        cairo_surface_destroy(suprafata);
        return false;
    }
    cairo_pdf_surface_set_metadata(suprafata, CAIRO_PDF_METADATA_CREATOR, "kervo-gazda");
    cairo_t* cr = cairo_create(suprafata);
    const Litere litere;
    litere.Pune(cr);
    DeseneazaFereastra(cr, model, vedere, pagina.latime, pagina.inaltime, std::max<double>(optiuni.leftMargin, 20.0));
    cairo_show_page(cr);
    const bool bine = Scris(cairo_status(cr));
    cairo_destroy(cr);
    cairo_surface_finish(suprafata);
    const bool terminat = Scris(cairo_surface_status(suprafata));
    cairo_surface_destroy(suprafata);
    return bine && terminat;
}

bool DeseneazaPng(const std::filesystem::path& cale, const Model& model, const Vedere& vedere,
                  const API_SavePars_Picture& optiuni) {
    // The window's picture, in true colour (the one depth the save accepts): red, green and blue, no alpha.
    constexpr int kLatime = 1200, kInaltime = 800;
    cairo_surface_t* suprafata = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLatime, kInaltime);
    cairo_t* cr = cairo_create(suprafata);
    const Litere litere;
    litere.Pune(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // In true colour every colour is kept as it is, so dithering has nothing to mix.
    const Colorare colorare =
        optiuni.keepSelectionHighlight ? Colorare::EvidentiereSiSelectie : Colorare::Evidentiere;
    const FereastraDeschisa& fereastra = vedere.InFata();
    if (fereastra.tip == APIWind_3DModelID && !optiuni.view2D) {
        Deseneaza3D(cr, model, vedere, kLatime, kInaltime, colorare);
    } else {
        // The 3D window's 2D view is the floor plan it is built from.
        const bool plan = fereastra.tip == APIWind_FloorPlanID || fereastra.tip == APIWind_3DModelID;
        DeseneazaBaza(cr, model, vedere, plan ? IdBaza::Plan : fereastra.baza, 10, 10, kLatime - 20, kInaltime - 20,
                      colorare);
    }
    const bool bine = Scris(cairo_status(cr));
    cairo_destroy(cr);
    if (bine && optiuni.crop) suprafata = DecupeazaLaDesen(suprafata);
    const bool scris = bine && Scris(cairo_surface_write_to_png(suprafata, cale.string().c_str()));
    cairo_surface_destroy(suprafata);
    return scris;
}

}  // namespace simulata
