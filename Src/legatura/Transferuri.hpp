#pragma once
// File transfers around a relayed command: the upload of what an export produced, the template upload,
// and the template download that opens it. Connection thread.
#include <string>

#include "baza/Rezultat.hpp"
#include "legatura/Dirijare.hpp"

namespace legatura {

// Uploads the files an export listed in its reply; may rewrite the reply or turn it into an error.
legatura::Rezultat TrimitePlansele(const legatura::ContextComanda& context, legatura::Rezultat releu);

// Uploads the template the user allowed to send.
legatura::Rezultat UrcaSablonul(const legatura::ContextComanda& context, legatura::Rezultat releu);

// Downloads, verifies and opens a template ("sablon_deschide").
legatura::Rezultat DescarcaSablonul(const legatura::ContextComanda& context, const std::string& parametri);

}  // namespace legatura
