#pragma once
// The system's store of secrets, where the access key lives: one credential per target name, holding a user
// name and some bytes, read, written and deleted whole. On Windows it is the Credential Manager (generic
// credentials persisted for the local machine); elsewhere the Secret Service, and never a plain file.
// Tests put an in-memory store in place of the system's, so that no test touches the user's own secrets.
#include <string>
#include <string_view>

#include "text/Text.hpp"

namespace platforma {

class MagazinCredentiale {
public:
    virtual ~MagazinCredentiale() = default;
    virtual bool Citeste(const TextLat& tinta, std::string& date) = 0;
    virtual bool Scrie(const TextLat& tinta, const std::string& utilizator, std::string_view date) = 0;
    virtual bool Sterge(const TextLat& tinta) = 0;
};

// The system's store (one per backend).
MagazinCredentiale& MagazinulSistemului();

// Puts `magazin` in use and returns the one it replaces (null: the system's store). The caller keeps
// `magazin` alive while in use.
MagazinCredentiale* FolosesteMagazinul(MagazinCredentiale* magazin);

// The credential's bytes as stored; false (and `date` empty) when it is absent or the store refuses.
bool CitesteCredentialul(const TextLat& tinta, std::string& date);

// Creates or replaces the credential of `tinta`; false when the store refuses.
bool ScrieCredentialul(const TextLat& tinta, const std::string& utilizator, std::string_view date);

// Deletes the credential of `tinta`; false when there was none or the store refuses.
bool StergeCredentialul(const TextLat& tinta);

}  // namespace platforma
