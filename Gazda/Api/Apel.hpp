#pragma once
// Every domain's wrappers at once, for tests and tools that reach the whole host. The add-on's own code
// includes the wrappers of the domains it uses (Apel<Domain>.hpp), so that a record of another domain does
// not rebuild it.
#include "ApelDialoguri.hpp"
#include "ApelElemente.hpp"
#include "ApelEtaje.hpp"
#include "ApelFerestre.hpp"
#include "ApelLegaturi.hpp"
#include "ApelMemorie.hpp"
#include "ApelMeniuri.hpp"
#include "ApelPalete.hpp"
#include "ApelPasi.hpp"
#include "ApelProiect.hpp"
#include "ApelSelectie.hpp"
#include "ApelServicii.hpp"
#include "ApelUnelte.hpp"
// Element descriptions and quantities.
#include "ApelCompozite.hpp"
#include "ApelCantitati.hpp"
#include "ApelClasificari.hpp"
#include "ApelElementeDetalii.hpp"
// Attributes, library, preferences, geolocation.
#include "ApelAtribute.hpp"
#include "ApelBiblioteca.hpp"
#include "ApelGeolocatie.hpp"
#include "ApelPreferinte.hpp"
