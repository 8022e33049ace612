#include "platforma/Credentiale.hpp"

#include <libsecret/secret.h>

#include <memory>

#include "platforma/posix/Eliberare.hpp"

namespace platforma {

namespace {

using Serviciu = std::unique_ptr<SecretService, Eliberare<g_object_unref>>;
using Atribute = std::unique_ptr<GHashTable, Eliberare<g_hash_table_unref>>;
using Valoare = std::unique_ptr<SecretValue, Eliberare<secret_value_unref>>;

// Items are found by the target name alone, as the Credential Manager finds a generic credential; the user
// name is stored beside it.
const SecretSchema& Schema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "ro.kervo.Cheie";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"tinta", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"utilizator", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

Atribute AtributeleTintei(const TextLat& tinta) {
    Atribute atribute(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(atribute.get(), g_strdup("tinta"), g_strdup(Utf8DinUtf16(tinta).c_str()));
    return atribute;
}

// The Secret Service on the session bus itself, never libsecret's other backends (such as its local file),
// so that a missing service means no key rather than a key kept somewhere else. Null when none answers.
Serviciu ServiciulSecretelor() {
    return Serviciu(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr));
}

class MagazinulSecretelor final : public MagazinCredentiale {
public:
    bool Citeste(const TextLat& tinta, std::string& date) override {
        const Serviciu serviciu = ServiciulSecretelor();
        if (!serviciu) return false;
        const Atribute atribute = AtributeleTintei(tinta);
        // The value is taken as bytes, NUL bytes and all, exactly as it was stored.
        const Valoare valoare(secret_service_lookup_sync(serviciu.get(), &Schema(), atribute.get(), nullptr, nullptr));
        if (!valoare) return false;
        gsize lungime = 0;
        const gchar* octeti = secret_value_get(valoare.get(), &lungime);
        date.assign(octeti != nullptr ? octeti : "", octeti != nullptr ? lungime : 0);
        return true;
    }

    bool Scrie(const TextLat& tinta, const std::string& utilizator, std::string_view date) override {
        const Serviciu serviciu = ServiciulSecretelor();
        if (!serviciu) return false;
        const std::string nume = Utf8DinUtf16(tinta);
        const Atribute atribute = AtributeleTintei(tinta);
        g_hash_table_insert(atribute.get(), g_strdup("utilizator"), g_strdup(utilizator.c_str()));
        // Stored as bytes of the given length, so any byte, NUL included, comes back unchanged.
        const Valoare valoare(secret_value_new(date.data(), static_cast<gssize>(date.size()), "text/plain"));
        if (!valoare) return false;
        return secret_service_store_sync(serviciu.get(), &Schema(), atribute.get(), SECRET_COLLECTION_DEFAULT,
                                         nume.c_str(), valoare.get(), nullptr, nullptr) != FALSE;
    }

    bool Sterge(const TextLat& tinta) override {
        const Serviciu serviciu = ServiciulSecretelor();
        if (!serviciu) return false;
        const Atribute atribute = AtributeleTintei(tinta);
        return secret_service_clear_sync(serviciu.get(), &Schema(), atribute.get(), nullptr, nullptr) != FALSE;
    }
};

}  // namespace

MagazinCredentiale& MagazinulSistemului() {
    static MagazinulSecretelor magazin;
    return magazin;
}

}  // namespace platforma
