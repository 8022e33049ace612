#include "setari/transfer/AtributeTransfer.hpp"

#include <algorithm>
#include <cstdint>

#include "Api/ApelAtribute.hpp"
#include "json/MembriJson.hpp"
#include "setari/AflaNumeleAtributului.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/ListeazaAtributele.hpp"
#include "setari/SectiuneSetari.hpp"
#include "setari/transfer/DefinitiiTransfer.hpp"

namespace setari {

namespace {

constexpr std::size_t kMesajeMaxime = 20;
constexpr std::uint32_t kStariStrat = APILay_Hidden | APILay_Locked | APILay_ForceToWire;

// A story entry of the file: one whose `index` is an integer.
struct EtajDinFisier {
    short index = 0;
    std::string nume;
    double inaltime = 3.0;
    const rapidjson::Value* intrare = nullptr;
};

std::string CodInText(GSErrCode cod) { return std::to_string(static_cast<std::int32_t>(cod)); }

}  // namespace

void NoteazaRefuzul(RaportDeImport& raport, const std::string& fel, const std::string& text) {
    ++raport.refuzate[fel];
    if (raport.mesaje.size() < kMesajeMaxime) raport.mesaje.push_back(fel + ": " + text);
}

std::int32_t ContextDeImport::IndexulStratului(const std::string& nume) const {
    const auto gasit = straturi.find(nume);
    return gasit != straturi.end() ? gasit->second : strat_implicit;
}

std::int32_t ContextDeImport::IndexulHasurii(const std::string& nume) {
    if (const auto gasit = hasuri.find(nume); gasit != hasuri.end()) return gasit->second;
    API_Attribute atribut;
    API_AttributeIndex index = 0;
    std::int32_t rezultat = hasura_implicita;
    if (!nume.empty() && GasesteAtributul(API_FilltypeID, nume, atribut)) {
        rezultat = IndexCaNumar(atribut.header.index);
    } else if (!nume.empty() && definitii_hasuri != nullptr && ConstruiesteHasura(*definitii_hasuri, nume, index)) {
        rezultat = IndexCaNumar(index);
        ++create_din_fisier["hașuri"];
    } else if (!nume.empty()) {
        // An empty name names no fill: it takes the default without being told as missing.
        ++hasuri_lipsa[nume];
    }
    hasuri[nume] = rezultat;
    return rezultat;
}

std::int32_t ContextDeImport::IndexulTipuluiDeLinie(const std::string& nume) {
    if (const auto gasit = tipuri_de_linie.find(nume); gasit != tipuri_de_linie.end()) return gasit->second;
    API_Attribute atribut;
    API_AttributeIndex index = 0;
    std::int32_t rezultat = linie_implicita;
    if (!nume.empty() && GasesteAtributul(API_LinetypeID, nume, atribut)) {
        rezultat = IndexCaNumar(atribut.header.index);
    } else if (!nume.empty() && definitii_linii != nullptr &&
               ConstruiesteTipulDeLinie(*definitii_linii, nume, index)) {
        rezultat = IndexCaNumar(index);
        ++create_din_fisier["tipuri de linie"];
    } else if (!nume.empty() && (definitii_linii == nullptr || !EsteDefinitiePlina(*definitii_linii, nume))) {
        ++linii_lipsa[nume];
    }
    tipuri_de_linie[nume] = rezultat;
    return rezultat;
}

void ScrieAtributele(comenzi::Raspuns& obiect) {
    obiect.Obiect("etaje", [](comenzi::Raspuns& o) { CitesteEtaje(o); })
        .Obiect("creioane", [](comenzi::Raspuns& o) { CitesteCreioane(o); })
        .Lista("straturi", [](comenzi::Raspuns& l) { ScrieStraturile(l); });
}

void ScrieStraturile(comenzi::Raspuns& lista) {
    for (const AtributCuNume& strat : ListeazaAtributele(API_LayerID)) {
        const std::uint32_t f = strat.atribut.header.flags;
        lista.Obiect([&](comenzi::Raspuns& o) {
            o.Text("nume", strat.nume)
                .Bool("ascuns", (f & APILay_Hidden) != 0)
                .Bool("blocat", (f & APILay_Locked) != 0)
                .Bool("wireframe", (f & APILay_ForceToWire) != 0)
                .Intreg("grup", strat.atribut.layer.conClassId);
        });
    }
}

std::string ImportaAtributeleDinTransfer(const rapidjson::Value& document, ContextDeImport& context,
                                         RaportDeImport& raport) {
    API_Attribute plina;
    if (GasesteAtributul(API_FilltypeID, "Solid Fill", plina) || GasesteAtributul(API_FilltypeID, "Background", plina))
        context.hasura_implicita = IndexCaNumar(plina.header.index);
    const rapidjson::Value* atribute = comenzi::IaMembru(document, "atribute");
    if (atribute == nullptr || !atribute->IsObject()) return "fișierul n-are atributele proiectului";
    if (const rapidjson::Value* d = comenzi::IaMembru(document, "definitii"); d != nullptr && d->IsObject()) {
        context.definitii_hasuri = comenzi::IaMembru(*d, "hasuri");
        context.definitii_linii = comenzi::IaMembru(*d, "linii");
    }
    if (const rapidjson::Value* etaje = comenzi::IaMembru(*atribute, "etaje")) ImportaEtajele(*etaje, context, raport);
    if (const rapidjson::Value* creioane = comenzi::IaMembru(*atribute, "creioane")) ImportaCreioanele(*creioane, raport);
    if (const rapidjson::Value* straturi = comenzi::IaMembru(*atribute, "straturi"))
        ImportaStraturile(*straturi, context, raport);
    return "";
}

void ImportaEtajele(const rapidjson::Value& etaje, ContextDeImport& context, RaportDeImport& raport) {
    const rapidjson::Value* lista = comenzi::IaMembru(etaje, "lista");
    if (lista == nullptr || !lista->IsArray()) return;
    std::vector<EtajDinFisier> intrari;
    for (const rapidjson::Value& intrare : lista->GetArray()) {
        std::int32_t index = 0;
        // An index beyond 16 bits names no story a project can have.
        if (!intrare.IsObject() || !comenzi::IaIntreg(intrare, "index", index) || index < -32768 || index > 32767)
            continue;
        EtajDinFisier etaj{static_cast<short>(index), comenzi::IaText(intrare, "nume"), 3.0, &intrare};
        double inaltime = 0.0;
        if (comenzi::IaNumar(intrare, "inaltime_m", inaltime) && inaltime > 0.0) etaj.inaltime = inaltime;
        intrari.push_back(std::move(etaj));
    }
    std::stable_sort(intrari.begin(), intrari.end(),
                     [](const EtajDinFisier& a, const EtajDinFisier& b) { return a.index < b.index; });
    const auto refuz = [&](const EtajDinFisier& e, GSErrCode cod) {
        NoteazaRefuzul(raport, "etaje", "etajul " + std::to_string(e.index) + " (cod " + CodInText(cod) + ")");
    };
    for (const EtajDinFisier& e : intrari) {
        const std::vector<EtajCitit> proiect = EtajeleProiectului();
        if (proiect.empty()) return;
        if (e.index > proiect.back().index)
            if (const GSErrCode cod = TrimiteComandaDeEtaj(APIStory_InsAbove, proiect.back().index, e.nume, e.inaltime, false))
                refuz(e, cod);
    }
    for (auto e = intrari.rbegin(); e != intrari.rend(); ++e) {
        const std::vector<EtajCitit> proiect = EtajeleProiectului();
        if (proiect.empty()) return;
        if (e->index < proiect.front().index)
            if (const GSErrCode cod = TrimiteComandaDeEtaj(APIStory_InsBelow, proiect.front().index, e->nume, e->inaltime, false))
                refuz(*e, cod);
    }
    for (const EtajDinFisier& e : intrari) {
        context.etaje[e.index] = e.index;
        if (!e.nume.empty()) TrimiteComandaDeEtaj(APIStory_Rename, e.index, e.nume, 0.0, false);
        double cota = 0.0;
        if (const rapidjson::Value* c = comenzi::IaMembru(*e.intrare, "cota_m"); c != nullptr && c->IsNumber()) {
            comenzi::IaNumar(*e.intrare, "cota_m", cota);
            TrimiteComandaDeEtaj(APIStory_SetElevation, e.index, "", cota, false);
        }
    }
    raport.facute["etaje"] += static_cast<std::int32_t>(intrari.size());
}

void ImportaCreioanele(const rapidjson::Value& creioane, RaportDeImport& raport) {
    const rapidjson::Value* lista = comenzi::IaMembru(creioane, "creioane");
    if (lista == nullptr || !lista->IsArray()) return;
    rapidjson::Document op(rapidjson::kObjectType);
    auto& a = op.GetAllocator();
    rapidjson::Value pixuri(rapidjson::kArrayType);
    for (const rapidjson::Value& creion : lista->GetArray()) {
        if (!creion.IsArray() || creion.Size() < 3 || !creion[0].IsInt() || !creion[1].IsString() ||
            !creion[2].IsNumber())
            continue;
        rapidjson::Value p(rapidjson::kObjectType);
        p.AddMember("index", creion[0].GetInt(), a);
        p.AddMember("culoare", rapidjson::Value(creion[1], a), a);
        p.AddMember("grosime_mm", creion[2].GetDouble(), a);
        if (creion.Size() >= 4 && creion[3].IsString()) p.AddMember("descriere", rapidjson::Value(creion[3], a), a);
        pixuri.PushBack(p, a);
    }
    const auto numar = static_cast<std::int32_t>(pixuri.Size());
    if (numar == 0) return;
    op.AddMember("actiune", "modifica", a);
    op.AddMember("creioane", pixuri, a);
    SchimbareSetare schimbare;
    schimbare.sectiune = "creioane";
    schimbare.actiune = "modifica";
    std::string eroare = PropuneCreioane(op, schimbare);
    if (eroare.empty()) eroare = AplicaCreioane(op, schimbare);
    if (eroare.empty())
        raport.facute["creioane"] += numar;
    else
        NoteazaRefuzul(raport, "creioane", eroare);
}

void ImportaStraturile(const rapidjson::Value& straturi, ContextDeImport& context, RaportDeImport& raport) {
    for (const AtributCuNume& strat : ListeazaAtributele(API_LayerID))
        context.straturi[AflaNumeleAtributului(API_LayerID, strat.atribut.header.index)] =
            IndexCaNumar(strat.atribut.header.index);
    std::int32_t noi = 0;
    if (straturi.IsArray())
        for (const rapidjson::Value& intrare : straturi.GetArray()) {
            const std::string nume = comenzi::IaText(intrare, "nume");
            if (nume.empty()) continue;
            if (const auto gasit = context.straturi.find(nume); gasit != context.straturi.end()) {
                // Shown and unlocked while the elements are placed on it; its own state comes back at the end.
                API_Attribute strat;
                strat.header.typeID = API_LayerID;
                strat.header.index = gasit->second;
                if (api::CitesteAtributul(&strat) == NoError && (strat.header.flags & (APILay_Hidden | APILay_Locked))) {
                    strat.header.flags &= ~(APILay_Hidden | APILay_Locked);
                    api::SchimbaAtributul(&strat);
                }
                continue;
            }
            API_Attribute nou;
            nou.header.typeID = API_LayerID;
            GS::UniString numele = GS::UniString::DinUtf8(nume);
            nou.header.uniStringNamePtr = &numele;
            std::int32_t grup = 1;
            nou.layer.conClassId = comenzi::IaIntreg(intrare, "grup", grup) && grup > 1 ? grup : 1;
            const GSErrCode cod = api::CreeazaAtributul(&nou);
            if (cod != NoError) {
                NoteazaRefuzul(raport, "straturi", nume + " (cod " + CodInText(cod) + ")");
                continue;
            }
            context.straturi[nume] = IndexCaNumar(nou.header.index);
            ++noi;
        }
    raport.facute["straturi noi"] += noi;
}

void AplicaStarileStraturilor(const rapidjson::Value& document, RaportDeImport& raport) {
    const rapidjson::Value* atribute = comenzi::IaMembru(document, "atribute");
    if (atribute == nullptr || !atribute->IsObject()) return;
    const rapidjson::Value* straturi = comenzi::IaMembru(*atribute, "straturi");
    if (straturi == nullptr || !straturi->IsArray()) return;
    for (const rapidjson::Value& intrare : straturi->GetArray()) {
        const std::string nume = comenzi::IaText(intrare, "nume");
        API_Attribute strat;
        if (!GasesteAtributul(API_LayerID, nume, strat)) continue;
        std::uint32_t steaguri = strat.header.flags & ~kStariStrat;
        if (comenzi::EsteAdevarat(intrare, "ascuns")) steaguri |= APILay_Hidden;
        if (comenzi::EsteAdevarat(intrare, "blocat")) steaguri |= APILay_Locked;
        if (comenzi::EsteAdevarat(intrare, "wireframe")) steaguri |= APILay_ForceToWire;
        if (steaguri == strat.header.flags) continue;
        strat.header.flags = steaguri;
        GS::UniString numele = GS::UniString::DinUtf8(nume);
        strat.header.uniStringNamePtr = &numele;
        if (const GSErrCode cod = api::SchimbaAtributul(&strat))
            NoteazaRefuzul(raport, "straturi", nume + " (starea, cod " + CodInText(cod) + ")");
    }
}

}  // namespace setari
