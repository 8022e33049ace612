#include "./citire/A.hpp"
