#pragma once
// The host's basic types and result codes as the add-on sees them.
#include <cstddef>
#include <cstdint>

using GSErrCode = std::int32_t;
using GSType = std::uint32_t;  // a four-character code, the first character in the top byte
using GSHandle = char**;       // a block of memory the host allocated; released through the host
using API_Token = std::uintptr_t;

inline constexpr GSErrCode NoError = 0;

// A four-character selector code as one 32-bit number: 'PROJ' is 0x50524F4A.
constexpr GSType CodSelector(const char (&text)[5]) {
    return (static_cast<GSType>(static_cast<unsigned char>(text[0])) << 24) |
           (static_cast<GSType>(static_cast<unsigned char>(text[1])) << 16) |
           (static_cast<GSType>(static_cast<unsigned char>(text[2])) << 8) |
           static_cast<GSType>(static_cast<unsigned char>(text[3]));
}

// The host's result codes that the add-on and the stand-in host name.
namespace api {
inline constexpr GSErrCode kOperatieLipsa = static_cast<GSErrCode>(0x81060387);  // the host left the entry empty
inline constexpr GSErrCode kEroareGenerala = static_cast<GSErrCode>(0x81060001);
inline constexpr GSErrCode kParametriGresiti = static_cast<GSErrCode>(0x81060009);
inline constexpr GSErrCode kFirGresit = static_cast<GSErrCode>(0x81060003);      // not on the main thread
inline constexpr GSErrCode kIdGresit = static_cast<GSErrCode>(0x81060004);       // unknown identifier or index
inline constexpr GSErrCode kRefuzat = static_cast<GSErrCode>(0x81060005);        // refused in the current state
inline constexpr GSErrCode kPasImbricat = static_cast<GSErrCode>(0x81060006);    // an undo step inside another
inline constexpr GSErrCode kInAfaraPasului = static_cast<GSErrCode>(0x81060007); // a model change outside a step
inline constexpr GSErrCode kAnulat = static_cast<GSErrCode>(0x81060008);         // the user cancelled
inline constexpr GSErrCode kFaraMemorie = static_cast<GSErrCode>(0x81060002);       // memory is short
inline constexpr GSErrCode kDejaInregistrat = static_cast<GSErrCode>(0x8106000A);
inline constexpr GSErrCode kVersiuneVeche = static_cast<GSErrCode>(0x81060068);   // refused in a project of an older version
inline constexpr GSErrCode kVersiuneNoua = static_cast<GSErrCode>(0x81060069);    // a file a newer version wrote
inline constexpr GSErrCode kPoligonGresit = static_cast<GSErrCode>(0x81060072);    // an outline the host rejects
inline constexpr GSErrCode kNumeFolosit = static_cast<GSErrCode>(0x8106012D);      // an attribute has the name
inline constexpr GSErrCode kStratBlocat = static_cast<GSErrCode>(0x8106012F);      // the element's layer is locked
inline constexpr GSErrCode kStratAscuns = static_cast<GSErrCode>(0x81060130);      // the element's layer is hidden
inline constexpr GSErrCode kNerezervat = static_cast<GSErrCode>(0x81060132);       // Teamwork: not reserved
inline constexpr GSErrCode kFaraDrept = static_cast<GSErrCode>(0x81060133);        // Teamwork: no right
// A stair the host cannot build: a design rule broken, a flight too short for its treads, a turn it cannot make.
inline constexpr GSErrCode kScaraImposibila = static_cast<GSErrCode>(0x81060901);
// A railing whose nodes or segments do not match its line.
inline constexpr GSErrCode kBalustradaNepotrivita = static_cast<GSErrCode>(0x81060902);
}  // namespace api
