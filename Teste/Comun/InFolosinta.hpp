#pragma once
// Puts a replacement in use through one of the add-on's `Foloseste...` functions (which put theirs in use
// and return the one they replace) for the life of the object, and gives the one before back when it goes,
// even when the test stops half-way:
//     const teste::InFolosinta<legatura::FolosesteDispecerul> dispecer(DispecerDeProba);
namespace teste {

template <typename F>
struct ValoareaFolosita;
template <typename T>
struct ValoareaFolosita<T (*)(T)> {
    using Tip = T;
};

template <auto Foloseste>
class InFolosinta {
public:
    using Tip = typename ValoareaFolosita<decltype(Foloseste)>::Tip;

    explicit InFolosinta(Tip valoare) : anterioara_(Foloseste(valoare)) {}
    ~InFolosinta() { Foloseste(anterioara_); }
    InFolosinta(const InFolosinta&) = delete;
    InFolosinta& operator=(const InFolosinta&) = delete;

private:
    Tip anterioara_;
};

}  // namespace teste
