// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide set-up: the program's title and credit, the fonts the
// design names, and the pictures compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's title, the caption of every pop-up box.
inline constexpr char kTitreApplication[] = "Numerilo";
// Who made the program and when, in the main caption and the author window.
inline constexpr char kAuteur[] = "L'équipe Numerilo";
inline constexpr char kMoisDeSortie[] = "décembre 2026";

// The design's font families.
inline constexpr char kSansSerif[] = "MS Sans Serif";
inline constexpr char kRockwell[] = "Rockwell";

// The names under which the settings and the results are kept.
void nommerApplication();
// Names the application, sets its icon and maps the design's font families
// to installed look-alikes; call once, before the windows are created.
void initialiserApplication();

// One of our pictures, "icone" or "monogramme", with its twice-as-large
// drawing, for icons rendered large.
QIcon artwork(const QString& name);

// Our pictures' 1x drawings are this size; the @2x ones twice as large.
inline constexpr int kArtworkPixels = 32;

// The drawing of the picture `name` for `pixels`: the 2x one only where the
// 1x one would be blown up, so a normal screen never reads it.
QPixmap artworkPixmap(const QString& name, QSize pixels);

// A font of the design, sized in pixels.
QFont designFont(const char* family, int pixels, bool bold = false);
