// The host's PDF and PNG pictures, drawn with cairo.
#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "Simulata/Ferestre/Desenare.hpp"
#include "Simulata/Documentatie/HartaProiectului.hpp"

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

struct Culoare {
    double r, g, b;
};

struct Cutie {
    double x0 = std::numeric_limits<double>::max(), y0 = std::numeric_limits<double>::max();
    double x1 = -std::numeric_limits<double>::max(), y1 = -std::numeric_limits<double>::max();
    void Adauga(const Punct& p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Goala() const { return x1 < x0; }
};

// A wall's direction and its normal, unit length.
struct Axa {
    Punct d, n;
    double lungime = 0.0;
};

Axa AxaPeretelui(const Element& perete) {
    Axa axa;
    const double dx = perete.capat.x - perete.inceput.x, dy = perete.capat.y - perete.inceput.y;
    axa.lungime = std::hypot(dx, dy);
    if (axa.lungime <= 0.0) return axa;
    axa.d = {dx / axa.lungime, dy / axa.lungime};
    axa.n = {-axa.d.y, axa.d.x};
    return axa;
}

std::vector<Punct> DreptunghiPePerete(const Element& perete, double de_la, double pana_la, double grosime) {
    const Axa a = AxaPeretelui(perete);
    const Punct p0{perete.inceput.x + a.d.x * de_la, perete.inceput.y + a.d.y * de_la};
    const Punct p1{perete.inceput.x + a.d.x * pana_la, perete.inceput.y + a.d.y * pana_la};
    const double g = grosime / 2.0;
    return {{p0.x + a.n.x * g, p0.y + a.n.y * g},
            {p1.x + a.n.x * g, p1.y + a.n.y * g},
            {p1.x - a.n.x * g, p1.y - a.n.y * g},
            {p0.x - a.n.x * g, p0.y - a.n.y * g}};
}

// The plan's extent of what a story shows.
Cutie CutiaEtajului(const Model& model, short etaj, IdBaza baza) {
    Cutie cutie;
    for (const Element& e : model.elemente) {
        if (e.baza != baza || (baza == IdBaza::Plan && e.etaj != etaj)) continue;
        for (const Punct& p : e.contur) cutie.Adauga(p);
        if (e.tip == TipElement::Perete || e.tip == TipElement::Linie || e.tip == TipElement::Grinda ||
            e.tip == TipElement::Cota) {
            cutie.Adauga(e.inceput);
            cutie.Adauga(e.capat);
        }
        if (e.tip == TipElement::Stalp || e.tip == TipElement::Obiect || e.tip == TipElement::Text) cutie.Adauga(e.pozitie);
    }
    return cutie;
}

// Draws into a rectangle of the page (points), the plan's metres mapped into it, y upwards.
class Plan {
public:
    Plan(cairo_t* cr, const Cutie& model, double x, double y, double latime, double inaltime) : cr_(cr) {
        const double mx = std::max(model.x1 - model.x0, 1e-3), my = std::max(model.y1 - model.y0, 1e-3);
        scara_ = std::min(latime / mx, inaltime / my);
        ox_ = x + (latime - mx * scara_) / 2.0 - model.x0 * scara_;
        oy_ = y + inaltime - (inaltime - my * scara_) / 2.0 + model.y0 * scara_;
    }
    double X(double x) const { return ox_ + x * scara_; }
    double Y(double y) const { return oy_ - y * scara_; }
    double Scara() const { return scara_; }
    void Poligon(const std::vector<Punct>& puncte) const {
        if (puncte.empty()) return;
        cairo_move_to(cr_, X(puncte[0].x), Y(puncte[0].y));
        for (std::size_t i = 1; i < puncte.size(); ++i) cairo_line_to(cr_, X(puncte[i].x), Y(puncte[i].y));
        cairo_close_path(cr_);
    }

private:
    cairo_t* cr_;
    double scara_ = 1.0, ox_ = 0.0, oy_ = 0.0;
};

void PuneCuloarea(cairo_t* cr, Culoare c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

std::optional<Culoare> Evidentiat(const Vedere& vedere, const Element& e, bool arata) {
    if (!arata) return std::nullopt;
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
}

Punct CentrulConturului(const std::vector<Punct>& contur) {
    Punct c;
    for (const Punct& p : contur) c.x += p.x, c.y += p.y;
    if (!contur.empty()) c.x /= static_cast<double>(contur.size()), c.y /= static_cast<double>(contur.size());
    return c;
}

// The elements of one database (for the floor plan: one story) drawn in plan.
void DeseneazaElementele(cairo_t* cr, const Plan& plan, const Model& model, const Vedere& vedere, IdBaza baza,
                         short etaj, bool cu_evidentiere) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    const auto din_baza = [&](const Element& e) { return e.baza == baza && (baza != IdBaza::Plan || e.etaj == etaj); };
    const double linie = std::max(0.3, plan.Scara() * 0.01);
    // Bottom to top: slabs, zones, roofs, walls, openings, the rest, then texts.
    for (const Element& e : model.elemente) {
        if (!din_baza(e) || e.tip != TipElement::Placa) continue;
        plan.Poligon(e.contur);
        PuneCuloarea(cr, Evidentiat(vedere, e, cu_evidentiere).value_or(Culoare{0.90, 0.90, 0.88}));
        cairo_fill_preserve(cr);
        PuneCuloarea(cr, {0.55, 0.55, 0.55});
        cairo_set_line_width(cr, linie);
        cairo_stroke(cr);
    }
    for (const Element& e : model.elemente) {
        if (!din_baza(e) || e.tip != TipElement::Zona) continue;
        plan.Poligon(e.contur);
        PuneCuloarea(cr, Evidentiat(vedere, e, cu_evidentiere).value_or(Culoare{0.85, 0.93, 1.0}));
        cairo_fill(cr);
    }
    for (const Element& e : model.elemente) {
        if (!din_baza(e) || e.tip != TipElement::Acoperis) continue;
        plan.Poligon(e.contur);
        PuneCuloarea(cr, Evidentiat(vedere, e, cu_evidentiere).value_or(Culoare{0.6, 0.3, 0.2}));
        const double liniuta[] = {4.0, 3.0};
        cairo_set_dash(cr, liniuta, 2, 0);
        cairo_set_line_width(cr, linie);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    for (const Element& e : model.elemente) {
        if (!din_baza(e) || e.tip != TipElement::Perete || AxaPeretelui(e).lungime <= 0.0) continue;
        plan.Poligon(DreptunghiPePerete(e, 0.0, AxaPeretelui(e).lungime, std::max(e.grosime, 0.05)));
        PuneCuloarea(cr, Evidentiat(vedere, e, cu_evidentiere).value_or(Culoare{0.25, 0.25, 0.25}));
        cairo_fill(cr);
    }
    for (const Element& e : model.elemente) {
        if (!din_baza(e) || (e.tip != TipElement::Usa && e.tip != TipElement::Fereastra)) continue;
        const Element* perete = model.elemente.Gaseste(e.proprietar);
        if (perete == nullptr || AxaPeretelui(*perete).lungime <= 0.0) continue;
        const double latime = std::max(e.latime, 0.3);
        const auto gol = DreptunghiPePerete(*perete, e.distanta - latime / 2, e.distanta + latime / 2,
                                            std::max(perete->grosime, 0.05) * 1.02);
        plan.Poligon(gol);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        PuneCuloarea(cr, Evidentiat(vedere, e, cu_evidentiere)
                             .value_or(e.tip == TipElement::Usa ? Culoare{0.6, 0.35, 0.1} : Culoare{0.1, 0.4, 0.8}));
        cairo_set_line_width(cr, linie);
        cairo_stroke(cr);
        if (e.tip == TipElement::Usa) {  // the leaf's swing
            const Punct ax{(gol[3].x + gol[0].x) / 2, (gol[3].y + gol[0].y) / 2};
            cairo_arc(cr, plan.X(ax.x), plan.Y(ax.y), latime * plan.Scara(), 0, M_PI / 2);
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, plan.X((gol[0].x + gol[3].x) / 2), plan.Y((gol[0].y + gol[3].y) / 2));
            cairo_line_to(cr, plan.X((gol[1].x + gol[2].x) / 2), plan.Y((gol[1].y + gol[2].y) / 2));
            cairo_stroke(cr);
        }
    }
    for (const Element& e : model.elemente) {
        if (!din_baza(e)) continue;
        const Culoare culoare = Evidentiat(vedere, e, cu_evidentiere).value_or(Culoare{0.2, 0.2, 0.2});
        cairo_set_line_width(cr, linie);
        PuneCuloarea(cr, culoare);
        switch (e.tip) {
            case TipElement::Stalp:
                cairo_rectangle(cr, plan.X(e.pozitie.x) - 0.15 * plan.Scara(), plan.Y(e.pozitie.y) - 0.15 * plan.Scara(),
                                0.3 * plan.Scara(), 0.3 * plan.Scara());
                cairo_fill(cr);
                break;
            case TipElement::Obiect:
            case TipElement::Lampa:
                cairo_arc(cr, plan.X(e.pozitie.x), plan.Y(e.pozitie.y), 0.3 * plan.Scara(), 0, 2 * M_PI);
                cairo_stroke(cr);
                break;
            case TipElement::Cota: {  // the measured line with its ticks and its length
                const double x0 = plan.X(e.inceput.x), y0 = plan.Y(e.inceput.y);
                const double x1 = plan.X(e.capat.x), y1 = plan.Y(e.capat.y);
                cairo_move_to(cr, x0, y0);
                cairo_line_to(cr, x1, y1);
                for (const auto& [x, y] : {std::pair(x0, y0), std::pair(x1, y1)}) {
                    cairo_move_to(cr, x - 3, y + 3);
                    cairo_line_to(cr, x + 3, y - 3);
                }
                cairo_stroke(cr);
                char text[32];
                std::snprintf(text, sizeof text, "%.2f", std::hypot(e.capat.x - e.inceput.x, e.capat.y - e.inceput.y));
                TextCentrat(cr, text, (x0 + x1) / 2, (y0 + y1) / 2 - 3, 8.0);
                break;
            }
            case TipElement::Linie:
            case TipElement::Grinda:
                cairo_move_to(cr, plan.X(e.inceput.x), plan.Y(e.inceput.y));
                cairo_line_to(cr, plan.X(e.capat.x), plan.Y(e.capat.y));
                cairo_stroke(cr);
                break;
            case TipElement::Polilinie:
            case TipElement::Scara:
            case TipElement::Hasura:
                plan.Poligon(e.contur);
                cairo_stroke(cr);
                break;
            default:
                break;
        }
    }
    for (const Element& e : model.elemente) {
        if (!din_baza(e)) continue;
        if (e.tip == TipElement::Zona) {
            const Punct c = CentrulConturului(e.contur);
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.3);
            const double marime = std::clamp(plan.Scara() * 0.35, 5.0, 24.0);
            TextCentrat(cr, e.nume.InUtf8(), plan.X(c.x), plan.Y(c.y), marime);
            if (!e.numar.IsEmpty()) TextCentrat(cr, e.numar.InUtf8(), plan.X(c.x), plan.Y(c.y) + marime * 1.2, marime * 0.8);
        } else if (e.tip == TipElement::Text) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            TextCentrat(cr, e.nume.InUtf8(), plan.X(e.pozitie.x), plan.Y(e.pozitie.y), 10.0);
        }
    }
}

void Titlu(cairo_t* cr, const std::string& text, double x, double y, double marime) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, marime);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void DeseneazaPlanul(cairo_t* cr, const Model& model, const Vedere& vedere, short etaj, IdBaza baza,
                     const std::optional<API_Box>& zoom, double x, double y, double latime, double inaltime,
                     bool cu_evidentiere) {
    Cutie cutie;
    if (zoom) {
        cutie.Adauga({zoom->xMin, zoom->yMin});
        cutie.Adauga({zoom->xMax, zoom->yMax});
    } else {
        cutie = CutiaEtajului(model, etaj, baza);
        if (cutie.Goala()) cutie = Cutie{0, 0, 10, 10};
        const double margine = std::max(cutie.x1 - cutie.x0, cutie.y1 - cutie.y0) * 0.05 + 0.5;
        cutie.x0 -= margine, cutie.y0 -= margine, cutie.x1 += margine, cutie.y1 += margine;
    }
    cairo_save(cr);
    cairo_rectangle(cr, x, y, latime, inaltime);
    cairo_clip(cr);
    const Plan plan(cr, cutie, x, y, latime, inaltime);
    DeseneazaElementele(cr, plan, model, vedere, baza, etaj, cu_evidentiere);
    cairo_restore(cr);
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
                DeseneazaPlanul(cr, model, vedere, sursa->floorNum, IdBaza::Plan, std::nullopt, x, y, w, h, false);
            } else if (const BazaDocumentatie* b = CautaBaza(model.documentatie, sursa->db.databaseUnId)) {
                DeseneazaPlanul(cr, model, vedere, 0, static_cast<IdBaza>(b->numar), std::nullopt, x, y, w, h, false);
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

// The 3D window from its camera: the walls, slabs and roofs as faces, the farthest first.
void Deseneaza3D(cairo_t* cr, const Model& model, const Vedere& vedere, double latime, double inaltime,
                 bool cu_evidentiere) {
    const API_3DProjectionInfo& cam = vedere.documentare.camera;
    double fx = cam.targetX - cam.cameraX, fy = cam.targetY - cam.cameraY, fz = cam.targetZ - cam.cameraZ;
    double lf = std::sqrt(fx * fx + fy * fy + fz * fz);
    if (lf < 1e-9) fx = 1, fy = 0, fz = 0, lf = 1;
    fx /= lf, fy /= lf, fz /= lf;
    double rx = fy, ry = -fx, rz = 0;  // right: forward x up
    double lr = std::hypot(rx, ry);
    if (lr < 1e-9) rx = 1, ry = 0, lr = 1;
    rx /= lr, ry /= lr;
    const double ux = ry * fz - rz * fy, uy = rz * fx - rx * fz, uz = rx * fy - ry * fx;
    const double focal = (latime / 2) / std::tan((std::clamp(cam.viewCone, 10.0, 120.0) * M_PI / 180.0) / 2);
    struct Fata {
        std::vector<std::array<double, 2>> puncte;
        double adancime;
        Culoare culoare;
    };
    std::vector<Fata> fete;
    auto adauga = [&](const std::vector<std::array<double, 3>>& colturi, Culoare culoare) {
        Fata fata{{}, 0, culoare};
        for (const auto& c : colturi) {
            const double vx = c[0] - cam.cameraX, vy = c[1] - cam.cameraY, vz = c[2] - cam.cameraZ;
            const double z = vx * fx + vy * fy + vz * fz;
            if (z < 0.1) return;  // behind the camera
            fata.puncte.push_back({latime / 2 + focal * (vx * rx + vy * ry + vz * rz) / z,
                                   inaltime / 2 - focal * (vx * ux + vy * uy + vz * uz) / z});
            fata.adancime += z;
        }
        fata.adancime /= static_cast<double>(colturi.size());
        fete.push_back(std::move(fata));
    };
    for (const Element& e : model.elemente) {
        if (e.baza != IdBaza::Plan) continue;
        const Etaj* etaj = CautaEtajul(model, e.etaj);
        const double nivel = etaj != nullptr ? etaj->nivel : 0.0;
        if (e.tip == TipElement::Perete && AxaPeretelui(e).lungime > 0) {
            const Culoare c = Evidentiat(vedere, e, cu_evidentiere).value_or(Culoare{0.93, 0.91, 0.86});
            const auto p = DreptunghiPePerete(e, 0, AxaPeretelui(e).lungime, std::max(e.grosime, 0.05));
            const double z0 = nivel, z1 = nivel + std::max(e.inaltime, 0.1);
            for (std::size_t i = 0; i < 4; ++i) {
                const Punct& a = p[i];
                const Punct& b = p[(i + 1) % 4];
                const double umbra = 0.75 + 0.25 * std::abs(std::sin(std::atan2(b.y - a.y, b.x - a.x)));
                adauga({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}},
                       {c.r * umbra, c.g * umbra, c.b * umbra});
            }
            adauga({{p[0].x, p[0].y, z1}, {p[1].x, p[1].y, z1}, {p[2].x, p[2].y, z1}, {p[3].x, p[3].y, z1}}, c);
        } else if ((e.tip == TipElement::Placa || e.tip == TipElement::Acoperis) && e.contur.size() >= 3) {
            const Culoare c = Evidentiat(vedere, e, cu_evidentiere)
                                  .value_or(e.tip == TipElement::Placa ? Culoare{0.7, 0.7, 0.7} : Culoare{0.65, 0.3, 0.2});
            std::vector<std::array<double, 3>> colturi;
            for (const Punct& p : e.contur) colturi.push_back({p.x, p.y, nivel + e.cota});
            adauga(colturi, c);
        }
    }
    std::sort(fete.begin(), fete.end(), [](const Fata& a, const Fata& b) { return a.adancime > b.adancime; });
    cairo_set_line_width(cr, 0.7);
    for (const Fata& f : fete) {
        cairo_move_to(cr, f.puncte[0][0], f.puncte[0][1]);
        for (std::size_t i = 1; i < f.puncte.size(); ++i) cairo_line_to(cr, f.puncte[i][0], f.puncte[i][1]);
        cairo_close_path(cr);
        PuneCuloarea(cr, f.culoare);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_stroke(cr);
    }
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
        Deseneaza3D(cr, model, vedere, latime, inaltime, true);
        return;
    }
    const bool plan = fereastra.tip == APIWind_FloorPlanID;
    const std::string titlu = plan ? "Plan " + NumeleEtajului(model, model.etaj_curent)
                                   : (baza != nullptr ? (baza->ref.InUtf8() + " " + baza->nume.InUtf8()) : "");
    DeseneazaPlanul(cr, model, vedere, model.etaj_curent, plan ? IdBaza::Plan : fereastra.baza, vedere.documentare.zoom,
                    margine, margine + 24, latime - 2 * margine, inaltime - 2 * margine - 24, true);
    Titlu(cr, titlu, margine, margine + 14, 14);
}

bool Scris(cairo_status_t stare) { return stare == CAIRO_STATUS_SUCCESS; }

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
    constexpr int kLatime = 1200, kInaltime = 800;
    cairo_surface_t* suprafata = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLatime, kInaltime);
    cairo_t* cr = cairo_create(suprafata);
    const Litere litere;
    litere.Pune(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const bool in_3d = vedere.InFata().tip == APIWind_3DModelID && !optiuni.view2D;
    if (in_3d) {
        Deseneaza3D(cr, model, vedere, kLatime, kInaltime, optiuni.keepSelectionHighlight);
    } else {
        const FereastraDeschisa& fereastra = vedere.InFata();
        const bool plan = fereastra.tip == APIWind_FloorPlanID || fereastra.tip == APIWind_3DModelID;
        DeseneazaPlanul(cr, model, vedere, model.etaj_curent, plan ? IdBaza::Plan : fereastra.baza,
                        vedere.documentare.zoom, 10, 10, kLatime - 20, kInaltime - 20, optiuni.keepSelectionHighlight);
    }
    const bool bine = Scris(cairo_status(cr));
    cairo_destroy(cr);
    const bool scris = bine && Scris(cairo_surface_write_to_png(suprafata, cale.string().c_str()));
    cairo_surface_destroy(suprafata);
    return scris;
}

}  // namespace simulata
