// The badge's windows on Linux: windows of the stand-in's window system, painted with cairo into image buffers
// as GDI+ paints the layered windows on Windows, with pango setting the texts. Texts are always set as plain
// text, never as pango markup: a notice comes from the service.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "Ecran/Ecran.hpp"
#include "platforma/FerestreleBulinei.hpp"
#include "platforma/posix/TextulAvizului.hpp"

namespace platforma {

namespace {

// State shared by the functions below, where handle 0 means no window. The badge and the bubble
// are created and destroyed here; `principala` is only found among the windows on screen, so it is
// forgotten, never destroyed.
struct Ferestre {
    ecran::Fereastra bulina = 0;
    ecran::Fereastra aviz = 0;
    ecran::Fereastra principala = 0;
    // Owned here; null when the PNG could not be read, and the badge and the bubble then show the
    // plain dark disc.
    cairo_surface_t* sigla = nullptr;
    TratareaBulinei procedura = nullptr;
};

Ferestre& F() {
    static Ferestre ferestre;
    return ferestre;
}

Dreptunghi DinEcran(const ecran::Dreptunghi& d) { return {d.stanga, d.sus, d.dreapta, d.jos}; }

// Reads the logo from its bytes; null when they are not a PNG image.
cairo_surface_t* CitesteSigla(std::span<const unsigned char> png) {
    // The read position for cairo's callback. It may live on the stack because cairo reads the
    // whole stream before the call returns.
    struct Cititor {
        std::span<const unsigned char> octeti;
        std::size_t pozitie = 0;
    } cititor{png};
    cairo_surface_t* imagine = cairo_image_surface_create_from_png_stream(
        [](void* inchidere, unsigned char* tinta, unsigned int lungime) {
            auto* c = static_cast<Cititor*>(inchidere);
            // Cairo wants exactly `lungime` bytes, so a short rest is an error: with 100 bytes,
            // position 96 and 8 wanted, 4 < 8 fails. `pozitie` never passes the size, so the
            // subtraction cannot wrap.
            if (c->octeti.size() - c->pozitie < lungime) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(tinta, c->octeti.data() + c->pozitie, lungime);
            c->pozitie += lungime;
            return CAIRO_STATUS_SUCCESS;
        },
        &cititor);
    // On failure cairo gives an error surface, not null, so only its status tells, and it still
    // has to be destroyed.
    if (cairo_surface_status(imagine) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(imagine);
        return nullptr;
    }
    return imagine;
}

ecran::Imagine DinSuprafata(cairo_surface_t* suprafata) {
    // Cairo may hold drawing back; the pixels are complete for direct reading only after a flush.
    cairo_surface_flush(suprafata);
    ecran::Imagine imagine;
    imagine.latime = cairo_image_surface_get_width(suprafata);
    imagine.inaltime = cairo_image_surface_get_height(suprafata);
    const int pas = cairo_image_surface_get_stride(suprafata);
    const unsigned char* date = cairo_image_surface_get_data(suprafata);
    imagine.pixeli.resize(static_cast<std::size_t>(imagine.latime) * static_cast<std::size_t>(imagine.inaltime));
    // Copied row by row: cairo's stride may be wider than 4 bytes per pixel times the width, while
    // `pixeli` has no gaps between rows.
    for (int y = 0; y < imagine.inaltime; ++y) {
        std::memcpy(&imagine.pixeli[static_cast<std::size_t>(y * imagine.latime)], date + y * pas,
                    static_cast<std::size_t>(imagine.latime) * 4);
    }
    return imagine;
}

// `rgb` is 0xRRGGBB and cairo wants fractions: 0x0B2A4A becomes 11/255, 42/255, 74/255. The colour
// is not multiplied by alpha here; cairo does that itself.
void Culoare(cairo_t* cr, unsigned rgb, int alfa = 255) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alfa / 255.0);
}

// The ellipse (here always a circle) inscribed in the square at (x, y) of side d.
void Cerc(cairo_t* cr, double x, double y, double d) {
    // Starts a fresh subpath, else cairo would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + d / 2, y + d / 2, d / 2, 0, 2 * std::numbers::pi);
}

// The logo clipped to the circle at (x, y) of diameter d, scaled into the square one pixel larger each way.
void DeseneazaSigla(cairo_t* cr, double x, double y, double d) {
    if (F().sigla == nullptr) return;
    cairo_save(cr);
    Cerc(cr, x, y, d);
    cairo_clip(cr);
    // With d = 40 at (8, 8) the logo covers 7 to 49 and the clip circle 8 to 48, so the image's
    // own edge never shows inside the circle.
    const double latura = d + 2;
    cairo_translate(cr, x - 1, y - 1);
    cairo_scale(cr, latura / cairo_image_surface_get_width(F().sigla),
                latura / cairo_image_surface_get_height(F().sigla));
    cairo_set_source_surface(cr, F().sigla, 0, 0);
    // The filter belongs to the current source, so it must be set after the logo has become that
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A rounded rectangle of four quarter arcs.
void DreptunghiRotunjit(cairo_t* cr, double x, double y, double w, double h, double r) {
    // With y pointing down the angles run clockwise: pi is left, 1.5 pi is up. Cairo joins each
    // arc to the next with a straight line, which gives the four sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_arc(cr, x + w - r, y + r, r, 1.5 * std::numbers::pi, 2 * std::numbers::pi);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 0.5 * std::numbers::pi);
    cairo_arc(cr, x + r, y + h - r, r, 0.5 * std::numbers::pi, std::numbers::pi);
    cairo_close_path(cr);
}

// Turns the window system's messages into the handler's own. Timers are told apart by their
// number, and one other than 1 or 2 is dropped.
void Procedura(ecran::Fereastra, ecran::Mesaj mesaj, int parametru) {
    if (F().procedura == nullptr) return;
    switch (mesaj) {
        case ecran::Mesaj::Ceas:
            if (parametru == 1) F().procedura(MesajBulina::Ceas1);
            if (parametru == 2) F().procedura(MesajBulina::Ceas2);
            break;
        case ecran::Mesaj::MiscareMouse: F().procedura(MesajBulina::MiscareMouse); break;
        case ecran::Mesaj::ApasareStanga: F().procedura(MesajBulina::ApasareStanga); break;
        case ecran::Mesaj::EliberareStanga: F().procedura(MesajBulina::EliberareStanga); break;
        case ecran::Mesaj::EliberareDreapta: F().procedura(MesajBulina::EliberareDreapta); break;
        case ecran::Mesaj::CapturaPierduta: F().procedura(MesajBulina::CapturaPierduta); break;
        case ecran::Mesaj::MouseIesit: F().procedura(MesajBulina::MouseIesit); break;
    }
}

// The bubble: a left button release hides it.
void ProceduraAvizului(ecran::Fereastra fereastra, ecran::Mesaj mesaj, int) {
    if (mesaj == ecran::Mesaj::EliberareStanga) ecran::Arata(fereastra, false);
}

// Finds part 0 of the main window's status bar in screen coordinates. The widest visible bar wins,
// the first one on a tie; there is no result without a bar, without its part 0, or when
// ParteaIncapeBulina refuses the place.
std::optional<Dreptunghi> Partea0(ecran::Fereastra principala) {
    std::optional<ecran::Stare> bara;
    for (ecran::Fereastra f : ecran::Descendenti(principala)) {
        auto stare = ecran::Citeste(f);
        if (!stare || !stare->vizibila || stare->clasa != "msctls_statusbar32") continue;
        if (!bara || stare->dreptunghi.Latime() > bara->dreptunghi.Latime()) bara = stare;
    }
    if (!bara || !bara->partea0) return std::nullopt;
    const auto client = bara->ClientPeEcran();
    const auto& p = *bara->partea0;
    // The part is given relative to the bar's client area: a client corner at (100, 700) and a
    // part from (0, 2) to (300, 22) give (100, 702) to (400, 722).
    Dreptunghi partea{client.stanga + p.stanga, client.sus + p.sus, client.stanga + p.dreapta, client.sus + p.jos};
    if (!ParteaIncapeBulina(partea)) return std::nullopt;
    return partea;
}

// The caller owns the layout and must g_object_unref it. Measuring and painting both come through
// here, so equal arguments give the same line breaks.
PangoLayout* Aranjament(cairo_t* cr, const std::string& text, int marime, bool gros, int latime) {
    PangoLayout* aranjament = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Segoe UI");
    // An absolute size is in pixels, not points, so it does not depend on pango's resolution.
    // Pango counts in units of 1/PANGO_SCALE (1024): 13 pixels are 13312.
    pango_font_description_set_absolute_size(font, marime * PANGO_SCALE);
    pango_font_description_set_weight(font, gros ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(aranjament, font);
    pango_font_description_free(font);
    pango_layout_set_width(aranjament, latime * PANGO_SCALE);
    pango_layout_set_wrap(aranjament, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(aranjament, text.data(), static_cast<int>(text.size()));  // never markup
    return aranjament;
}

}  // namespace

// Creates both windows, still without any picture. Without the badge everything is undone; without
// the bubble the badge still works, and PicteazaAvizul returns false.
PornireaBulinei CreeazaFerestreleBulinei(std::span<const unsigned char> sigla_png, TratareaBulinei procedura) {
    PornireaBulinei pornire;
    pornire.grafica = true;
    // A second call only reports what exists; its logo and handler are ignored until
    // DistrugeFerestreleBulinei has run.
    if (F().bulina != 0) {
        pornire.fereastra = true;
        pornire.sigla = F().sigla != nullptr;
        return pornire;
    }
    F().sigla = CitesteSigla(sigla_png);
    pornire.sigla = F().sigla != nullptr;
    // Set before the window exists, so that a message sent during its creation already finds the
    // handler.
    F().procedura = procedura;
    ecran::Descriere bulina;
    bulina.clasa = "KervoBulina";
    bulina.titlu = u"Asistentul Kervo";
    bulina.dreptunghi = {0, 0, 1, 1};
    bulina.procedura = Procedura;
    F().bulina = ecran::Creeaza(bulina);
    if (F().bulina == 0) {
        DistrugeFerestreleBulinei();
        return pornire;
    }
    pornire.fereastra = true;
    ecran::SeteazaSfatul(F().bulina, u"Asistentul Kervo");
    ecran::Descriere aviz;
    aviz.clasa = "KervoAviz";
    aviz.titlu = u"Kervo";
    aviz.dreptunghi = {0, 0, 1, 1};
    aviz.procedura = ProceduraAvizului;
    F().aviz = ecran::Creeaza(aviz);
    ecran::PornesteCeasul(F().bulina, 1, 250);
    return pornire;
}

// May be called in any state, also after a failed creation or twice. The timers stop while their
// window still exists, and the cleared handles let CreeazaFerestreleBulinei start afresh.
void DistrugeFerestreleBulinei() {
    if (F().bulina != 0) {
        ecran::OpresteCeasul(F().bulina, 1);
        ecran::OpresteCeasul(F().bulina, 2);
        if (F().aviz != 0) ecran::Distruge(F().aviz);
        ecran::Distruge(F().bulina);
    }
    F().bulina = F().aviz = F().principala = 0;
    if (F().sigla != nullptr) cairo_surface_destroy(F().sigla);
    F().sigla = nullptr;
    F().procedura = nullptr;
    // The fonts pango found stay cached in its default font map until it is let go.
    pango_cairo_font_map_set_default(nullptr);
}

bool ExistaFereastraBulinei() { return F().bulina != 0 && ecran::Exista(F().bulina); }

bool ExistaFereastraPrincipala() { return F().principala != 0 && ecran::Exista(F().principala); }

// Keeps the known main window while it exists; otherwise picks the largest visible top window that
// has a title and no owner. `noua` is true only when a window was picked in this call.
bool GasesteFereastraPrincipala(bool& noua) {
    noua = false;
    if (ExistaFereastraPrincipala()) return true;
    F().principala = 0;
    // Starting at -1 lets even a window of area 0 be picked when there is no other.
    long long cea_mai_mare = -1;
    for (ecran::Fereastra f : ecran::FerestreDeSus()) {
        if (f == F().bulina || f == F().aviz) continue;
        auto stare = ecran::Citeste(f);
        if (!stare || !stare->vizibila || stare->proprietar != 0 || !stare->cu_titlu) continue;
        // Widened before multiplying, as the product of two int sides may not fit an int.
        const long long arie = static_cast<long long>(stare->dreptunghi.Latime()) * stare->dreptunghi.Inaltime();
        if (arie > cea_mai_mare) {
            cea_mai_mare = arie;
            F().principala = f;
        }
    }
    if (F().principala == 0) return false;
    // The badge gets its new owner at once; the bubble gets it in PicteazaAvizul, with each
    // notice.
    ecran::SeteazaProprietarul(F().bulina, F().principala);
    noua = true;
    return true;
}

std::optional<FereastraPrincipala> CitesteFereastraPrincipala() {
    auto stare = ecran::Citeste(F().principala);
    if (!stare) return std::nullopt;
    FereastraPrincipala p;
    p.vizibila = stare->vizibila;
    p.minimizata = stare->minimizata;
    p.activata = stare->activata;
    p.client = DinEcran(stare->ClientPeEcran());
    // An unknown resolution counts as 96, the 100% scale.
    p.dpi = stare->dpi < 1 ? 96 : stare->dpi;
    p.partea_bara = Partea0(F().principala);
    return p;
}

// Paints from the bottom up: shadow, dark disc, logo, ring, state dot. The image is made anew on
// every call and handed over with its position.
void PicteazaBulina(const GeometriaBulinei& g, bool conectat, bool paleta, bool deasupra) {
    const int w = g.Fereastra();
    if (F().bulina == 0 || w <= 0) return;
    cairo_surface_t* suprafata = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, w);
    cairo_t* cr = cairo_create(suprafata);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    const double d = g.latura, m = g.margine;
    // The widest and faintest circle comes first, and the overlaps darken inwards: with a margin
    // of 8, alpha goes from 5 at n = 8 to 33 at n = 1. The widest reaches 5.6 + 2 = 7.6 pixels
    // below the disc, still within the margin. A margin of 0 gives no shadow.
    for (int n = g.margine; n >= 1; --n) {
        Culoare(cr, 0x000000, 5 + 4 * (g.margine - n));
        Cerc(cr, m - 0.7 * n, m - 0.7 * n + 0.25 * m, d + 1.4 * n);
        cairo_fill(cr);
    }
    Culoare(cr, 0x0B2A4A);
    Cerc(cr, m, m, d);
    cairo_fill(cr);
    DeseneazaSigla(cr, m, m, d);
    const double baza = 0.04 * d;
    // For d = 40 the ring is 1.6 pixels wide, or 2.6 under the mouse or with the palette open; the
    // floor of 1.2 keeps it visible on a small badge.
    const double inel = (deasupra || paleta) ? std::max(0.065 * d, 1.2) : std::max(baza, 1.2);
    if (paleta) Culoare(cr, 0x38BDF8);
    else if (g.margine == 0) Culoare(cr, 0x788CA0);
    else Culoare(cr, 0xFFFFFF, 230);
    cairo_set_line_width(cr, inel);
    // A stroke lies half on each side of its path, so the circle is drawn in by half the ring's
    // width and its outer edge meets the disc's.
    Cerc(cr, m + inel / 2, m + inel / 2, d - inel);
    cairo_stroke(cr);
    // The dot's centre lies at 82% of the diameter both ways: for d = 40 and no margin, a dot of
    // 12 from 26.8 to 38.8. `b` is the white rim around it, at least one pixel.
    const double punct = 0.3 * d, p = 0.82 * d + m - punct / 2, b = std::max(baza, 1.0);
    Culoare(cr, 0xFFFFFF);
    Cerc(cr, p - b, p - b, punct + 2 * b);
    cairo_fill(cr);
    Culoare(cr, conectat ? 0x22C55E : 0x94A3B8);
    Cerc(cr, p, p, punct);
    cairo_fill(cr);
    cairo_destroy(cr);
    ecran::ActualizeazaStratul(F().bulina, DinSuprafata(suprafata), g.x, g.y);
    cairo_surface_destroy(suprafata);
}

void ArataBulina() { ecran::Arata(F().bulina, true); }
void AscundeBulina() { ecran::Arata(F().bulina, false); }
void SeteazaSfatulBulinei(const std::string& text) { ecran::SeteazaSfatul(F().bulina, Utf16DinUtf8(text)); }

Dreptunghi DreptunghiulBulinei() {
    auto stare = ecran::Citeste(F().bulina);
    return stare ? DinEcran(stare->dreptunghi) : Dreptunghi{};
}

void MutaBulina(int x, int y) { ecran::Muta(F().bulina, x, y); }
// The check for 0 keeps a missing badge from matching a result of 0.
bool MouseulEPesteBulina() { return F().bulina != 0 && ecran::FereastraDeSubCursor() == F().bulina; }
void UrmaresteIesireaMouseului() { ecran::UrmaresteIesirea(F().bulina); }
void CapteazaMouseul() { ecran::Capteaza(F().bulina); }
void ElibereazaMouseul() { ecran::ElibereazaCaptura(); }
Punct PozitiaCursorului() {
    const auto p = ecran::PozitiaCursorului();
    return {p.x, p.y};
}
int PragulDeTragere() { return ecran::PragulDeTragere(); }
// Procedura passes on only the numbers 1 and 2. Number 1 already runs from the creation of the
// badge.
void PornesteCeasul(int id, int milisecunde) { ecran::PornesteCeasul(F().bulina, id, milisecunde); }
void OpresteCeasul(int id) { ecran::OpresteCeasul(F().bulina, id); }

// Lays the texts out twice: first to learn their heights, which set the size of the card, then to
// paint them. On false the bubble's window is left as it was.
bool PicteazaAvizul(const TextLat& text, int margine) {
    if (F().aviz == 0) return false;
    const auto principala = CitesteFereastraPrincipala();
    const MarimiAviz m = MarimiAvizului(principala ? principala->dpi : 96);
    const int tw = m.Coloana();
    const std::string titlu = "Kervo a modificat modelul";
    const std::string intreg = Utf8DinUtf16(text);

    // Measuring on a scratch surface.
    cairo_surface_t* ciorna = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* crc = cairo_create(ciorna);
    int th = 0, bh = 0, latime = 0;
    PangoLayout* a_titlu = Aranjament(crc, titlu, m.font_titlu, true, tw);
    pango_layout_get_pixel_size(a_titlu, &latime, &th);
    // A notice taller than the measuring height ends in "…" after its last whole word that fits; pango's own
    // ellipsis, below, is left only for a first word too long for the box.
    const std::string aviz = TaiatLaCuvant(intreg, [&](const std::string& bucata) {
                                 // Each trial uses the font and width of the final text, so a
                                 // piece that fits here also fits when painted.
                                 PangoLayout* proba = Aranjament(crc, bucata, m.font_text, false, tw);
                                 int w = 0, h = 0;
                                 pango_layout_get_pixel_size(proba, &w, &h);
                                 g_object_unref(proba);
                                 return h <= m.masura;
                             }).value_or(intreg);
    PangoLayout* a_text = Aranjament(crc, aviz, m.font_text, false, tw);
    // Without a height, pango's ellipsis would cut each paragraph to a single line.
    pango_layout_set_height(a_text, m.masura * PANGO_SCALE);
    pango_layout_set_ellipsize(a_text, PANGO_ELLIPSIZE_END);
    pango_layout_get_pixel_size(a_text, &latime, &bh);
    // Pango keeps at least one line even when it is taller than the limit, so the height is capped
    // here.
    bh = std::min(bh, m.masura);
    g_object_unref(a_titlu);
    g_object_unref(a_text);
    cairo_destroy(crc);
    cairo_surface_destroy(ciorna);

    const int h = InaltimeaCartonasului(m, th, bh);
    const int a = m.umbra, p = m.interior, c = m.sigla, l = m.latime;
    cairo_surface_t* suprafata = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l + 2 * a, h + 2 * a);
    // Checked before the bubble's window is touched, so a surface that cannot be made leaves the
    // earlier notice in place.
    if (cairo_surface_status(suprafata) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(suprafata);
        return false;
    }
    cairo_t* cr = cairo_create(suprafata);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    // Built like the badge's shadow: with a = 12, alpha goes from 4 to 37, and the widest shape
    // reaches 7.2 + 4 = 11.2 pixels below the card, inside the border left for it. The corner
    // radius grows along, so the curves stay parallel.
    for (int n = a; n >= 1; --n) {
        Culoare(cr, 0x000000, 4 + 3 * (a - n));
        DreptunghiRotunjit(cr, a - 0.6 * n, a / 3.0 + a - 0.6 * n, l + 1.2 * n, h + 1.2 * n, m.raza + 0.6 * n);
        cairo_fill(cr);
    }
    Culoare(cr, 0xFFFFFF);
    DreptunghiRotunjit(cr, a, a, l, h, m.raza);
    // Keeps the path, which the border's stroke below needs again.
    cairo_fill_preserve(cr);
    Culoare(cr, 0xD6DEE8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Culoare(cr, 0x0B2A4A);
    Cerc(cr, a + p, a + p, c);
    cairo_fill(cr);
    DeseneazaSigla(cr, a + p, a + p, c);

    // The text column starts after the shadow, the padding, the logo and the padding again: 12 +
    // 14 + 36 + 14 = 76.
    const int x = a + 2 * p + c;
    PangoLayout* t = Aranjament(cr, titlu, m.font_titlu, true, tw);
    pango_layout_set_height(t, (th + 2) * PANGO_SCALE);
    Culoare(cr, 0x0F172A);
    cairo_move_to(cr, x, a + p);
    pango_cairo_show_layout(cr, t);
    g_object_unref(t);
    PangoLayout* n = Aranjament(cr, aviz, m.font_text, false, tw);
    // Two pixels over the measured height, so that the limit does not cut a text just measured to
    // fit.
    pango_layout_set_height(n, (bh + 2) * PANGO_SCALE);
    pango_layout_set_ellipsize(n, PANGO_ELLIPSIZE_END);
    Culoare(cr, 0x334155);
    cairo_move_to(cr, x, a + p + th + m.spatiu);
    pango_cairo_show_layout(cr, n);
    g_object_unref(n);
    cairo_destroy(cr);

    // The place follows from where the badge is now, so the badge should be in position before a
    // notice is painted.
    const Punct unde = PozitiaAvizului(DreptunghiulBulinei(), margine, m, h, DinEcran(ecran::ZonaDeLucru()));
    ecran::SeteazaProprietarul(F().aviz, F().principala);
    ecran::ActualizeazaStratul(F().aviz, DinSuprafata(suprafata), unde.x, unde.y);
    cairo_surface_destroy(suprafata);
    // Shown last, once picture, place and owner are set, so that an older notice does not flash up
    // first.
    ecran::Arata(F().aviz, true);
    return true;
}

bool AvizulEVizibil() {
    auto stare = ecran::Citeste(F().aviz);
    return stare && stare->vizibila;
}

void AscundeAvizul() { ecran::Arata(F().aviz, false); }

namespace {
// Calls itself for each submenu and ends at rows whose submenu is empty.
std::vector<ecran::RandMeniu> DinRanduri(const std::vector<RandMeniuBulina>& randuri) {
    std::vector<ecran::RandMeniu> rezultat;
    for (const auto& r : randuri) {
        rezultat.push_back({r.id, Utf16DinUtf8(r.text), r.gri, r.separator, DinRanduri(r.submeniu)});
    }
    return rezultat;
}
}  // namespace

int ArataMeniulBulinei(Punct unde, const std::vector<RandMeniuBulina>& randuri) {
    return ecran::UrmaresteMeniul(F().bulina, {unde.x, unde.y}, DinRanduri(randuri));
}

}  // namespace platforma
