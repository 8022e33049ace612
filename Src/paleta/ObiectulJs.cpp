/*
 * Connects the page's script to the add-on: each function registered here is a callback whose
 * context pointer is the palette. Raspunde does the part common to the calls and stores the value
 * that the given body computes. Jeton, Context, LeagaDosar and Deschide first pass through
 * DinPaginaAsistentului, which looks at the page shown at that moment. Refusals go back to the
 * page as an error object, or as false from Deschide.
 */
#include "paleta/ObiectulJs.hpp"

#include <string>

#include "Api/ApelServicii.hpp"
#include "jurnal/Jurnal.hpp"
#include "paleta/ConversatiaTinuta.hpp"
#include "paleta/ContextPentruPagina.hpp"
#include "paleta/DeschideAdresaPermisa.hpp"
#include "paleta/FereastraPaletei.hpp"
#include "paleta/JetonulAsistentului.hpp"
#include "paleta/LeagaDosarDinPagina.hpp"
#include "paleta/MutaPaleta.hpp"
#include "paleta/TextJs.hpp"
#include "text/Text.hpp"

namespace paleta {

namespace {

std::string Utf8(const ValoareJs* argument) { return TextulArgumentului(argument).InUtf8(); }

// The functions that hand out the token, the project or the folder binding, or open addresses, answer only
// the assistant's own page: a page of another site that the browser item came to show gets nothing.
bool DinPaginaAsistentului(Paleta& paleta, const char* functie) {
    if (paleta.PaginaEsteAAsistentului()) return true;
    const std::string adresa = paleta.Browserul().GetURL().InUtf8();
    legatura::ScrieInJurnal(std::string("paleta: ") + functie + " refuzat, pagina straina: " + platforma::TaieUtf8(adresa, 120));
    return false;
}

std::string RefuzulOriginii() { return EroarePentruPagina("origine", "pagina nu e a asistentului Kervo-ai"); }

// Corp takes the palette and returns the value for the page. With a null context or a null result
// slot it does not run at all, so the call has no effect either.
template <typename Corp>
void Raspunde(void* context, ValoareJs* rezultat, Corp&& corp) {
    api::PastreazaInMemorie(true);
    auto* paleta = static_cast<Paleta*>(context);
    if (paleta == nullptr || rezultat == nullptr) return;
    *rezultat = corp(*paleta);
}

ValoareJs Text(const std::string& utf8) { return ValoareJs::DinText(GS::UniString::DinUtf8(utf8)); }

void Jeton(void* context, const ValoareJs*, ValoareJs* rezultat) {
    Raspunde(context, rezultat, [](Paleta& p) {
        // The conditional evaluates one branch only, so no token is requested for a refused page.
        return Text(DinPaginaAsistentului(p, "Jeton") ? CereJetonulAsistentului() : RefuzulOriginii());
    });
}

void Context(void* context, const ValoareJs*, ValoareJs* rezultat) {
    Raspunde(context, rezultat, [](Paleta& p) {
        return Text(DinPaginaAsistentului(p, "Context") ? ContextPentruPagina() : RefuzulOriginii());
    });
}

void LeagaDosar(void* context, const ValoareJs* argument, ValoareJs* rezultat) {
    // The lambda runs before this callback returns, so capturing the argument's pointer is enough
    // and its text need not be copied first.
    Raspunde(context, rezultat, [argument](Paleta& p) {
        return Text(DinPaginaAsistentului(p, "LeagaDosar") ? LeagaDosarDinPagina(Utf8(argument)) : RefuzulOriginii());
    });
}

void Deschide(void* context, const ValoareJs* argument, ValoareJs* rezultat) {
    Raspunde(context, rezultat, [argument](Paleta& p) {
        // The && stops at a refused page, before the address is even read; the page sees the same
        // false as for an address that is not allowed.
        return ValoareJs::DinBool(DinPaginaAsistentului(p, "Deschide") && DeschideAdresaPermisa(Utf8(argument)));
    });
}

void Muta(void* context, const ValoareJs* argument, ValoareJs* rezultat) {
    Raspunde(context, rezultat, [argument](Paleta&) { return ValoareJs::DinBool(MutaPaleta(Utf8(argument))); });
}

void Tine(void* context, const ValoareJs* argument, ValoareJs* rezultat) {
    Raspunde(context, rezultat, [argument](Paleta&) { return ValoareJs::DinBool(TineConversatia(Utf8(argument))); });
}

void Aminteste(void* context, const ValoareJs*, ValoareJs* rezultat) {
    Raspunde(context, rezultat, [](Paleta&) { return Text(ConversatiaTinuta()); });
}

}  // namespace

GS::UniString TextulArgumentului(const ValoareJs* argument) {
    // The kind is checked before the text is read, so callers need no null test of their own.
    if (argument == nullptr || argument->fel != FelValoareJs::Text) return {};
    return argument->text;
}

void InregistreazaObiectulJs(Paleta& paleta) {
    ObiectJs obiect;
    obiect.nume = u"KERVO";
    // Each entry holds the plain address of this palette, so the palette must outlive the calls
    // made through the object.
    obiect.functii = {
        {u"Jeton", &Jeton, &paleta},   {u"Context", &Context, &paleta}, {u"LeagaDosar", &LeagaDosar, &paleta},
        {u"Deschide", &Deschide, &paleta}, {u"Muta", &Muta, &paleta},   {u"Tine", &Tine, &paleta},
        {u"Aminteste", &Aminteste, &paleta},
    };
    paleta.Browserul().RegisterAsynchJSObject(obiect);
}

}  // namespace paleta
