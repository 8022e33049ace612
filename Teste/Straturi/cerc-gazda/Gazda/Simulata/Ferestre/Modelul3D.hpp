#include "Simulata/Documentatie/Stare.hpp"
