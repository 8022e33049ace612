#pragma once
// A record the host keeps of what happened (alerts shown, calls made, saves asked for), for the tests and the
// host program to look through. Entries are numbered from the first ever added and only the last `capacitate`
// are kept, the oldest dropped first: over a long session the record neither grows without end nor slows the
// looks through it, and a look that remembers a number still finds what came after it.
#include <cstddef>
#include <deque>
#include <utility>

namespace simulata {

template <class T>
class JurnalMarginit {
public:
    explicit JurnalMarginit(std::size_t capacitate) : capacitate_(capacitate) {}

    // Keeps `intrare`, dropping the oldest entry beyond the capacity; returns the entry's number.
    std::size_t Adauga(T intrare) {
        intrari_.push_back(std::move(intrare));
        if (intrari_.size() > capacitate_) {
            intrari_.pop_front();
            ++primul_;
        }
        return Urmatorul() - 1;
    }
    // The entry with that number, nullptr when it was dropped or never added.
    T* Intrarea(std::size_t numar) {
        return numar >= primul_ && numar < Urmatorul() ? &intrari_[numar - primul_] : nullptr;
    }
    const T* Intrarea(std::size_t numar) const { return const_cast<JurnalMarginit*>(this)->Intrarea(numar); }
    // The number of the oldest entry kept, and the one the next entry gets (entries ever added).
    std::size_t Primul() const { return primul_; }
    std::size_t Urmatorul() const { return primul_ + intrari_.size(); }
    // Forgets every entry; the numbers go on from where they were.
    void Goleste() {
        primul_ += intrari_.size();
        intrari_.clear();
    }

    // The entries kept, oldest first, read as a container.
    std::size_t size() const { return intrari_.size(); }
    bool empty() const { return intrari_.empty(); }
    const T& operator[](std::size_t i) const { return intrari_[i]; }
    const T& front() const { return intrari_.front(); }
    const T& back() const { return intrari_.back(); }
    auto begin() const { return intrari_.begin(); }
    auto end() const { return intrari_.end(); }

private:
    std::size_t capacitate_;
    std::deque<T> intrari_;
    std::size_t primul_ = 0;
};

}  // namespace simulata
