/*
 * Builds the simulated projects and elements that tests start from, returned by value so that each
 * caller can alter its own.
 */
#include "Model.hpp"

#include <string_view>

#include "Comun/Gazda/Campuri.hpp"

namespace teste {

simulata::Model ModelMic() {
    using namespace simulata;
    Model model = ProiectNou();
    // Replaces the whole story list that came with the new project.
    model.etaje = {{0, 0.0, GS::UniString(u"P")}, {1, 3.0, GS::UniString(u"E1")}, {2, 6.0, GS::UniString(u"E2")}};
    // Indexes are counted per attribute type, so each type starts again at 1.
    auto atribut = [&](TipAtribut tip, int index, const char16_t* nume, std::string_view campuri = {}) {
        PuneCampurile(model.atribute.emplace_back(Atribut{tip, index, GS::UniString(nume), {}, {}, {}, {}}), campuri);
    };
    atribut(TipAtribut::Hasura, 1, u"Plin");
    // The skins name materials 1 and 2 by index, though these are added only further down.
    atribut(TipAtribut::Compozit, 1, u"C",
            R"({"straturi":[{"material":1,"grosime_m":0.1},{"material":2,"grosime_m":0.2}]})");
    atribut(TipAtribut::CategorieZona, 1, u"Birou");
    atribut(TipAtribut::Material, 1, u"M1");
    atribut(TipAtribut::Material, 2, u"M2");
    return model;
}

simulata::Element ElementNou(simulata::TipElement tip, short etaj) {
    simulata::Element element;
    element.tip = tip;
    element.guid = simulata::GuidNou();
    element.etaj = etaj;
    return element;
}

simulata::Model ModelCuPereti(int numar, std::vector<std::string>& guiduri) {
    simulata::Model model = simulata::ProiectNou();
    for (int i = 0; i < numar; ++i) {
        simulata::Element perete;
        perete.guid = simulata::GuidNou();
        // Only the end point varies: wall 2 ends at (2, 1).
        perete.capat = {static_cast<double>(i), 1.0};
        model.elemente.Adauga(perete);
        // Appended without clearing, so `guiduri[i]` is wall i only if the vector came in empty.
        guiduri.push_back(perete.guid.InText());
    }
    return model;
}

}  // namespace teste
