// SPDX-License-Identifier: GPL-3.0-or-later
// The help text's lookup over ordered folders, given temporary ones.
#include "help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class HelpFileTest : public QObject {
    Q_OBJECT

private slots:
    void firstReadableFileWins_data();
    void firstReadableFileWins();
    void foldersInOrder();
};

void HelpFileTest::firstReadableFileWins_data()
{
    // Each folder: "file" holds a Numerilo.txt, "none" nothing, "folder" a
    // folder of that name. (A file without read permission would be read
    // all the same by root, as tests run in CI.)
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("found"); // index of the folder found, -1 for none
    QTest::newRow("first") << QStringList{"file", "file"} << 0;
    QTest::newRow("second") << QStringList{"none", "file", "file"} << 1;
    QTest::newRow("last") << QStringList{"none", "none", "file"} << 2;
    QTest::newRow("none") << QStringList{"none", "none"} << -1;
    QTest::newRow("no folders") << QStringList{} << -1;
    QTest::newRow("a folder by that name") << QStringList{"folder", "file"} << 1;
    QTest::newRow("missing folder") << QStringList{"missing", "file"} << 1;
}

void HelpFileTest::firstReadableFileWins()
{
    QFETCH(QStringList, folders);
    QFETCH(int, found);
    QTemporaryDir root;
    QStringList paths;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString path = root.filePath(QString::number(i));
        paths.append(path);
        const QString kind = folders[i];
        if (kind == "missing")
            continue;
        QVERIFY(QDir().mkpath(path));
        const QString help = QDir(path).filePath("Numerilo.txt");
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(help));
        } else if (kind == "file") {
            QFile file(help);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Aide\n");
            file.close();
        }
    }
    const QString expected = found < 0 ? QString() : QDir(paths[found]).filePath("Numerilo.txt");
    QCOMPARE(findHelpFile(paths), expected);
}

void HelpFileTest::foldersInOrder()
{
    const QStringList folders = helpFolders();
    QCOMPARE(folders[0], QDir::currentPath());
    QCOMPARE(folders[1], QCoreApplication::applicationDirPath());
#if defined(Q_OS_WIN)
    // Installed, the help text is beside the program.
    QCOMPARE(folders.size(), 2);
#else
    QCOMPARE(folders.size(), 3);
    QVERIFY2(QDir::cleanPath(folders[2]).endsWith("share/numerilo"), qPrintable(folders[2]));
#endif
}

QTEST_GUILESS_MAIN(HelpFileTest)
#include "help_file_test.moc"
