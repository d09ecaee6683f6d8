// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The twips tables the windows and the asset maker share: the wheel's
// positions, the main window's pictures, where the other windows open and the
// sizes of the pictures drawn for them.
#include "content/catalogue.h"
#include "kit/twips.h"

#include <array>

// Colours the windows and the pictures drawn for them share, as QRgb values
// (plain numbers here, so this header needs no Qt Gui).
inline constexpr unsigned int kMainBackdrop = 0xff1c1640; // the main window beyond the wheel picture
inline constexpr unsigned int kResultCyan = 0xffc0ffff;   // the result window, its pictures' backgrounds

// One row per wheel position (index 1 to 35; element 0 unused).
struct WheelPosition {
    TwipsRect label;   // transparent label lying over the painted name
    int lampLeft, lampTop;
    int angle;         // degrees clockwise from twelve o'clock
};

inline constexpr int kLampSize = 225;
inline constexpr int kWheelCentreX = 10050;
inline constexpr int kWheelCentreY = 7690;
// The red marker of position 5 lies this much higher than its lit lamp.
inline constexpr int kRedLampFiveTop = 4070;

inline constexpr PerCategory<WheelPosition> kWheel{{
    {{0, 0, 0, 0}, 0, 0, 0},
    {{9600, 1320, 975, 1785}, 10020, 250, 1},
    {{10800, 1560, 1320, 1365}, 11910, 530, 16},
    {{12240, 2520, 1215, 915}, 13690, 1290, 31},
    {{13320, 3480, 1275, 1005}, 15240, 2550, 47},
    {{14040, 4680, 1185, 975}, 16350, 4080, 61},
    {{14280, 5760, 1635, 1245}, 17020, 5790, 76},
    {{14400, 7200, 1935, 1140}, 17240, 7620, 90},
    {{14400, 8520, 1245, 1095}, 16980, 9520, 105},
    {{13560, 9720, 1725, 1245}, 16170, 11380, 121},
    {{12840, 10920, 1455, 900}, 14950, 12860, 136},
    {{11880, 11760, 1245, 1200}, 13440, 13960, 151},
    {{10680, 12240, 1065, 1335}, 11700, 14620, 166},
    {{9360, 12360, 1185, 1335}, 9780, 14850, 181},
    {{8040, 11880, 1185, 1695}, 7920, 14550, 196},
    {{6840, 11520, 1065, 1335}, 6200, 13810, 211},
    {{5640, 10560, 1425, 1215}, 4680, 12610, 226},
    {{4560, 9600, 1665, 1215}, 3590, 11140, 241},
    {{4080, 8400, 1665, 1335}, 2880, 9420, 255},
    {{3840, 7080, 1785, 1215}, 2640, 7560, 270},
    {{4080, 5640, 1545, 1215}, 2880, 5710, 285},
    {{4320, 4320, 2025, 1335}, 3710, 3750, 302},
    {{5400, 3240, 1545, 1215}, 4880, 2290, 316},
    {{6600, 2400, 1665, 1215}, 6400, 1180, 331},
    {{8040, 1680, 1305, 1575}, 8150, 490, 346},
    {{14400, 240, 1425, 1335}, 14640, 1560, 38},
    {{16080, 2280, 1185, 1335}, 16110, 3120, 54},
    {{16920, 3720, 1425, 1695}, 17030, 4800, 69},
    {{17520, 6360, 1425, 1095}, 17480, 6720, 84},
    {{17400, 8280, 1425, 1215}, 17450, 8640, 98},
    {{16920, 10320, 1425, 1575}, 16870, 10590, 113},
    {{15720, 12000, 1185, 1575}, 15830, 12270, 129},
    {{14160, 13440, 1185, 1575}, 14400, 13650, 144},
    {{4440, 13320, 1185, 1575}, 5280, 13440, 218},
    {{3000, 11640, 1065, 1500}, 3950, 12080, 233},
    {{2040, 9960, 1065, 1260}, 3020, 10330, 248},
}};

// Main window: client area and the picture controls (the asset maker draws
// each picture at the size its control has here).
inline constexpr int kMainWidth = 22005;
inline constexpr int kMainHeight = 14955;
inline constexpr TwipsRect kImgInstructions{1500, 14500, 1800, 465};
inline constexpr TwipsRect kImgSpin{600, 6960, 1485, 1485};
inline constexpr TwipsRect kImgSniff{17040, 14160, 960, 735};
inline constexpr TwipsRect kImgPrint{18840, 14040, 960, 960};
inline constexpr TwipsRect kImgExit{240, 13560, 1005, 1500};
inline constexpr TwipsRect kImgWheel{0, 0, 20100, 15210};
inline constexpr TwipsRect kLabel1{8880, 6600, 2400, 1095};
inline constexpr TwipsRect kLabel2{9120, 7800, 1905, 960};
inline constexpr TwipsRect kLblVersion{240, 240, 1005, 225};
inline constexpr TwipsRect kLblSpin{930, 7500, 855, 420};

// Where the other windows open, from the main window's top left corner.
inline constexpr TwipsOffset kResultOffset{6700, 4850};    // over the middle of the wheel
inline constexpr TwipsOffset kAboutOffset{6800, -200};
inline constexpr TwipsOffset kSelectionOffset{7600, 3700}; // the report and search dialog
// The search results window's left edge; its top is the selection dialog's.
inline constexpr int kSearchResultsLeft = 3800;

// About window: client area and background.
inline constexpr int kAboutWidth = 6810;
inline constexpr int kAboutHeight = 16185;
inline constexpr TwipsRect kImgAbout{0, -105, 6750, 18000};

// Result window pictures drawn by the asset maker.
inline constexpr int kRiddleCoverWidthPx = 100;
inline constexpr int kRiddleCoverHeightPx = 30;
inline constexpr int kArrowSizePx = 30;
