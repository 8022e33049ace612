// The access-key store on Windows: generic credentials of the Credential Manager, persisted for the local
// machine, holding the key's bytes as they are.
#include "platforma/Credentiale.hpp"

#include <windows.h>
#include <wincred.h>

#include "platforma/windows/Lat.hpp"

namespace platforma {

using windows::Lat;

namespace {

class ManagerulDeCredentiale final : public MagazinCredentiale {
public:
    bool Citeste(const TextLat& tinta, std::string& date) override {
        PCREDENTIALW credential = nullptr;
        if (!::CredReadW(Lat(tinta), CRED_TYPE_GENERIC, 0, &credential)) return false;
        const auto* octeti = reinterpret_cast<const char*>(credential->CredentialBlob);
        date.assign(octeti != nullptr ? octeti : "", octeti != nullptr ? credential->CredentialBlobSize : 0);
        ::CredFree(credential);
        return true;
    }

    bool Scrie(const TextLat& tinta, const std::string& utilizator, std::string_view date) override {
        // A count the credential cannot carry is refused here; the store itself refuses values over its limit.
        if (date.size() > MAXDWORD) return false;
        TextLat nume = tinta;
        TextLat utilizator_lat = Utf16DinUtf8(utilizator);
        CREDENTIALW credential{};
        credential.Type = CRED_TYPE_GENERIC;
        credential.TargetName = reinterpret_cast<LPWSTR>(nume.data());
        credential.CredentialBlobSize = static_cast<DWORD>(date.size());
        credential.CredentialBlob = reinterpret_cast<LPBYTE>(const_cast<char*>(date.data()));
        credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
        credential.UserName = reinterpret_cast<LPWSTR>(utilizator_lat.data());
        return ::CredWriteW(&credential, 0) != FALSE;
    }

    bool Sterge(const TextLat& tinta) override { return ::CredDeleteW(Lat(tinta), CRED_TYPE_GENERIC, 0) != FALSE; }
};

}  // namespace

MagazinCredentiale& MagazinulSistemului() {
    static ManagerulDeCredentiale magazin;
    return magazin;
}

}  // namespace platforma
