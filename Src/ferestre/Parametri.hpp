#pragma once
// The small readers and writers that the consent and project-file commands share. Main thread.
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace ferestre {

// The member `cale`: a non-empty string, else comenzi::Eroare "lipseste fisierul".
std::string CitesteParametrulCale(const rapidjson::Value& parametri);

// The member as a double when it is any JSON number, else 0.
double IaNumarSauZero(const rapidjson::Value& parametri, const char* cheie);

// After the path's last ".", ASCII letters lowered; "" without a dot. A dot in a folder name counts.
std::string ExtensiaFisierului(std::string_view cale);

// After the path's last slash or backslash; the whole path without one.
std::string NumeleFisierului(std::string_view cale);

// The same path ignoring letter case; nothing else is normalised.
bool AceeasiCale(const std::string& a, const std::string& b);

// One member of a yes/no reply: a key and its string value.
struct PerecheDeRaspuns {
    const char* cheie;
    std::string valoare;
};

// {cheie_steag: steag, then the pairs in order}.
std::string RaspunsCuSteag(const std::vector<PerecheDeRaspuns>& perechi, bool steag, const char* cheie_steag);

// The parameters as a JSON object, else comenzi::Eroare "parametri invalizi".
void ParseazaParametrii(const std::string& parametri, rapidjson::Document& document);

}  // namespace ferestre
