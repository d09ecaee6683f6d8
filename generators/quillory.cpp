// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generators/quillory.h"

#include "generators/wordtable.h"

namespace Quillory {
namespace {

// FillInsultWords1 puts these into slots 1 to 50 of gInsultWords1; the static_assert in
// FillWordTable rejects the build unless the entry count is exactly one less than that table's 51
// slots.
constexpr const char* kWords1[] = {
    "artless", "bawdy", "beslubbering", "bootless", "churlish", "cockered", "clouted", "craven",
    "currish", "dankish", "dissembling", "droning", "errant", "fawning", "fobbing", "froward",
    "frothy", "gleeking", "goatish", "gorbellied", "impertinent", "infectious", "jarring",
    "loggerheaded", "lumpish", "mammering", "mangled", "mewling", "paunchy", "pribbling", "puking",
    "puny", "qualling", "rank", "reeky", "roguish", "ruttish", "saucy", "spleeny", "spongy",
    "surly", "tottering", "unmuzzled", "vain", "venomed", "villainous", "warped", "wayward",
    "weedy", "yeasty",
};
// Compound epithets for the middle place of an insult, each a single hyphenated or joined entry.
constexpr const char* kWords2[] = {
    "base-court", "bat-fowling", "beef-witted", "beetle-headed", "boil-brained", "clapper-clawed",
    "clay-brained", "common-kissing", "crook-pated", "dismal-dreaming", "dizzy-eyed", "doghearted",
    "dread-bolted", "earth-vexing", "elf-skinned", "fat-kidneyed", "fen-sucked", "flap-mouthed",
    "fly-bitten", "folly-fallen", "fool-born", "full-gorged", "guts-griping", "half-faced",
    "hasty-witted", "hedge-born", "hell-hated", "idle-headed", "ill-breeding", "ill-nurtured",
    "knotty-pated", "milk-livered", "motley-minded", "onion-eyed", "plume-plucked", "pottle-deep",
    "pox-marked", "reeling-ripe", "rough-hewn", "rude-growing", "rump-fed", "shard-borne",
    "sheep-biting", "spur-galled", "swag-bellied", "tardy-gaited", "tickle-brained",
    "toad-spotted", "unchin-snouted", "weather-bitten",
};
// Nouns for the last place; the same count rule ties this list to gInsultWords3.
constexpr const char* kWords3[] = {
    "apple-john", "baggage", "barnacle", "bladder", "boar-pig", "bugbear", "bum-bailey",
    "canker-blossom", "clack-dish", "clotpole", "coxcomb", "codpiece", "death-token", "dewberry",
    "flap-dragon", "flax-wench", "flirt-gill", "foot-licker", "fustilarian", "giglet", "gudgeon",
    "haggard", "harpy", "hedge-pig", "horn-beast", "hugger-mugger", "joithead", "lewdster", "lout",
    "maggot-pie", "malt-worm", "mammet", "measle", "minnow", "miscreant", "moldwarp",
    "mumble-news", "nut-hook", "pigeon-egg", "pignut", "puttock", "pumpion", "ratsbane", "scut",
    "skainsmate", "strumpet", "varlet", "vassal", "whey-face", "wagtail",
};

} // namespace

// All three tables have 51 slots, so each draw passes 50 to platform::RandomSlot; every slot stays
// an empty string until its Fill function runs.
std::array<QString, 51> gInsultWords1;
std::array<QString, 51> gInsultWords2;
std::array<QString, 51> gInsultWords3;

void FillInsultWords1() { FillWordTable(gInsultWords1, kWords1); }
void FillInsultWords2() { FillWordTable(gInsultWords2, kWords2); }
void FillInsultWords3() { FillWordTable(gInsultWords3, kWords3); }

// Draws one entry from each table in the order 1, 2, 3 and adds a blank after each, giving for
// example "craven fool-born varlet " with its trailing blank; called before the tables are filled,
// it returns three blanks.
QString GenerateInsult()
{
    QString insult;
    AppendRandomWord(insult, gInsultWords1);
    AppendRandomWord(insult, gInsultWords2);
    AppendRandomWord(insult, gInsultWords3);
    return insult;
}

} // namespace Quillory
