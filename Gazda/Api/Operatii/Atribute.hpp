#pragma once
// Project attributes: every attribute of one type, one attribute with its name, and a new attribute (inside an
// undo step: the name, from the string `uniStringNamePtr` points at, must be new to its type ignoring case; the
// new index is written into the record), a change of one attribute's record (its name, when `uniStringNamePtr`
// points at one, and its flags; inside an undo step) and the layer combination of an index applied to the
// layers (inside an undo step). An attribute's definition data (API_AttributeDefExt) comes in host blocks that
// the caller releases; a new attribute and a change of one may carry it. A deletion takes a list of one type's
// indices, all or none. One type's attributes are also read from another project file, with their definition
// data.
// Part of the one list (Operatii.hpp), with no include: the records its signatures name (Atribute.hpp) are
// included only where they are read, by the domain's wrappers (ApelAtribute.hpp) and the stand-in host.
#define KERVO_OPERATII_ATRIBUTE(X)                                                                              \
    X(ListaAtributelor, "", FirPrincipal, GSErrCode(API_AttrTypeID tip, API_ListaAtribute* lista))              \
    X(CitesteAtributul, "", FirPrincipal, GSErrCode(API_Attribute* atribut))                                   \
    X(CreeazaAtributul, "", FirPrincipal, GSErrCode(API_Attribute* atribut))                                   \
    X(SchimbaAtributul, "", FirPrincipal, GSErrCode(API_Attribute* atribut))                                   \
    X(AplicaCombinatiaDeStraturi, "CCLC", FirPrincipal, GSErrCode(API_AttributeIndex index))                   \
    X(DefinitiileAtributului, "", FirPrincipal,                                                                 \
      GSErrCode(API_AttrTypeID tip, API_AttributeIndex index, API_AttributeDefExt* definitii))                   \
    X(ElibereazaDefinitiileAtributului, "", FirPrincipal, GSErrCode(API_AttributeDefExt* definitii))             \
    X(CreeazaAtributulCuDefinitii, "", FirPrincipal,                                                            \
      GSErrCode(API_Attribute* atribut, const API_AttributeDefExt* definitii))                                  \
    X(SchimbaAtributulCuDefinitii, "", FirPrincipal,                                                            \
      GSErrCode(API_Attribute* atribut, const API_AttributeDefExt* definitii))                                  \
    X(StergeAtributele, "", FirPrincipal, GSErrCode(API_AttrTypeID tip, const API_ListaIndiciAtribute* indici)) \
    X(AtributeleDinFisier, "", FirPrincipal,                                                                    \
      GSErrCode(const IO::Location* fisier, API_AttrTypeID tip, API_AtributeDinFisier* atribute))
