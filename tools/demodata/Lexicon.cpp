/*
 * Serves the invented word stock as fixed constexpr tables of UTF-8 string views, each handed out
 * as a span over static storage, so a span stays valid for the whole run and never allocates. The
 * seven assonance tables are also gathered into one array of spans, so a caller can choose a group
 * by index and then pick line endings from it. The order of entries is part of the output: a
 * seeded Random that picks by index from these spans gives other words if entries are added,
 * removed or reordered.
 */
#include "Lexicon.h"

#include <array>

namespace corvane::demodata::lexicon {

namespace {

using namespace std::string_view_literals;

// Bare names that fill the "@" slots of openings and middles.
constexpr std::array kNames = {
    "Aucelin"sv,    "Gondemar"sv,  "Ysoret"sv,    "Bertolais"sv, "Malquidant"sv, "Ermenfroi"sv,
    "Clarmondin"sv, "Orgalis"sv,   "Sanguinor"sv, "Guimar"sv,    "Hildrevan"sv,  "Tiedrel"sv,
    "Amalvis"sv,    "Sorelinde"sv, "Brisemont"sv, "Josserant"sv, "Aëlis"sv,      "Rainmer"sv,
};

// Place names for the "#" slots; some have more than one word, so one pick can add several words
// to a verse.
constexpr std::array kPlaces = {
    "Monbrenne"sv,   "Valsorel"sv,    "Roche Ombrane"sv, "Lusarde"sv,
    "Port Orfrei"sv, "Castel Brun"sv, "Aiglemor"sv,      "Sanzerre la Grant"sv,
};

// Verse beginnings: some carry a "@" or "#" slot, at the end or after a word, and many carry none.
constexpr std::array kOpenings = {
    "Li quens @"sv,      "Dist @"sv,
    "Sire @"sv,          "Li rois @"sv,
    "Quant l'oï @"sv,    "Ez vos @"sv,
    "Vers #"sv,          "Devant la tor"sv,
    "Parmi le val"sv,    "A mienuit"sv,
    "Au matinet"sv,      "Or oiez, seignor"sv,
    "Par grant vertu"sv, "Sor son cheval"sv,
    "En la cité"sv,      "Desoz un pin"sv,
    "Dame @"sv,          "Li dus de #"sv,
    "Tuit li baron"sv,   "Li païen"sv,
    "Lors s'escria"sv,   "Grant fu la noise"sv,
    "Pres de #"sv,       "Dedenz #"sv,
    "Li niés @"sv,       "Cele reïne"sv,
    "A icel mot"sv,      "Es prez de #"sv,
};

// Verse middles, placed between an opening and an assonance ending; a few hold a slot in the
// middle of the phrase.
constexpr std::array kMiddles = {
    "s'en vait tot"sv,       "a le cuer"sv,
    "en fu mout"sv,          "li respont par"sv,
    "fiert un paien"sv,      "tint l'escu"sv,
    "vint a @ tot"sv,        "a fait son cors"sv,
    "de l'ost s'est"sv,      "ot le vis"sv,
    "a son cri"sv,           "le fist mout"sv,
    "broche le"sv,           "ala veoir le"sv,
    "en a son brant"sv,      "vers # s'en va"sv,
    "dist a @ qu'il est"sv,  "a trait l'espié"sv,
    "s'est aficié tot"sv,    "ne fu pas"sv,
    "plore des ieus le"sv,   "prist a parler, mout"sv,
    "de duel cuide estre"sv, "remest iluec"sv,
    "tient le fort"sv,       "voit son seignor"sv,
    "a la porte"sv,
};

// The accented capitals take two bytes each in UTF-8, so byte length and letter count differ for
// these words.
constexpr std::array kCapitalWords = {
    "NOËL"sv,    "ÉLOÏS"sv, "MAÜRIN"sv,    "ÄLIXE"sv,     "BRÖNDEL"sv, "GONDEMAR"sv,
    "SEIGNOR"sv, "DEUS"sv,  "MONBRENNE"sv, "ÉRMENFROI"sv, "AËLIS"sv,   "ORGALIS"sv,
};

// Each numeral starts and ends with a middle dot, which takes two bytes in UTF-8.
constexpr std::array kNumerals = {
    "·II·"sv, "·III·"sv, "·IIII·"sv, "·VII·"sv, "·X·"sv, "·XV·"sv, "·XX·"sv, "·C·"sv, "·M·"sv,
};

// Nouns to follow a numeral, kept in a table of their own.
constexpr std::array kCounted = {
    "chevaliers"sv, "mile paiens"sv, "jorz"sv, "somiers"sv, "escuz"sv, "barons"sv, "liues"sv,
};

constexpr std::array kAssonanceE = {
    "cité"sv, "armé"sv,  "loé"sv,  "trové"sv, "escrié"sv, "mené"sv, "doné"sv,  "apelé"sv,
    "afié"sv, "pensé"sv, "celé"sv, "livré"sv, "bouté"sv,  "iré"sv,  "aorné"sv,
};
constexpr std::array kAssonanceAnt = {
    "avant"sv,  "sanglant"sv, "tranchant"sv, "corant"sv,  "grant"sv,      "vaillant"sv, "ferrant"sv,
    "pesant"sv, "luisant"sv,  "chantant"sv,  "plorant"sv, "Malquidant"sv, "errant"sv,
};
constexpr std::array kAssonanceIer = {
    "destrier"sv, "chevalier"sv, "mostier"sv, "acier"sv,   "loier"sv,  "vergier"sv,
    "mangier"sv,  "aidier"sv,    "cuidier"sv, "plenier"sv, "legier"sv, "premier"sv,
};
constexpr std::array kAssonanceOn = {
    "baron"sv,     "raison"sv,  "maison"sv, "gonfanon"sv, "blason"sv,     "sablon"sv,
    "contençon"sv, "traïson"sv, "pardon"sv, "felon"sv,    "compaignon"sv, "Clarmondin"sv,
};
constexpr std::array kAssonanceI = {
    "ami"sv,   "ci"sv, "merci"sv, "hardi"sv, "mari"sv,   "failli"sv,
    "garni"sv, "oï"sv, "servi"sv, "parti"sv, "choisi"sv, "issi"sv,
};
constexpr std::array kAssonanceEe = {
    "espee"sv, "menee"sv,  "loee"sv,    "contree"sv, "assemblee"sv, "celee"sv,
    "amee"sv,  "saluee"sv, "honoree"sv, "posee"sv,   "esgaree"sv,   "Sorelinde la senee"sv,
};
constexpr std::array kAssonanceOr = {
    "seignor"sv, "dolor"sv, "honor"sv, "vigor"sv, "jor"sv,    "tor"sv,
    "estor"sv,   "flor"sv,  "paor"sv,  "amor"sv,  "contor"sv, "Aiglemor"sv,
};

// The group index is the position in this list, from 0 to 6; assonanceCount() reports its size,
// and that size is fixed by the declared array type.
constexpr std::array<std::span<const std::string_view>, 7> kAssonances = {
    kAssonanceE, kAssonanceAnt, kAssonanceIer, kAssonanceOn,
    kAssonanceI, kAssonanceEe,  kAssonanceOr,
};

} // namespace

std::span<const std::string_view> names() {
    return kNames;
}
std::span<const std::string_view> places() {
    return kPlaces;
}
std::span<const std::string_view> openings() {
    return kOpenings;
}
std::span<const std::string_view> middles() {
    return kMiddles;
}
std::span<const std::string_view> capitalWords() {
    return kCapitalWords;
}
std::span<const std::string_view> numerals() {
    return kNumerals;
}
std::span<const std::string_view> counted() {
    return kCounted;
}
int assonanceCount() {
    return int(kAssonances.size());
}
// group must lie in 0 to assonanceCount() - 1, because std::array's operator[] checks no bounds.
std::span<const std::string_view> assonance(int group) {
    return kAssonances[std::size_t(group)];
}

} // namespace corvane::demodata::lexicon
