// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>

// Qt Test runs each private slot as one test, and a slot named X_data supplies the rows for the
// slot named X, so each such pair has to keep matching names. The comments group the slots by the
// source file that defines them. Every test drives the jestorama-data binary from the build
// folder, except importFortune and importFortuneNothingLeft, which call the import code directly.
// unwritableStandardOutput skips itself on systems without /dev/full.
class DataToolTest : public QObject {
    Q_OBJECT

private slots:
    // tst_datatool_source.cpp
    void roundTrip_data();
    void roundTrip();
    void packedLayout_data();
    void packedLayout();
    void roundTripCollection();
    void packEntryLimit();
    void packErrors_data();
    void packErrors();
    void unpackErrors_data();
    void unpackErrors();

    // tst_datatool_check.cpp
    void checkFindings_data();
    void checkFindings();
    void checkFolder();
    void checkRepeatsAcrossFiles();
    void checkKidsWords_data();
    void checkKidsWords();
    void checkMissingPaths();

    // tst_datatool_fortune.cpp
    void importFortune_data();
    void importFortune();
    void importFortuneNothingLeft();
    void importFortuneCommand();

    // tst_datatool_synth.cpp
    void synthDeterministic();
    void synthEntryShape_data();
    void synthEntryShape();
    void synthCounts_data();
    void synthCounts();

    // tst_datatool_random.cpp
    void randomCommand_data();
    void randomCommand();
    void randomGenerated_data();
    void randomGenerated();
    void randomNameAndNumberAgree();
    void randomKidsModeNeverMarked();
    void randomShares_data();
    void randomShares();

    // tst_datatool_similar.cpp
    void similarMeasure_data();
    void similarMeasure();
    void similarFindsRepeats_data();
    void similarFindsRepeats();
    void similarInputs();

    // tst_datatool_cli.cpp
    void noArguments();
    void unwritableStandardOutput();
    void exitCodes_data();
    void exitCodes();
    void failedRunLeavesOutput_data();
    void failedRunLeavesOutput();
    void packLeavesSourceAlone();
};
