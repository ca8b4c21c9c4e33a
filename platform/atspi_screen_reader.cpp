// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, from the accessibility bus (AT-SPI). Either
// sign is enough: the desktop's screen-reader switch (org.a11y.Status's
// ScreenReaderEnabled), or a screen reader among the clients listening to
// the programs' events, known by its process's name. IsEnabled says
// nothing: Orca started by hand or at login sets only that, and so do a
// magnifier and an on-screen keyboard. Nothing waits on a bus: the
// connections are made in a thread of their own and every call answers
// later; until the first answers, running() is not known.
#include "screen_reader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace {

const QString kLauncher = QStringLiteral("org.a11y.Bus");
const QString kLauncherPath = QStringLiteral("/org/a11y/bus");
const QString kDBus = QStringLiteral("org.freedesktop.DBus");
const QString kDBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");
// A bus's answer, or its silence, within this: no answer is no sign.
constexpr int kAnswerMs = 2000;

// The screen readers that listen on the accessibility bus, by the name of
// their process, or of the script their interpreter runs.
bool isScreenReader(quint32 pid)
{
    const QString folder = QStringLiteral("/proc/%1/").arg(pid);
    QStringList names;
    QFile comm(folder + QStringLiteral("comm"));
    if (comm.open(QIODevice::ReadOnly))
        names << QString::fromLocal8Bit(comm.readAll().trimmed());
    QFile cmdline(folder + QStringLiteral("cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        for (const QByteArray& argument : cmdline.readAll().split('\0').mid(0, 2))
            names << QFileInfo(QString::fromLocal8Bit(argument)).fileName();
    }
    return names.contains(QStringLiteral("orca")) || names.contains(QStringLiteral("odilia"));
}

// Runs `job` in a thread of its own, then `done` in this object's thread.
void inThread(QObject* context, std::function<void()> job, std::function<void()> done)
{
    QThread* thread = QThread::create(std::move(job));
    QObject::connect(thread, &QThread::finished, context, std::move(done));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

class AtspiScreenReader : public QObject, public ScreenReader {
    Q_OBJECT

public:
    ~AtspiScreenReader() override { QDBusConnection::disconnectFromBus(a11yName_); }

protected:
    void refresh() override
    {
        if (started_)
            return tell();
        started_ = true;
        ++pending_;
        // The first use of the session bus connects to it: not in the window's thread.
        inThread(this, [] { QDBusConnection::sessionBus(); }, [this] {
            --pending_;
            watchSession();
        });
    }

private slots:
    void statusChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        const auto on = changed.find(QStringLiteral("ScreenReaderEnabled"));
        if (interface != QLatin1String("org.a11y.Status") || on == changed.end())
            return;
        switchOn_ = on->toBool();
        tell();
    }
    void listenerRegistered(const QString& client) { lookUp(client); }
    void ownerChanged(const QString& name, const QString&, const QString& owner)
    {
        if (!owner.isEmpty())
            return;
        looked_.remove(name);
        if (readers_.remove(name))
            tell();
    }

private:
    // Every answer is in: what is known is told.
    void tell()
    {
        if (pending_ == 0)
            setRunning(switchOn_ || !readers_.isEmpty());
    }
    // Calls `message` on `bus`, never starting a service; `answered` gets a
    // reply, not an error.
    void call(const QDBusConnection& bus, QDBusMessage message, std::function<void(const QDBusMessage&)> answered)
    {
        ++pending_;
        message.setAutoStartService(false);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kAnswerMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, answered](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            if (call->reply().type() == QDBusMessage::ReplyMessage)
                answered(call->reply());
            --pending_;
            tell();
        });
    }

    void watchSession()
    {
        QDBusConnection session = QDBusConnection::sessionBus();
        if (!session.isConnected())
            return tell();
        // From any sender: naming the launcher would have Qt wait for its owner.
        session.connect(QString(), kLauncherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("PropertiesChanged"), this,
                        SLOT(statusChanged(QString, QVariantMap, QStringList)));
        // The accessibility bus started, or started again, after us.
        auto* launcher = new QDBusServiceWatcher(kLauncher, session, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(launcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& owner) {
                    switchOn_ = false;
                    readers_.clear();
                    looked_.clear();
                    QDBusConnection::disconnectFromBus(a11yName_);
                    if (owner.isEmpty())
                        tell();
                    else
                        askLauncher();
                });
        askLauncher();
    }

    void askLauncher()
    {
        const QDBusConnection session = QDBusConnection::sessionBus();
        QDBusMessage get = QDBusMessage::createMethodCall(kLauncher, kLauncherPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
        call(session, get, [this](const QDBusMessage& reply) {
            switchOn_ = reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
        });
        const QDBusMessage address =
            QDBusMessage::createMethodCall(kLauncher, kLauncherPath, kLauncher, QStringLiteral("GetAddress"));
        call(session, address, [this](const QDBusMessage& reply) {
            ++pending_;
            inThread(this, [address = reply.arguments().value(0).toString(), name = a11yName_] {
                QDBusConnection::connectToBus(address, name);
            }, [this] {
                --pending_;
                watchClients();
            });
        });
    }

    // The clients listening to events now and later, and those that leave.
    void watchClients()
    {
        QDBusConnection a11y(a11yName_);
        if (!a11y.isConnected())
            return tell();
        a11y.connect(QString(), kDBusPath, kDBus, QStringLiteral("NameOwnerChanged"), this,
                     SLOT(ownerChanged(QString, QString, QString)));
        a11y.connect(QString(), kRegistryPath, kRegistry, QStringLiteral("EventListenerRegistered"), this,
                     SLOT(listenerRegistered(QString)));
        const QDBusMessage events =
            QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry, QStringLiteral("GetRegisteredEvents"));
        call(a11y, events, [this](const QDBusMessage& reply) {
            // (client, event) pairs.
            const QDBusArgument pairs = reply.arguments().value(0).value<QDBusArgument>();
            pairs.beginArray();
            while (!pairs.atEnd()) {
                QString client, event;
                pairs.beginStructure();
                pairs >> client >> event;
                pairs.endStructure();
                lookUp(client);
            }
            pairs.endArray();
        });
    }

    // Whether `client` is a screen reader, once for each.
    void lookUp(const QString& client)
    {
        if (looked_.contains(client))
            return;
        looked_.insert(client);
        QDBusMessage pid = QDBusMessage::createMethodCall(kDBus, kDBusPath, kDBus,
                                                          QStringLiteral("GetConnectionUnixProcessID"));
        pid << client;
        call(QDBusConnection(a11yName_), pid, [this, client](const QDBusMessage& reply) {
            if (isScreenReader(reply.arguments().value(0).toUInt()))
                readers_.insert(client);
        });
    }

    // Our own connection to the accessibility bus, beside Qt's.
    const QString a11yName_ = QStringLiteral("numerilo-screen-reader-%1").arg(quintptr(this));
    bool started_ = false;
    // Calls and connections not yet answered.
    int pending_ = 0;
    bool switchOn_ = false;
    // The clients whose process was looked at, and those that are screen readers.
    QSet<QString> looked_;
    QSet<QString> readers_;
};

} // namespace

std::unique_ptr<ScreenReader> makeSystemScreenReader()
{
    return std::make_unique<AtspiScreenReader>();
}

#include "atspi_screen_reader.moc"
