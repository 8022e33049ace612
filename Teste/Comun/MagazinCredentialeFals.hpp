#pragma once
// An in-memory credential store in place of the system's for the life of the object, so that tests read,
// write and delete keys without touching the user's own secrets. It can play a store that refuses.
#include <map>
#include <mutex>
#include <optional>

#include "platforma/Credentiale.hpp"

namespace teste {

class MagazinCredentialeFals final : public platforma::MagazinCredentiale {
public:
    struct Credential {
        std::string utilizator;
        std::string date;
    };

    MagazinCredentialeFals();
    ~MagazinCredentialeFals() override;
    MagazinCredentialeFals(const MagazinCredentialeFals&) = delete;
    MagazinCredentialeFals& operator=(const MagazinCredentialeFals&) = delete;

    bool Citeste(const platforma::TextLat& tinta, std::string& date) override;
    bool Scrie(const platforma::TextLat& tinta, const std::string& utilizator, std::string_view date) override;
    bool Sterge(const platforma::TextLat& tinta) override;

    // What the store holds for `tinta`, as another tool may have written it, or nothing.
    void Pune(const platforma::TextLat& tinta, Credential credential);
    std::optional<Credential> Ia(const platforma::TextLat& tinta) const;

    // While set, every read, write and delete is refused and changes nothing.
    void Refuza(bool refuza);

private:
    platforma::MagazinCredentiale* anterior_;  // given back when this one goes
    mutable std::mutex mutex_;
    std::map<platforma::TextLat, Credential> credentiale_;
    bool refuza_ = false;
};

}  // namespace teste
