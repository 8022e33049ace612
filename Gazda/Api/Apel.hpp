#pragma once
// Every domain's wrappers at once, for tests and tools that reach the whole host. The add-on's own code
// includes the wrappers of the domains it uses (Apel<Domain>.hpp), so that a record of another domain does
// not rebuild it.
#include "Api/ApelDialoguri.hpp"
#include "Api/ApelElemente.hpp"
#include "Api/ApelEtaje.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelLegaturi.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelMeniuri.hpp"
#include "Api/ApelPalete.hpp"
#include "Api/ApelPasi.hpp"
#include "Api/ApelProiect.hpp"
#include "Api/ApelSelectie.hpp"
#include "Api/ApelServicii.hpp"
#include "Api/ApelUnelte.hpp"
// Element descriptions and quantities.
#include "Api/ApelCompozite.hpp"
#include "Api/ApelCantitati.hpp"
#include "Api/ApelClasificari.hpp"
#include "Api/ApelElementeDetalii.hpp"
// Attributes, library, preferences, geolocation.
#include "Api/ApelAtribute.hpp"
#include "Api/ApelBiblioteca.hpp"
#include "Api/ApelGeolocatie.hpp"
#include "Api/ApelPreferinte.hpp"
