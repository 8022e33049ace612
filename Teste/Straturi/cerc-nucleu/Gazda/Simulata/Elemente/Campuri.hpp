#include "Simulata/Model.hpp"
