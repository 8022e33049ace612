#  include <paleta//B.hpp>
