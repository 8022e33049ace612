#pragma once
// The project's IFC translators, asked of the host anew by every operation that needs them and given back when
// it is done: each translator's handle is a host block, released with the list on every path. Main thread.
#include <string>
#include <vector>

#include "Api/Export.hpp"
#include "Api/Tipuri.hpp"

namespace fisiere {

class TraducatoriiProiectului {
public:
    // Asks the host; a refusal leaves the list empty and keeps the host's code.
    TraducatoriiProiectului();
    ~TraducatoriiProiectului();
    TraducatoriiProiectului(const TraducatoriiProiectului&) = delete;
    TraducatoriiProiectului& operator=(const TraducatoriiProiectului&) = delete;

    GSErrCode Cod() const { return cod_; }
    const API_ListaTraducatoriIfc& Lista() const { return lista_; }
    // The names in the host's order, as UTF-8.
    std::vector<std::string> Numele() const;

private:
    GSErrCode cod_ = NoError;
    API_ListaTraducatoriIfc lista_;
};

}  // namespace fisiere
