// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "qt_french.h"

#include <QApplication>
#include <QFont>

namespace {

// The pictures, drawn in XPM, compiled in: read at every start, they cost a
// fraction of a PNG's decoding, which brings libpng and zlib in.
#include "icone-2x.xpm"
#include "icone.xpm"
#include "monogramme-2x.xpm"
#include "monogramme.xpm"

struct Drawing {
    const char* name;
    const char* const* once;
    const char* const* twice;
};

constexpr Drawing kDrawings[] = {
    {"icone", icone_xpm, icone_2x_xpm},
    {"monogramme", monogramme_xpm, monogramme_2x_xpm},
};

} // namespace

void nommerApplication()
{
    // Not the display name: Qt would append it to every window title.
    QCoreApplication::setApplicationName(kTitreApplication);
    // Where QSettings keeps the reading choices, and the results their file.
    QCoreApplication::setOrganizationName(kTitreApplication);
    QCoreApplication::setOrganizationDomain(QStringLiteral("numerilo.org"));
}

void initialiserApplication()
{
    // The help text is compiled into a static library: register it by hand.
    Q_INIT_RESOURCE(numerilo);
    nommerApplication();
    // Lets the desktop match the windows with the installed entry and its icons.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.numerilo.Numerilo"));
    // The 2x drawing only where a screen needs it: the desktop's own large
    // icons come from the installed icon theme.
    const QString icone = QStringLiteral("icone");
    QIcon icon(artworkPixmap(icone, QSize(kArtworkPixels, kArtworkPixels)));
    if (qApp->devicePixelRatio() > 1)
        icon.addPixmap(artworkPixmap(icone, QSize(kArtworkPixels, kArtworkPixels) * 2));
    QApplication::setWindowIcon(icon);
    QFont::insertSubstitutions(kSansSerif, {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions(kRockwell, {"Roboto Slab", "DejaVu Serif"});
    installQtFrench();
}

QIcon artwork(const QString& name)
{
    const QSize size(kArtworkPixels, kArtworkPixels);
    QIcon icon(artworkPixmap(name, size));
    icon.addPixmap(artworkPixmap(name, size * 2));
    return icon;
}

QPixmap artworkPixmap(const QString& name, QSize pixels)
{
    const bool twice = pixels.width() > kArtworkPixels || pixels.height() > kArtworkPixels;
    for (const Drawing& d : kDrawings) {
        if (name == QLatin1String(d.name))
            return QPixmap(twice ? d.twice : d.once);
    }
    return {};
}

QFont designFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
