#pragma once
// The add-on's identity: its version and the names of the service it talks to, fixed when it is built.

inline constexpr char kVersiuneAddOn[] = "0.9.59";

// The service's public domain name.
inline constexpr char DomeniuServiciu[] = "kervo.ai";

// The account portal where the user finds the access key, and the prefix every access key begins with.
inline constexpr char kPortalulContului[] = "cont.kervo.ai";
inline constexpr char kPrefixulCheii[] = "krv";
