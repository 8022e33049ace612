#pragma once
// The title block's side of Project Info: its autotext references found by key or label, the custom fields the
// block needs made when missing, and the empty fields filled from what the assistant took from the documents.
// Main thread.
#include <initializer_list>
#include <string>
#include <string_view>

#include "Api/InfoProiect.hpp"
#include "modelare/documentatie/ParametriCartus.hpp"

namespace modelare {

// The labels of the custom fields the block needs, in the order they are made.
inline constexpr std::string_view kCampuriCartus[] = {"Faza", "Nr. înmatriculare elaborator", "Șef proiect",
                                                      "Proiectat", "Desenat", "Verificat"};

// "<KEY>" of the first entry whose key, in capitals, is one of `chei` (the keys in their order, each over the
// whole list), the key as the host lists it; "" when none.
std::string AutotextDupaCheie(const API_RanduriInfo& lista, std::initializer_list<std::string_view> chei);
// "<KEY>" of the first entry whose label is `eticheta` exactly; "" when none.
std::string AutotextDupaEticheta(const API_RanduriInfo& lista, std::string_view eticheta);

// The autotext list (Project Info with the host's other autotexts); empty when the host gives none.
API_RanduriInfo CitesteAutotextele();

// Makes, inside the step that fills them, the custom fields of kCampuriCartus the list lacks (none for the registration
// number when the host has its own key for it), then reads the list again when it made any.
void AsiguraCampurileCartusului(API_RanduriInfo& lista);

// Inside an undo step: every empty field of the block (blanks and tabs count as empty) gets its text from the
// operation's `valori`, or a blank; the labels written go to `umplute` or, written blank, to `goale`.
void CompleteazaProjectInfo(const ParametriCartus& parametri, const API_RanduriInfo& lista, std::string& umplute,
                            std::string& goale);

// The two lists of labels as warnings, after what `atentie` holds.
void RaporteazaProjectInfo(const std::string& umplute, const std::string& goale, std::string& atentie);

// `text` after `lista`, with `separator` between them when both hold something.
void Adauga(std::string& lista, std::string_view text, std::string_view separator);

}  // namespace modelare
