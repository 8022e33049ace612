#pragma once
// The service's access key: the user's own, kept in the system's credential store under "KERVO/" + the
// service's domain with the user name "kervo", or a test key from the environment while a test server is
// named. It is read afresh at every use: nothing of it is kept in memory, written to the log or shown.
// Any thread may read it; writes and deletes come from the main thread while the connection is stopped.
#include <string>

namespace legatura {

// The key every request to the service carries: the test key when KERVO_SERVER is set and KERVO_CHEIE_PROBA
// holds 1 to 254 characters and no control character, else the stored key; "" when there is none.
std::string AflaCheiaDeAcces();

// The stored key without its trailing NULs, blanks, CR and LF; "" when none is stored, when the store refuses,
// or when the key holds a control character.
std::string CitesteCheiaSalvata();

// Stores the key's bytes as they are; false when the store refused the write.
bool SalveazaCheia(const std::string& cheie);

// Deletes the stored key; a missing one is no error.
void StergeCheiaSalvata();

}  // namespace legatura
