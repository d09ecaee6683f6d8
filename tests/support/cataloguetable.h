// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The category catalogue written out as literal text, the one list the tests
// hold the program's texts against: the wheel label tooltip (also the red
// lamp's), the lit lamp's tooltip, the report box caption and the About caption.
#include <QtTest>

namespace fixture {

// Adds the columns index, wheel, light, report, about and one row per category.
inline void AddCatalogueRows()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("about");
    static const char* const rows[][4] = {
        {"Joke", "Joke", "Jokes", "Jokes:"},
        {"Mandralo Say", "Mandralo", "Mandralo", "Mandralo:"},
        {"Fortune", "Fortune", "Fortunes", "Fortunes:"},
        {"Murphy's Law", "Murphy's Law", "MurphysLaws", "Murphys Laws:"},
        {"Limerick", "Limerick", "Limericks", "Limericks:"},
        {"StarTrek", "Star Trek", "StarTrek", "Star Trek:"},
        {"Devils Dictionary", "Devils Dictionary", "Devils Dictionary", "Devils Dictionary:"},
        {"Sniglets", "Sniglet", "Sniglets", "Sniglets:"},
        {"Daffy Dictionary", "Daffy Dictionary", "Daffynitions", "Daffynitions:"},
        {"Wendlows", "Wendlow", "Wendlows", "Wendlows:"},
        {"Tech Terms", "Tech Terms", "Tech Terms", "Tech Terms:"},
        {"Puns", "Pun", "Puns", "Puns:"},
        {"Tovicks", "Tovick", "Tovicks", "Tovicks:"},
        {"Good to be a Man", "Good to be a Man", "To Be a Man", "To Be a Man:"},
        {"Real Programmers", "Real Programmers", "Real Programmers", "Real Programmers:"},
        {"No Arms - No Legs", "No Arms - No Legs", "No Arms/No Legs", "No Arms/Legs:"},
        {"Riddles", "Riddle", "Riddles", "Riddles:"},
        {"Tom Swifty", "Tom Swifty", "Tom Swifties", "Tom Swifties:"},
        {"Zarvo-ism", "Zarvo-ism", "Zarvo-ism", "Zarvo-isms:"},
        {"Blondes", "Blondes", "Blondes", "Blondes:"},
        {"Kids", "Kids", "Kids Jokes", "Kids Jokes:"},
        {"Brackendon", "Brackendon", "Brackendon", "Brackendon:"},
        {"Pellquist", "Pellquist", "Pellquist", "Pellquist:"},
        {"Dalvern", "Dalvern", "Dalvern", "Dalvern:"},
        {"Movie Quotes", "Movie Quotes", "Movie Quotes", "Movie Quotes:"},
        {"Hipsters", "Hipsters", "Hepsters", "Hepsters:"},
        {"Dad Jokes", "Dad Jokes", "Dad Jokes", "Dad Jokes:"},
        {"Insults", "Insults", "Insults", "Insults:"},
        {"Corporate BS", "Corporate BS", "Corp BS", "*Corporate BS:"},
        {"Quillorys Insults", "Quillorys Insults", "Quillorys", "*Quillorys:"},
        {"Quotes", "Quotes", "Quotes", "Quotes:"},
        {"Yo Mama", "Yo Mama", "Yo Mama", "YoMama:"},
        {"Demotivator", "Demotivator", "Demotivators", "Demotivators:"},
        {"Auto Acronym", "Auto Acronym", "Auto Acronyms", "Auto Acronyms:"},
        {"Poop", "Poop", "Poop", "Poop Word"},
    };
    int index = 1;
    for (const auto& row : rows) {
        QTest::addRow("%d %s", index, row[0]) << index << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                                              << QString::fromUtf8(row[2]) << QString::fromUtf8(row[3]);
        ++index;
    }
}

} // namespace fixture
