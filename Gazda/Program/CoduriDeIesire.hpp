#pragma once
// What kervo-gazda's exit code says: one code per kind of failure, so a script can tell a broken add-on from
// a mistyped path.
namespace program {

inline constexpr int kReusit = 0;            // everything went well
inline constexpr int kPasEsuat = 1;          // a scenario step failed, or the add-on broke the host's rules
inline constexpr int kArgumenteGresite = 2;  // the command line is not one the program takes
inline constexpr int kFisierNecitit = 3;     // a file the command line names cannot be read
inline constexpr int kProiectGresit = 4;     // the project file is not a project the host opens
inline constexpr int kAddOnNepornit = 5;     // the add-on did not load or start

}  // namespace program
