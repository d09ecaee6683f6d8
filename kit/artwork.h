// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File names of the pictures and the manual beside the program, apart from the
// category pictures of the picture table. The asset maker writes exactly these.

// Stored unpacked: the full-window picture is read at every start, and
// decoding a compressed one was the largest part of the start-up.
inline constexpr char kWheelPicture[] = "images\\wheel.bmp";
inline constexpr char kLampLitPicture[] = "images\\lamp_lit.png";
inline constexpr char kLampUnlitPicture[] = "images\\lamp_unlit.png";
inline constexpr char kSpinPicture[] = "images\\spin.png";
inline constexpr char kSearchPicture[] = "images\\search.png";
inline constexpr char kPrintPicture[] = "images\\print.png";
inline constexpr char kHelpPicture[] = "images\\help.png";
inline constexpr char kExitPicture[] = "images\\exit.png";
inline constexpr char kAboutPicture[] = "images\\about.jpg";
inline constexpr char kRiddleCoverPicture[] = "images\\giveup.gif";
inline constexpr char kForwardPicture[] = "images\\arrow_right.gif";
inline constexpr char kBackwardPicture[] = "images\\arrow_left.gif";

inline constexpr char kManualFile[] = "Jestorama Operator Manual.pdf";
