#include <paleta/../legatura/Releu.hpp>
