#pragma once
// The graphic overrides: the combinations, rules and rule groups listed (a host block of GUIDs) and read one by
// one by GUID, a combination with the GUIDs of its rules; a combination made, changed (its name, and its rules
// unless none are passed) and deleted; a rule made in a group (nil: in none), changed and deleted, a deleted rule
// leaving every combination.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Suprascrieri.hpp) are
// included only where they are read, by the domain's wrappers (ApelSuprascrieri.hpp) and the stand-in host.
#define KERVO_OPERATII_SUPRASCRIERI(X)                                                                          \
    X(CombinatiileDeSuprascrieri, "", FirPrincipal, GSErrCode(GSHandle* guiduri, std::int32_t* numar))          \
    X(CombinatiaDeSuprascrieri, "", FirPrincipal,                                                               \
      GSErrCode(API_OverrideCombination* combinatie, std::vector<API_Guid>* reguli))                            \
    X(RegulileDeSuprascriere, "", FirPrincipal, GSErrCode(GSHandle* guiduri, std::int32_t* numar))              \
    X(RegulaDeSuprascriere, "", FirPrincipal, GSErrCode(API_OverrideRule* regula))                              \
    X(GrupurileDeReguli, "", FirPrincipal, GSErrCode(GSHandle* guiduri, std::int32_t* numar))                   \
    X(GrupulDeReguli, "", FirPrincipal, GSErrCode(API_OverrideRuleGroup* grup))                                 \
    X(CreeazaCombinatiaDeSuprascrieri, "", FirPrincipal,                                                        \
      GSErrCode(API_OverrideCombination* combinatie, const std::vector<API_Guid>* reguli))                      \
    X(CreeazaRegulaDeSuprascriere, "", FirPrincipal, GSErrCode(API_OverrideRule* regula, const API_Guid* grup)) \
    X(SchimbaCombinatiaDeSuprascrieri, "", FirPrincipal,                                                        \
      GSErrCode(const API_OverrideCombination* combinatie, const std::vector<API_Guid>* reguli))                \
    X(SchimbaRegulaDeSuprascriere, "", FirPrincipal, GSErrCode(const API_OverrideRule* regula))                 \
    X(StergeCombinatiaDeSuprascrieri, "", FirPrincipal, GSErrCode(const API_OverrideCombination* combinatie))   \
    X(StergeRegulaDeSuprascriere, "", FirPrincipal, GSErrCode(const API_OverrideRule* regula))
