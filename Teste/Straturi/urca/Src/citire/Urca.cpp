#include "../legatura/Releu.hpp"
