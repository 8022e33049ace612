#include "Simulata/Elemente/Campuri.hpp"
