#pragma once
// A value the host works out from the open model and keeps while the model stays as it was (Proiectul::Revizia).
// An operation that changes the model itself may follow its change in the value and carry it over to the
// revision after: a run of such operations (stories or layers added one by one) then costs one walk of the model,
// not one each.
#include <cstdint>
#include <optional>
#include <utility>

namespace simulata {

template <typename T>
class TinutLaZi {
public:
    // The value for the model at `revizie`, worked out by `calcul` when the kept one is of another revision.
    template <typename Calcul>
    T& Pentru(std::uint64_t revizie, Calcul&& calcul) {
        if (!valoare_ || revizie_ != revizie) {
            valoare_.emplace(std::forward<Calcul>(calcul)());
            revizie_ = revizie;
        }
        return *valoare_;
    }
    // The caller changed the model once, from revision `inainte` to `dupa`, and the value with it: kept for `dupa`.
    // A value of another revision than `inainte` did not follow the change and is dropped.
    void Urmeaza(std::uint64_t inainte, std::uint64_t dupa) {
        if (valoare_ && revizie_ == inainte)
            revizie_ = dupa;
        else
            valoare_.reset();
    }

private:
    std::optional<T> valoare_;
    std::uint64_t revizie_ = 0;
};

}  // namespace simulata
