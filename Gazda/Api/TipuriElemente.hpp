#pragma once
// The host's element types, listed once for the add-on and the stand-in host: the host's name of each type,
// its number, the stand-in's Romanian name for it and its word (a singular Romanian noun in ASCII, which the
// stand-in's project files write). Every other table of element types is made from this list or names its
// types from it.
#define KERVO_TIPURI_ELEMENTE(X)                               \
    X(API_WallID, 1, Perete, "perete")                        \
    X(API_ColumnID, 2, Stalp, "stalp")                        \
    X(API_BeamID, 3, Grinda, "grinda")                        \
    X(API_WindowID, 4, Fereastra, "fereastra")                \
    X(API_DoorID, 5, Usa, "usa")                              \
    X(API_ObjectID, 6, Obiect, "obiect")                      \
    X(API_LampID, 7, Lampa, "lampa")                          \
    X(API_SlabID, 8, Placa, "placa")                          \
    X(API_RoofID, 9, Acoperis, "acoperis")                    \
    X(API_MeshID, 10, Teren, "teren")                         \
    X(API_DimensionID, 11, Cota, "cota")                      \
    X(API_LevelDimensionID, 13, CotaNivel, "cota_nivel")      \
    X(API_TextID, 15, Text, "text")                           \
    X(API_LabelID, 16, Eticheta, "eticheta")                  \
    X(API_ZoneID, 17, Zona, "zona")                           \
    X(API_HatchID, 18, Hasura, "hasura")                      \
    X(API_LineID, 19, Linie, "linie")                         \
    X(API_PolyLineID, 20, Polilinie, "polilinie")             \
    X(API_ArcID, 21, Arc, "arc")                              \
    X(API_CircleID, 22, Cerc, "cerc")                         \
    X(API_CutPlaneID, 25, Sectiune, "sectiune")               \
    X(API_DrawingID, 30, Desen, "desen")                      \
    X(API_PictureID, 31, Imagine, "imagine")                  \
    X(API_ElevationID, 33, Fatada, "fatada")                  \
    X(API_HotlinkID, 36, Modul, "modul")                      \
    X(API_CurtainWallID, 37, PereteCortina, "perete_cortina") \
    X(API_ShellID, 43, Invelitoare, "invelitoare")            \
    X(API_SkylightID, 44, Luminator, "luminator")             \
    X(API_MorphID, 45, Morf, "morf")                          \
    X(API_StairID, 47, Scara, "scara")                        \
    X(API_RailingID, 51, Balustrada, "balustrada")

// The host's element type number. A plain number: the host may answer with a type of no name here.
using API_ElemTypeID = short;

inline constexpr API_ElemTypeID API_ZombieElemID = 0;  // no element type
// What a section or an elevation cuts or sees: the host works them out from the model each time they are listed
// in such a view's database; no tool makes them and no project file holds them.
inline constexpr API_ElemTypeID API_SectElemID = 29;
#define KERVO_TIP_ELEMENT(gazda, numar, nume, cuvant) inline constexpr API_ElemTypeID gazda = numar;
KERVO_TIPURI_ELEMENTE(KERVO_TIP_ELEMENT)
#undef KERVO_TIP_ELEMENT
