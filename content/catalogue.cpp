// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/catalogue.h"

#include <cassert>

namespace {

using K = CategoryKind;

// Element 0 is unused so that the array index is the category index.
constexpr PerCategory<CategoryInfo> kCatalogue{{
    {"", "", "", "", K::Generated},
    {"Joke", "Joke", "Jokes", "Jokes:", K::Stored},
    {"Mandralo Say", "Mandralo", "Mandralo", "Mandralo:", K::Stored},
    {"Fortune", "Fortune", "Fortunes", "Fortunes:", K::Stored},
    {"Murphy's Law", "Murphy's Law", "MurphysLaws", "Murphys Laws:", K::Stored},
    {"Limerick", "Limerick", "Limericks", "Limericks:", K::Stored},
    {"StarTrek", "Star Trek", "StarTrek", "Star Trek:", K::Stored},
    {"Devils Dictionary", "Devils Dictionary", "Devils Dictionary", "Devils Dictionary:", K::Stored},
    {"Sniglets", "Sniglet", "Sniglets", "Sniglets:", K::Stored},
    {"Daffy Dictionary", "Daffy Dictionary", "Daffynitions", "Daffynitions:", K::Stored},
    {"Wendlows", "Wendlow", "Wendlows", "Wendlows:", K::Stored},
    {"Tech Terms", "Tech Terms", "Tech Terms", "Tech Terms:", K::Stored},
    {"Puns", "Pun", "Puns", "Puns:", K::Stored},
    {"Tovicks", "Tovick", "Tovicks", "Tovicks:", K::Stored},
    {"Good to be a Man", "Good to be a Man", "To Be a Man", "To Be a Man:", K::Stored},
    {"Real Programmers", "Real Programmers", "Real Programmers", "Real Programmers:", K::Stored},
    {"No Arms - No Legs", "No Arms - No Legs", "No Arms/No Legs", "No Arms/Legs:", K::Stored},
    {"Riddles", "Riddle", "Riddles", "Riddles:", K::Riddle},
    {"Tom Swifty", "Tom Swifty", "Tom Swifties", "Tom Swifties:", K::Stored},
    {"Zarvo-ism", "Zarvo-ism", "Zarvo-ism", "Zarvo-isms:", K::Stored},
    {"Blondes", "Blondes", "Blondes", "Blondes:", K::Stored},
    {"Kids", "Kids", "Kids Jokes", "Kids Jokes:", K::Stored},
    {"Brackendon", "Brackendon", "Brackendon", "Brackendon:", K::Stored},
    {"Pellquist", "Pellquist", "Pellquist", "Pellquist:", K::Stored},
    {"Dalvern", "Dalvern", "Dalvern", "Dalvern:", K::Stored},
    {"Movie Quotes", "Movie Quotes", "Movie Quotes", "Movie Quotes:", K::Stored},
    {"Hipsters", "Hipsters", "Hepsters", "Hepsters:", K::Stored},
    {"Dad Jokes", "Dad Jokes", "Dad Jokes", "Dad Jokes:", K::Stored},
    {"Insults", "Insults", "Insults", "Insults:", K::Stored},
    {"Corporate BS", "Corporate BS", "Corp BS", "*Corporate BS:", K::Generated},
    {"Quillorys Insults", "Quillorys Insults", "Quillorys", "*Quillorys:", K::Generated},
    {"Quotes", "Quotes", "Quotes", "Quotes:", K::Stored},
    {"Yo Mama", "Yo Mama", "Yo Mama", "YoMama:", K::Stored},
    {"Demotivator", "Demotivator", "Demotivators", "Demotivators:", K::Stored},
    {"Auto Acronym", "Auto Acronym", "Auto Acronyms", "Auto Acronyms:", K::Stored},
    {"Poop", "Poop", "Poop", "Poop Word", K::Stored},
}};

} // namespace

// The index must lie in 1..35; the assert is the only check on it, unlike IsStoredCategory and
// IsGeneratedCategory.
const CategoryInfo& Category(int index)
{
    assert(index >= 1 && index <= kCategoryCount);
    // Element 0 is an empty placeholder, so the category index is used directly as the array
    // index.
    return kCatalogue[static_cast<std::size_t>(index)];
}

bool IsStoredCategory(int index)
{
    // Bounds are tested first, so 0, 36 or a negative index returns false rather than reading the
    // table; both Stored and Riddle count as stored.
    return index >= 1 && index <= kCategoryCount && kCatalogue[static_cast<std::size_t>(index)].kind != K::Generated;
}

bool IsGeneratedCategory(int index)
{
    // Within 1..35 only 29 and 30 are Generated; element 0 is Generated too, but the range test
    // excludes it.
    return index >= 1 && index <= kCategoryCount && kCatalogue[static_cast<std::size_t>(index)].kind == K::Generated;
}

QString WheelCaption(int index)
{
    // The wheel tooltip is read as UTF-8.
    const QString tip = QString::fromUtf8(Category(index).wheelTip);
    // Only the exact tooltip "StarTrek" is rewritten: index 6 gives "Star Trek", while index 2
    // returns "Mandralo Say" unchanged.
    return tip == QLatin1String("StarTrek") ? QStringLiteral("Star Trek") : tip;
}

const GeneratedHeader& GeneratedCategoryHeader(int index)
{
    // Read as indexes into kPictureNames, 42 and 43 both name images\Corp-BS.gif, so the same
    // picture stands on both sides.
    static constexpr GeneratedHeader kCorporate{"Corporate BS", "Corporate BS", 42, 43};
    // 52 and 53 name images\Quillory_l.gif and images\Quillory_r.gif.
    static constexpr GeneratedHeader kInsult{"Quillory Insult", "Quillory", 52, 53};
    assert(IsGeneratedCategory(index));
    // Every index other than 29 gets the insult header; only the assert keeps indexes other than
    // 29 and 30 out.
    return index == kCorporateCategory ? kCorporate : kInsult;
}

// The order is fixed: data files name their pictures by these indexes.
const std::array<const char*, kPictureCount> kPictureNames{
    "images\\laughing_face_left.jpg", "images\\laughing_face_right.jpg", "images\\Mandralol.jpg",
    "images\\Mandralor.jpg", "images\\cookie_left.jpg", "images\\cookie_right.jpg",
    "images\\small_gavel_left.jpg", "images\\small_gavel_right.jpg", "images\\limerick_left.jpg",
    "images\\limerick_right.jpg", "images\\enterprise_left.jpg", "images\\enterprise_right.jpg",
    "images\\tech.gif", "images\\tech.gif", "images\\snig_left.gif", "images\\daffy_dictionary.jpg",
    "images\\dictionary.jpg", "images\\Wendlow_left.jpg", "images\\Wendlow_right.jpg",
    "images\\puns_l.gif", "images\\puns_r.gif", "images\\snig_right.gif", "images\\Tovick_l.jpg",
    "images\\Tovick_r.jpg", "images\\aman_l.jpg", "images\\aman_r.jpg", "images\\rp.jpg",
    "images\\rp.jpg", "images\\armslegs_l.jpg", "images\\armslegs_r.jpg", "images\\riddle_l.jpg",
    "images\\riddle_r.jpg", "images\\swiftie_l.jpg", "images\\swiftie_r.jpg", "images\\Zarvo_l.jpg",
    "images\\Zarvo_r.jpg", "images\\blondes_l.gif", "images\\blondes_r.gif", "images\\kids_l.jpg",
    "images\\kids_r.jpg", "images\\bkr.jpg", "images\\bkl.jpg", "images\\Corp-BS.gif",
    "images\\Corp-BS.gif", "images\\Pellquistr.jpg", "images\\Pellquistl.jpg", "images\\Dalvernr.jpg",
    "images\\Dalvernl.jpg", "images\\moviel.jpg", "images\\movier.jpg", "images\\Ruffertyr.jpg",
    "images\\Ruffertyl.jpg", "images\\Quillory_l.gif", "images\\Quillory_r.gif", "images\\dad_l.jpg",
    "images\\dad_r.jpg", "images\\insultl.jpg", "images\\insultr.jpg", "images\\quotesr.jpg",
    "images\\quotesl.jpg", "images\\yomama_r.jpg", "images\\yomama_l.jpg",
    "images\\demotivation_r.jpg", "images\\demotivation_l.jpg", "images\\autoacror.jpg",
    "images\\autoacrol.jpg", "images\\poopr.gif", "images\\poopl.gif",
};

// Holds default-constructed strings until FillPictureTable has been called.
std::array<QString, kPictureCount> gPictureTable;

// Converts each name as Latin-1 and keeps its backslash separators, so every entry stays exactly
// as data files spell it; calling it again writes the same values.
void FillPictureTable()
{
    // kPictureNames and gPictureTable both have kPictureCount elements, so i indexes both.
    for (std::size_t i = 0; i < kPictureNames.size(); ++i)
        gPictureTable[i] = QString::fromLatin1(kPictureNames[i]);
}
