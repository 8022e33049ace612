#pragma once
// The add-on's identity: its version and the names of the service it talks to, fixed when it is built.

inline constexpr char kVersiuneAddOn[] = "0.9.59";

// The service's public domain name.
inline constexpr char DomeniuServiciu[] = "kervo.ai";

// The account portal where the user finds the access key, and the prefix every access key begins with.
inline constexpr char kPortalulContului[] = "cont.kervo.ai";
inline constexpr char kPrefixulCheii[] = "krv";

#include "Api/Tipuri.hpp"

// The add-on's two services, which the host calls by these codes (version 1): the relayed command, and
// the tool-settings dialog opened after a command has answered.
inline constexpr GSType kServiciulComanda = CodSelector("KRVC");
inline constexpr GSType kServiciulUnealta = CodSelector("KRVU");
inline constexpr int kVersiuneaServiciilor = 1;

// The service's command host, used when KERVO_SERVER does not name another base address.
inline constexpr char kGazdaComenzilor[] = "api.kervo.ai";
