// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "qt_french.h"

#include <QApplication>
#include <QFont>
#include <QImageReader>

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
    // The pictures are compiled into a static library: register them by hand.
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
    const QString file = twice ? QStringLiteral(":/%1@2x.png") : QStringLiteral(":/%1.png");
    // The format is named and nothing else tried: left to guess, Qt loads
    // every image plugin it has to ask each whether it reads the file.
    QImageReader reader(file.arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QFont designFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
