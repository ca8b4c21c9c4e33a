// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the results on real files share: a file's bytes, a
// connection of the test's own, checks run as a user whom permissions stop,
// another program holding the file's lock, in a process of its own, and a
// small disk that fills up.
#pragma once

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <iostream>
#include <string>

#ifdef Q_OS_LINUX
#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

inline QByteArray octets(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool ecrireOctets(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifdef Q_OS_LINUX
// Runs `checks` as a user whom permissions stop. Root writes where they
// forbid it: as root, `folder` is given to nobody, as a user owns their
// files, and the checks run in a child process as nobody; its exit status
// tells how they went.
inline void commeUnUtilisateur(const QTemporaryDir& folder, const std::function<void()>& checks)
{
    if (geteuid() != 0) {
        checks();
        return;
    }
    const uid_t nobody = 65534;
    const gid_t nogroup = 65534;
    QVERIFY(::chown(QFile::encodeName(folder.path()).constData(), nobody, nogroup) == 0);
    QDirIterator each(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (each.hasNext())
        QVERIFY(::chown(QFile::encodeName(each.next()).constData(), nobody, nogroup) == 0);
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0)
            _exit(2);
        checks();
        _exit(QTest::currentTestFailed() ? 1 : 0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the checks made as nobody failed (above)");
}
#endif

#ifdef Q_OS_LINUX
// A disk of the test's own, of `kib` KiB: a tmpfs mounted on a folder of
// its own, unmounted when it goes. Mounting takes root, as the test command
// runs; where it cannot mount, monte() is false with why, and the test
// fails.
class PetitDisque {
public:
    explicit PetitDisque(int kib)
    {
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        monte_ = dossier_.isValid()
            && ::mount("tmpfs", QFile::encodeName(dossier_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.constData())
                == 0;
        if (!monte_)
            erreur_ = QStringLiteral("tmpfs impossible à monter (root ?) : ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~PetitDisque()
    {
        // Detached: a file still open there lets it go once closed.
        if (monte_)
            ::umount2(QFile::encodeName(dossier_.path()).constData(), MNT_DETACH);
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;

    bool monte() const { return monte_; }
    const QString& erreur() const { return erreur_; }
    QString chemin(const QString& nom) const { return dossier_.filePath(nom); }
    // What is left taken by a file of its own, up to the last block.
    bool remplir()
    {
        QFile plein(chemin(QStringLiteral("plein")));
        if (!plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray bloc(1024, 'x');
        while (plein.write(bloc) == bloc.size()) {
        }
        // The last bytes, one by one.
        while (plein.write("x", 1) == 1) {
        }
        return plein.error() == QFileDevice::ResourceError;
    }
    bool vider() { return QFile::remove(chemin(QStringLiteral("plein"))); }

private:
    QTemporaryDir dossier_;
    bool monte_ = false;
    QString erreur_;
};
#endif

constexpr QFile::Permissions kLecture = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kDossierLecture = kLecture | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup
    | QFile::ExeOther;
constexpr QFile::Permissions kDossierEcriture = kDossierLecture | QFile::WriteOwner | QFile::WriteUser;

// A connection of the test's own to a file, beside the store's.
class Connexion {
public:
    explicit Connexion(const QString& path)
        : name_(QStringLiteral("test-%1").arg(++count_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~Connexion()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (query.exec(sql))
            return true;
        qWarning() << sql << query.lastError().text();
        return false;
    }
    // A column of every row.
    QVariantList colonne(const QString& sql, int column = 0)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        QVariantList values;
        if (!query.exec(sql))
            qWarning() << sql << query.lastError().text();
        while (query.next())
            values.append(query.value(column));
        return values;
    }
    QVariant valeur(const QString& sql)
    {
        const QVariantList values = colonne(sql);
        return values.isEmpty() ? QVariant() : values.first();
    }
    QSqlDatabase base() const { return QSqlDatabase::database(name_, false); }

private:
    static inline int count_ = 0;
    QString name_;
};

// Another program holding the file: this test program started again with
// --verrou, which takes the file's exclusive lock, says "locked", and holds
// it until its input closes.
class Verrou {
public:
    explicit Verrou(const QString& path)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--verrou"), path});
    }
    // Held, within a minute.
    bool tenu()
    {
        const QDeadlineTimer deadline(60'000);
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(int(deadline.remainingTime())))
                return false;
        return process_.readLine().trimmed() == "locked";
    }
    // Let go, and the process ended.
    bool lacher()
    {
        process_.closeWriteChannel();
        return process_.waitForFinished(60'000) && process_.exitCode() == 0;
    }

private:
    // Its destructor kills a holder still running, by its id.
    QProcess process_;
};

// The --verrou process.
inline int verrou(const QString& path)
{
    int status = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("verrou"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
            std::cout << "locked" << std::endl;
            for (std::string line; std::getline(std::cin, line);) {
            }
            status = query.exec(QStringLiteral("ROLLBACK")) ? 0 : 2;
        } else {
            std::cerr << query.lastError().text().toStdString() << std::endl;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("verrou"));
    return status;
}

} // namespace
