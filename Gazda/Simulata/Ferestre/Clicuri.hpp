#pragma once
// The scripted user at the host's point and line input: the clicks (and Esc) queued ahead by tests and
// scenarios, taken one per input, and every input the host showed, with its prompt and where it was asked.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Api/IntrarePunct.hpp"
#include "Api/Ferestre.hpp"

namespace simulata {

// What the user does at the next input: clicks a point of the model, or presses Esc.
struct ClicUtilizator {
    bool esc = false;
    double x = 0.0, y = 0.0;
    static ClicUtilizator In(double px, double py) { return {false, px, py}; }
    static ClicUtilizator Esc() { return {true, 0.0, 0.0}; }
};

enum class FelIntrare { Punct, Linie };

// One input the host showed.
struct CerereDeClic {
    FelIntrare fel = FelIntrare::Punct;
    std::string prompt;  // UTF-8, as the add-on wrote it
    API_WindowTypeID fereastra = APIWind_None;  // the window in front while the user clicked
    short etaj = 0;                             // the current story then
    API_Coord3D inceput;                        // a line's first point
    std::optional<API_Coord3D> clic;            // the clicked point; none: Esc
    bool din_script = false;                    // false: nothing was queued, the user pressed Esc
};

class Clicuri {
public:
    void Adauga(ClicUtilizator clic) { coada_.push_back(clic); }
    std::size_t Ramase() const { return coada_.size(); }
    // The next queued action; with none queued the user presses Esc.
    ClicUtilizator Urmatorul(bool& din_script);
    void Inregistreaza(CerereDeClic cerere);
    const std::vector<CerereDeClic>& Cererile() const { return cereri_; }
    void Observa(std::function<void(const CerereDeClic&)> observator) { observator_ = std::move(observator); }

private:
    std::deque<ClicUtilizator> coada_;
    std::vector<CerereDeClic> cereri_;
    std::function<void(const CerereDeClic&)> observator_;
};

}  // namespace simulata
