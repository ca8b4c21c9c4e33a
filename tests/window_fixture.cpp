// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "application.h"
#include "results_store.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QSettings>
#include <QtTest>

namespace {

QtMessageHandler gQtTestHandler = nullptr;

// The offscreen platform has no window manager, and says so each time a
// window asks for one's services; that says nothing about the program.
// Everything else goes on to Qt Test, where QTest::ignoreMessage works.
void withoutOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && QGuiApplication::platformName() == QLatin1String("offscreen")
        && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    gQtTestHandler(type, context, message);
}

} // namespace

void WindowFixture::initTestCase()
{
    if (!gQtTestHandler)
        gQtTestHandler = qInstallMessageHandler(withoutOffscreenNotices);
    initialiserApplication();
    // Settings in a file of this test's own, on Windows too, where the
    // native settings are the registry that every test would share.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
#if defined(Q_OS_UNIX)
    // An xdg-open that writes down what it is asked to open and exits with
    // the status written beside it.
    QFile opener(openerFolder.filePath("xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\n"
                 "here=$(dirname \"$0\")\n"
                 "printf '%s\\n' \"$1\" >> \"$here/opened\"\n"
                 "exit $(cat \"$here/status\")\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(openerFolder.path()) + ':' + qgetenv("PATH"));
#endif
    qApp->installEventFilter(this);
}

void WindowFixture::init()
{
    // Each test starts from the default choices and no results, as on a new
    // computer: under Wine every test has the same user's data folder.
    QSettings().clear();
    QFile::remove(ResultsStore::defaultPath());
    QFile::remove(ResultsStore::defaultPath() + QStringLiteral("-journal"));
    makeWindow(false);
    popups.clear();
    said.clear();
    voiceMissing = false;
    screenReaderOn = false;
    whilePopupOpen = nullptr;
    opened.clear();
    QFile::remove(openerFolder.filePath("opened"));
    setOpenerStatus(0);
    QDesktopServices::setUrlHandler("file", this, "openUrl");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowFixture::cleanup()
{
    QDesktopServices::unsetUrlHandler("file");
    author.reset();
    window.reset();
}

// Records each pop-up as it shows, with the buttons' flags behind it, then
// has the box's own loop press its OK.
bool WindowFixture::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || event->type() != QEvent::Show || !window)
        return false;
    PopupSeen seen{box->text(), box->windowTitle(), {}, box->icon(),
                   box->windowModality() != Qt::NonModal, {}, box->parentWidget(),
                   box->windowFlags(), 0, {}};
    for (QAbstractButton* b : box->buttons())
        seen.buttons.append(b->text().remove('&') + (b->icon().isNull() ? "" : " (icon)"));
    for (const char* name : kButtonNames)
        seen.enabled[name] = button(name)->isEnabled();
    popups.push_back(seen);
    const std::size_t index = popups.size() - 1;
    QMetaObject::invokeMethod(
        box,
        [this, box, index] {
            popups[index].width = box->width();
            popups[index].centre = box->frameGeometry().center();
            if (whilePopupOpen)
                whilePopupOpen();
            // A question's answer is the test's own.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        },
        Qt::QueuedConnection);
    return false;
}

QList<QUrl> WindowFixture::openedByDesktop() const
{
#if defined(Q_OS_UNIX)
    QFile log(openerFolder.filePath("opened"));
    QList<QUrl> files;
    if (log.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : log.readAll().split('\n'))
            if (!line.isEmpty())
                files.append(QUrl::fromLocalFile(QFile::decodeName(line)));
    }
    return files;
#else
    return opened;
#endif
}

void WindowFixture::setOpenerStatus(int status)
{
    QFile file(openerFolder.filePath("status"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(status)) < 0)
        qFatal("cannot write the opener's status");
}

QMenu* WindowFixture::menu() const
{
    auto* made = window->findChild<QMenu*>("PopupMenu1");
    if (made)
        return made;
    // As a person does: the menu key, the menu shown, Escape, and the
    // window focused again before the next key.
    const bool focused = QGuiApplication::focusWindow() == window->windowHandle();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), window->mapToGlobal(QPoint()));
    QApplication::sendEvent(window.get(), &menuKey);
    made = window->findChild<QMenu*>("PopupMenu1");
    if (!made)
        qFatal("the menu key opens no menu");
    QCoreApplication::processEvents();
    made->close();
    QCoreApplication::processEvents();
    // A window manager, or Windows, gives the focus back; Qt's offscreen
    // platform leaves it on the closed menu.
    if (focused && QGuiApplication::focusWindow() != window->windowHandle()) {
        window->activateWindow();
        if (!QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window->windowHandle(); }))
            qFatal("the window does not get the focus back from its menu");
    }
    return made;
}

QAction* WindowFixture::action(const char* name) const
{
    menu();
    auto* found = window->findChild<QAction*>(name);
    if (!found)
        qFatal("no menu entry %s", name);
    return found;
}

QPushButton* WindowFixture::button(const char* name) const
{
    auto* b = window->findChild<QPushButton*>(name);
    if (!b)
        qFatal("no button %s", name);
    return b;
}

QString WindowFixture::shown() const
{
    // The comma shows between the units and a tenth shown.
    const QLabel* comma = label("VirguleDuTableau");
    QString number;
    for (int p = 9; p >= 1; --p) {
        const QString digit = label(kCellNames[p - 1])->text();
        if (p == 3 && comma && comma->isVisibleTo(window.get()) && !digit.isEmpty())
            number += QLatin1Char(',');
        number += digit;
    }
    return number;
}

void WindowFixture::click(const char* name)
{
    elapse(kPace);
    QTest::mouseClick(button(name), Qt::LeftButton);
}

void WindowFixture::keyNumber(const char* digits)
{
    for (const char* d = digits; *d; ++d)
        click(kButtonNames[1 + (*d - '0')]);
}

void WindowFixture::type(const QString& keys, std::chrono::milliseconds pace)
{
    for (QChar k : keys) {
        elapse(pace);
        // A pop-up closed, the window manager gives the window back its
        // activation, with the focus where it was; offscreen, the test does.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        QWidget* focus = QApplication::focusWidget();
        if (k == '\n')
            QTest::keyClick(focus, Qt::Key_Return);
        else if (k == 'U')
            QTest::keyClick(focus, Qt::Key_PageUp);
        else if (k == 'D')
            QTest::keyClick(focus, Qt::Key_PageDown);
        else if (k == ' ')
            QTest::keyClick(focus, Qt::Key_Space);
        else if (k == '\b')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else if (k == 'X')
            QTest::keyClick(focus, Qt::Key_Delete);
        else
            QTest::keyClick(focus, k.toLatin1());
    }
}

RecordingVoice* WindowFixture::startAgain(bool voiceHeld)
{
    author.reset();
    window.reset();
    RecordingVoice* voice = makeWindow(voiceHeld);
    window->show();
    return voice;
}

RecordingVoice* WindowFixture::makeWindow(bool voiceHeld)
{
    window = std::make_unique<TCompteur>();
    auto* voice = new RecordingVoice(said, voiceMissing, voiceHeld);
    window->setVoice(std::unique_ptr<Voice>(voice));
    // Asked at each need, as on Windows, whether screenReaderOn.
    window->setScreenReader(std::make_unique<PolledScreenReader>([this] { return screenReaderOn; }));
    window->setClock([this] { return now; });
    author = std::make_unique<TForm3>(window.get());
    window->setAuthorWindow(author.get());
    return voice;
}
