#pragma once
// A transfer file built in memory, held as the reader holds one read from disk: its text kept, its drawing's entries
// left in it to be walked. Only parsed, not checked as a transfer file: a test gives whatever it builds.
#include <string>

#include <gtest/gtest.h>

#include "json/ParseazaJson.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"

namespace teste {

inline setari::FisierDeTransfer TransferDinText(std::string text) {
    setari::FisierDeTransfer fisier;
    fisier.text = std::move(text);
    EXPECT_TRUE(comenzi::ParseazaJsonFaraLista(fisier.text, fisier.document, "elemente", fisier.elemente,
                                               comenzi::TexteJson::Utf8, setari::kMarimeMaximaTransfer))
        << fisier.text.substr(0, 200);
    return fisier;
}

}  // namespace teste
