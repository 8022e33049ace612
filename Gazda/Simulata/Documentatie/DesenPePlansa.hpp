#pragma once
// A drawing placed on a layout, as the stand-in keeps it: an element of type 30 in the layout's database whose
// `campuri` hold its scale, magnification, place on the sheet and link:
//   {"scara":0.01,"marire":1.0,"pozitie_mm":[x,y],"marime_mm":[w,h],
//    "legatura":{"fel":1,"tip_vedere":1,"vedere":"GUID","nume":"...","numar":"...","stearsa":false}}
#include <string>

#include "Api/GS/Guid.hpp"
#include "Simulata/Model.hpp"

namespace simulata {

struct DesenPePlansa {
    double scara = 0.0;
    double marire = 1.0;
    double x_mm = 0.0, y_mm = 0.0, latime_mm = 0.0, inaltime_mm = 0.0;
    int fel = 0;
    int tip_vedere = 0;
    GS::Guid vedere;
    std::string nume, numar;
    bool stearsa = false;
};

// The drawing's fields read from its element; missing ones keep their defaults.
DesenPePlansa CitesteDesenul(const Element& element);

}  // namespace simulata
