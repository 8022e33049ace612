#include "Simulata/Ferestre/Modelul3D.hpp"
