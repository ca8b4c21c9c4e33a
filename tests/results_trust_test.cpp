// SPDX-License-Identifier: GPL-3.0-or-later
// Results a teacher can trust, on real files and real processes: answers
// given while another program holds the file wait and are all written once
// it lets go, or by the next start after quitting; a full disk never taken
// for a saved answer; a folder gone and back; a read-only file read and
// exported; a damaged file's readable rows copied into the new one and
// counted; files from elsewhere left as they are.
#include "damaged_pages.h"
#include "results_files.h"
#include "sqlite_results_store.h"

#include "compteur/groupes.h"
#include "compteur/releve.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

namespace {

const QString kEcrire = QStringLiteral("Écrire en chiffres");
const QString kOccupe = QString::fromUtf8("Réponses pas encore enregistrées\u00a0: fichier occupé.");

bool garder(ResultsStore& store, qint64 serie, int n)
{
    return store.garderReponse(serie, QStringLiteral("Écris %1.").arg(n), QString::number(n + n % 2),
                               QString::number(n), n % 2 == 0, n);
}

// The questions of a series' answers, in the order they were kept.
QStringList questions(ResultsStore& store, qint64 serie)
{
    QStringList asked;
    for (const ResultsStore::Reponse& r : store.reponses(serie))
        asked << r.question;
    return asked;
}

QStringList ecris(int from, int to)
{
    QStringList asked;
    for (int n = from; n <= to; ++n)
        asked << QStringLiteral("Écris %1.").arg(n);
    return asked;
}

// A page of the file, counted from 1 as SQLite does.
QByteArray page(const QByteArray& bytes, int number, int size)
{
    return bytes.mid(qsizetype(number - 1) * size, size);
}

int pageSize(const QByteArray& bytes)
{
    return (quint8(bytes[16]) << 8) | quint8(bytes[17]);
}

} // namespace

class ResultsTrustTest : public QObject {
    Q_OBJECT

private slots:
    void lockedAnswersWaitInOrder_data();
    void lockedAnswersWaitInOrder();
    void lockAtQuittingWaitsForTheNextStart();
    void fullDiskAnswersWaitInDocuments();
    void folderGoneAndBack();
    void readOnlyIsRead_data();
    void readOnlyIsRead();
    void damagedPagesLoseOnlyTheirRows_data();
    void damagedPagesLoseOnlyTheirRows();
    void everyRowReadAloneComesBack_data();
    void everyRowReadAloneComesBack();
    void versionFromElsewhere_data();
    void versionFromElsewhere();
    void failedMigrationIsNotOpen();
};

void ResultsTrustTest::lockedAnswersWaitInOrder_data()
{
    QTest::addColumn<bool>("ouvertAvant");
    QTest::newRow("pendant la série") << true;
    QTest::newRow("dès le début de la série") << false;
}

void ResultsTrustTest::lockedAnswersWaitInOrder()
{
    QFETCH(bool, ouvertAvant);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        SqliteResultsStore teacher(path);
        QVERIFY(teacher.ajouterEleve(QStringLiteral("Alice")));
    }
    SqliteResultsStore store(path);
    qint64 serie = ResultsStore::kNonGardee;
    if (ouvertAvant) {
        QCOMPARE(store.eleves(), QStringList{QStringLiteral("Alice")});
        serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
        QVERIFY(serie > 0);
        QVERIFY(garder(store, serie, 1));
    }
    Verrou autre(path);
    QVERIFY(autre.tenu());
    if (!ouvertAvant) {
        serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
        QVERIFY2(serie < ResultsStore::kNonGardee, qPrintable(QString::number(serie)));
        QVERIFY(garder(store, serie, 1));
    }
    for (int n = 2; n <= 4; ++n) {
        QVERIFY(garder(store, serie, n));
        // Half a second's wait at most on the window's thread.
        QVERIFY2(store.lockWaitMs() > 0 && store.lockWaitMs() <= 500, qPrintable(QString::number(store.lockWaitMs())));
    }
    QCOMPARE(store.enAttente(), ouvertAvant ? 3 : 5);
    QCOMPARE(store.attente(), kOccupe);
    QVERIFY(store.avis().contains(kOccupe));
    // Who practises is still asked.
    if (ouvertAvant)
        QCOMPARE(store.eleves(), QStringList{QStringLiteral("Alice")});
    // Tried again, what waits still waits. The file open, the retry does
    // not wait at all; still to be opened, it waits as an opening does.
    QVERIFY(!store.ecrireEnAttente());
    QCOMPARE(store.enAttente(), ouvertAvant ? 3 : 5);
    if (ouvertAvant)
        QCOMPARE(store.lockWaitMs(), 0);
    else
        QVERIFY2(store.lockWaitMs() > 0 && store.lockWaitMs() <= 500, qPrintable(QString::number(store.lockWaitMs())));

    QVERIFY(autre.lacher());
    // The next answer takes everything with it, in order.
    QVERIFY(garder(store, serie, 5));
    QCOMPARE(store.enAttente(), 0);
    QCOMPARE(store.attente(), QString());
    QVERIFY(store.avis().isEmpty());
    QCOMPARE(questions(store, serie), ecris(1, 5));
    QVERIFY(store.finirSerie(serie, 3, 5, true));
    SqliteResultsStore again(path);
    const QList<ResultsStore::Serie> series = again.series(QStringLiteral("Alice"));
    QCOMPARE(series.size(), 1);
    QVERIFY(series[0].terminee);
    QCOMPARE(questions(again, series[0].id), ecris(1, 5));
    // Each answer at the moment it was given, not when it was written.
    const QList<ResultsStore::Reponse> kept = again.reponses(series[0].id);
    QVERIFY(kept[1].moment <= kept[4].moment);
    QVERIFY(kept[1].moment.secsTo(QDateTime::currentDateTime()) >= 0);
}

void ResultsTrustTest::lockAtQuittingWaitsForTheNextStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    qint64 serie = ResultsStore::kNonGardee;
    {
        SqliteResultsStore store(path);
        serie = store.commencerSerie(QStringLiteral("Zoé"), kEcrire, QStringLiteral("999 999"));
        QVERIFY(garder(store, serie, 1));
        Verrou autre(path);
        QVERIFY(autre.tenu());
        for (int n = 2; n <= 4; ++n)
            QVERIFY(garder(store, serie, n));
        QVERIFY(store.finirSerie(serie, 2, 4, true));
        QCOMPARE(store.enAttente(), 4);
        // In a journal beside the file from the first answer that waits.
        const QStringList journaux = ResultsStore::journaux(path);
        QCOMPARE(journaux.size(), 1);
        const QFileInfo journal(journaux.front());
        QCOMPARE(journal.absolutePath(), QFileInfo(path).absolutePath());
        QVERIFY2(QRegularExpression(QStringLiteral("^resultats-en-attente-\\d{8}-\\d{6}\\.journal$"))
                     .match(journal.fileName())
                     .hasMatch(),
                 qPrintable(journal.fileName()));
        QVERIFY(journal.size() > 0);

        const QString told = store.garderEnAttente();
        QCOMPARE(told, QString::fromUtf8("Réponses pas encore enregistrées\u00a0: fichier occupé. 3 réponses sont"
                                         " gardées dans « %1 » et seront enregistrées au prochain démarrage.")
                           .arg(QDir::toNativeSeparators(journal.absoluteFilePath())));
        QCOMPARE(store.enAttente(), 0);
        QVERIFY(store.garderEnAttente().isEmpty());
        QVERIFY(autre.lacher());
        // What was written before the lock is there, the rest in the journal.
        QCOMPARE(questions(store, serie), ecris(1, 1));
        QCOMPARE(ResultsStore::journaux(path), journaux);
    }
    // The next start writes them by itself, and says so once.
    SqliteResultsStore next(path);
    QVERIFY2(next.open(), qPrintable(next.error()));
    QCOMPARE(next.prendreAvertissement(),
             QString::fromUtf8("3 réponses gardées pendant que le fichier était occupé ont été enregistrées."));
    QVERIFY(next.prendreAvertissement().isEmpty());
    const QList<ResultsStore::Serie> series = next.series(QStringLiteral("Zoé"));
    QCOMPARE(series.size(), 1);
    QVERIFY(series[0].terminee);
    QCOMPARE(series[0].bonnes, 2);
    QCOMPARE(questions(next, series[0].id), ecris(1, 4));
    // Nothing left for a teacher to find.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("resultats.sqlite")});
}

// The results on a disk that fills up: the answers that do not fit wait,
// in a journal in the documents folder since none fits beside the file, and
// the next start, the disk emptied, writes them.
void ResultsTrustTest::fullDiskAnswersWaitInDocuments()
{
#ifdef Q_OS_LINUX
    PetitDisque disque(200);
    QVERIFY2(disque.monte(), qPrintable(disque.erreur()));
    const QString path = disque.chemin(QStringLiteral("resultats.sqlite"));
    {
        SqliteResultsStore store(path);
        QVERIFY2(store.ajouterEleve(QStringLiteral("Zoé")), qPrintable(store.error()));
        const qint64 serie = store.commencerSerie(QStringLiteral("Zoé"), kEcrire, QStringLiteral("999"));
        QVERIFY(garder(store, serie, 1));
        QVERIFY(disque.remplir());
        for (int n = 2; n <= 4; ++n)
            QVERIFY(garder(store, serie, n));
        QCOMPARE(store.attente(), QString::fromUtf8("Réponses pas encore enregistrées\u00a0: disque plein."));
        const QStringList journaux = ResultsStore::journaux(path);
        QCOMPARE(journaux.size(), 1);
        QCOMPARE(QFileInfo(journaux.front()).absolutePath(), QFileInfo(documentsFolder()).absoluteFilePath());
        // Each answer in it, whole.
        QCOMPARE(octets(journaux.front()).count("\"reponse\""), 3);
        QCOMPARE(store.garderEnAttente(),
                 QString::fromUtf8("Réponses pas encore enregistrées\u00a0: disque plein. 3 réponses sont gardées"
                                   " dans « %1 » et seront enregistrées au prochain démarrage.")
                     .arg(QDir::toNativeSeparators(journaux.front())));
        // Nothing half written left beside the file.
        QCOMPARE(QDir(disque.chemin(QString())).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("plein"), QStringLiteral("resultats.sqlite")}));
    }
    QVERIFY(disque.vider());
    // Another results file of the same name leaves it: it is not its own.
    {
        QTemporaryDir ailleurs;
        SqliteResultsStore autre(ailleurs.filePath(QStringLiteral("resultats.sqlite")));
        QVERIFY2(autre.open(), qPrintable(autre.error()));
        QCOMPARE(autre.nombreDeReponses(QString()), 0);
        QVERIFY(autre.prendreAvertissement().isEmpty());
    }
    SqliteResultsStore next(path);
    QVERIFY2(next.open(), qPrintable(next.error()));
    QCOMPARE(next.prendreAvertissement(),
             QString::fromUtf8("3 réponses gardées pendant que le disque était plein ont été enregistrées."));
    const QList<ResultsStore::Serie> series = next.series(QStringLiteral("Zoé"));
    QCOMPARE(series.size(), 1);
    QCOMPARE(questions(next, series[0].id), ecris(1, 4));
    QVERIFY(ResultsStore::journaux(path).isEmpty());
#endif
}

void ResultsTrustTest::folderGoneAndBack()
{
#ifdef Q_OS_LINUX
    // Windows refuses to move a folder whose file is open.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("classe"));
    const QString away = dir.filePath(QStringLiteral("ailleurs"));
    QVERIFY(QDir().mkpath(folder));
    SqliteResultsStore store(folder + QStringLiteral("/resultats.sqlite"));
    const qint64 serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
    QVERIFY(garder(store, serie, 1));
    QVERIFY(QDir().rename(folder, away));
    QVERIFY(garder(store, serie, 2));
    QVERIFY(garder(store, serie, 3));
    QCOMPARE(store.enAttente(), 2);
    QCOMPARE(store.attente(), QString::fromUtf8("Réponses pas encore enregistrées\u00a0: dossier introuvable."));
    // Not made again where it was.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QDir().rename(away, folder));
    QVERIFY(store.ecrireEnAttente());
    QCOMPARE(questions(store, serie), ecris(1, 3));
#endif
}

void ResultsTrustTest::readOnlyIsRead_data()
{
    QTest::addColumn<bool>("dossierEnLecture");
    QTest::addColumn<bool>("fichierEnLecture");
#ifdef Q_OS_LINUX
    // Windows has no folder its permissions close to writing, and Wine
    // ignores a file's read-only attribute.
    QTest::newRow("fichier en lecture seule") << false << true;
    QTest::newRow("dossier en lecture seule") << true << false;
#endif
}

void ResultsTrustTest::readOnlyIsRead()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, dossierEnLecture);
    QFETCH(bool, fichierEnLecture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("classe"));
    const QString path = folder + QStringLiteral("/resultats.sqlite");
    QVERIFY(QDir().mkpath(folder));
    {
        SqliteResultsStore store(path);
        QVERIFY(store.ajouterEleve(QStringLiteral("Alice")));
        const qint64 serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
        QVERIFY(garder(store, serie, 1));
        QVERIFY(garder(store, serie, 2));
    }
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(path, kLecture | QFile::WriteOwner | QFile::WriteUser);
        QFile::setPermissions(folder, kDossierEcriture);
    });
    if (fichierEnLecture)
        QVERIFY(QFile::setPermissions(path, kLecture));
    if (dossierEnLecture)
        QVERIFY(QFile::setPermissions(folder, kDossierLecture));
    const QByteArray bytes = octets(path);
    const QString exported = dir.filePath(QStringLiteral("export.csv"));
    commeUnUtilisateur(dir, [&] {
        SqliteResultsStore store(path);
        QVERIFY2(store.open(), qPrintable(store.error()));
        QVERIFY2(store.avis().startsWith(QString::fromUtf8("Rien de nouveau ne peut être gardé\u00a0:")),
                 qPrintable(store.avis()));
        QVERIFY2(store.avis().contains(QStringLiteral("lecture seule")), qPrintable(store.avis()));
        QCOMPARE(store.eleves(), QStringList{QStringLiteral("Alice")});
        QCOMPARE(store.resumes().size(), 1);
        QCOMPARE(store.nombreDeReponses(QString()), 2);
        QVERIFY2(store.exporter(exported), qPrintable(store.error()));
        QCOMPARE(octets(exported).count("\r\n"), 3);
        // A new answer waits, said so, and the file is left as it was.
        const qint64 serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
        QVERIFY(serie < ResultsStore::kNonGardee);
        QVERIFY(garder(store, serie, 3));
        QCOMPARE(store.attente(),
                 QString::fromUtf8("Réponses pas encore enregistrées\u00a0: fichier en lecture seule."));
    });
    QCOMPARE(octets(path), bytes);
#endif
}

void ResultsTrustTest::damagedPagesLoseOnlyTheirRows_data()
{
    QTest::addColumn<QString>("abime");
    QTest::addColumn<int>("statut");
    QTest::newRow("page d'index") << QStringLiteral("reponses_serie") << 0;
    QTest::newRow("page de la table") << QStringLiteral("reponses") << 3;
}

void ResultsTrustTest::damagedPagesLoseOnlyTheirRows()
{
    QFETCH(QString, abime);
    QFETCH(int, statut);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Where the program looks for its results (its organisation, then its
    // name), for the command line.
    const QString data = dir.filePath(QStringLiteral("donnees"));
    const QString path = data + QStringLiteral("/Numerilo/Numerilo/resultats.sqlite");
    constexpr int kAnswers = 1914;
    {
        SqliteResultsStore store(path);
        for (const char* nom : {"Alice", "Bob", "Zoé"})
            QVERIFY(store.ajouterEleve(QString::fromUtf8(nom)));
        qint64 serie = -1;
        for (int n = 0; n < kAnswers; ++n) {
            if (n % 10 == 0)
                serie = store.commencerSerie(n % 20 ? QStringLiteral("Alice") : QStringLiteral("Bob"), kEcrire,
                                             QStringLiteral("999 999"));
            QVERIFY(garder(store, serie, n));
        }
    }
    int root = 0;
    {
        Connexion connexion(path);
        root = connexion.valeur(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(abime))
                   .toInt();
    }
    QByteArray bytes = octets(path);
    const int size = pageSize(bytes);
    // The table's root points at its leaves: one of them, in the middle,
    // is damaged, and its rows alone are lost. The index's root page is
    // damaged whole, which loses nothing.
    int damaged = root;
    int lost = 0;
    const QByteArray top = page(bytes, root, size);
    QCOMPARE(quint8(top[0]), quint8(abime == QLatin1String("reponses") ? 0x05 : 0x02));
    if (abime == QLatin1String("reponses")) {
        const int cells = (quint8(top[3]) << 8) | quint8(top[4]);
        QVERIFY(cells > 10);
        // The middle cell's pointer, after the interior page's 12-byte header.
        const int pointer = 12 + 2 * (cells / 2);
        const int at = (quint8(top[pointer]) << 8) | quint8(top[pointer + 1]);
        QVERIFY(at > pointer && at + 4 <= size);
        damaged = int(qFromBigEndian<quint32>(top.constData() + at));
        const QByteArray leaf = page(bytes, damaged, size);
        QCOMPARE(leaf.size(), size);
        QCOMPARE(quint8(leaf[0]), quint8(0x0D));
        lost = (quint8(leaf[3]) << 8) | quint8(leaf[4]);
        QVERIFY(lost > 0);
    }
    bytes.replace(qsizetype(damaged - 1) * size, 8, QByteArray(8, '\xFF'));
    QVERIFY(ecrireOctets(path, bytes));

    SqliteResultsStore store(path);
    QVERIFY2(store.open(), qPrintable(store.error()));
    QVERIFY(!store.keptAside().isEmpty());
    QCOMPARE(octets(store.keptAside()), bytes);
    const QString grouped = QString::fromStdString(compteur::groupeParTrois(kAnswers - lost));
    const QString expected = QString::fromUtf8("Le fichier des résultats était abîmé\u00a0: %1 réponses sur 1\u00a0914"
                                               " récupérées ; l'original est gardé sous « %2 ».")
                                 .arg(grouped, QDir::toNativeSeparators(store.keptAside()));
    QCOMPARE(store.prendreAvertissement(), expected);
    QVERIFY(store.prendreAvertissement().isEmpty());
    QVERIFY(store.avis().contains(expected));
    QCOMPARE(store.lost(), lost > 0);
    QCOMPARE(store.nombreDeReponses(QString()), kAnswers - lost);
    QCOMPARE(store.eleves(), QStringList({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Zoé")}));
    QCOMPARE(store.series(QStringLiteral("Bob")).size(), (kAnswers + 19) / 20);
    // The new file is whole, and takes new answers.
    {
        Connexion connexion(path);
        QCOMPARE(connexion.valeur(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
    const qint64 serie = store.commencerSerie(QStringLiteral("Zoé"), kEcrire, QStringLiteral("999"));
    QVERIFY(garder(store, serie, 1));

#ifdef Q_OS_LINUX
    // The command line says it, and fails when rows were lost. Its data
    // folder is moved here.
    QVERIFY(QFile::remove(path));
    QVERIFY(ecrireOctets(path, bytes));
    QProcess numerilo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    numerilo.setProcessEnvironment(environment);
    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    numerilo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../Numerilo"),
                   {QStringLiteral("--exporter-resultats"), csv});
    QVERIFY(numerilo.waitForFinished(60'000));
    const QString said = QString::fromUtf8(numerilo.readAllStandardOutput() + numerilo.readAllStandardError());
    QCOMPARE(numerilo.exitCode(), statut);
    QVERIFY2(said.contains(QString::fromUtf8("%1 réponses sur 1\u00a0914 récupérées").arg(grouped)), qPrintable(said));
    QCOMPARE(octets(csv).count("\r\n"), kAnswers - lost + 1);
#else
    Q_UNUSED(statut);
#endif
}

void ResultsTrustTest::everyRowReadAloneComesBack_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<Which>("which");
    // In bytes; 0, the store's own.
    QTest::addColumn<int>("pageSize");
    QTest::newRow("reponses, first leaf") << QStringLiteral("reponses") << Which::FirstLeaf << 0;
    QTest::newRow("reponses, middle leaf") << QStringLiteral("reponses") << Which::MiddleLeaf << 0;
    QTest::newRow("reponses, last leaf") << QStringLiteral("reponses") << Which::LastLeaf << 0;
    QTest::newRow("series, first leaf") << QStringLiteral("series") << Which::FirstLeaf << 0;
    QTest::newRow("series, middle leaf") << QStringLiteral("series") << Which::MiddleLeaf << 0;
    QTest::newRow("series, last leaf") << QStringLiteral("series") << Which::LastLeaf << 0;
    // Small pages: a b-tree of three levels.
    QTest::newRow("reponses, interior page") << QStringLiteral("reponses") << Which::Interior << 1024;
}

// Whatever page of a table is damaged, every row that can be read alone by
// its id comes back, and an answer with its series.
void ResultsTrustTest::everyRowReadAloneComesBack()
{
    QFETCH(QString, table);
    QFETCH(Which, which);
    QFETCH(int, pageSize);
    constexpr int kSeries = 300;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    QVERIFY(fillResults(path, kSeries, pageSize));
    const QString rename = QStringLiteral("Bob>Bob Martin");
    {
        // A rename, which another computer's copy still needs to merge.
        SqliteResultsStore renamed(path);
        QVERIFY(renamed.renommerEleve(QStringLiteral("Bob"), QStringLiteral("Bob Martin")));
    }
    const QByteArray bytes = damage(path, table, which);
    QVERIFY(!bytes.isEmpty());
    const Readable alone = readableAlone(path, kSeries);
    const QSet<qint64> reponses = alone.withSeries();
    QVERIFY(reponses.size() < kSeries * 10);
    QVERIFY(!reponses.isEmpty());

    SqliteResultsStore store(path);
    QVERIFY2(store.open(), qPrintable(store.error()));
    QCOMPARE(octets(store.keptAside()), bytes);
    QVERIFY(store.lost());
    QCOMPARE(store.prendreAvertissement(),
             QString::fromUtf8("Le fichier des résultats était abîmé\u00a0: %1 réponses sur 3\u00a0000 récupérées ;"
                               " l'original est gardé sous « %2 ».")
                 .arg(QString::fromStdString(compteur::groupeParTrois(reponses.size())),
                      QDir::toNativeSeparators(store.keptAside())));
    Connexion connexion(path);
    const auto ids = [&connexion](const QString& sql) {
        QSet<qint64> found;
        for (const QVariant& id : connexion.colonne(sql))
            found.insert(id.toLongLong());
        return found;
    };
    QCOMPARE(ids(QStringLiteral("SELECT id FROM series")), alone.series);
    QCOMPARE(ids(QStringLiteral("SELECT id FROM reponses")), reponses);
    QCOMPARE(connexion.colonne(QStringLiteral("SELECT ancien || '>' || nouveau FROM renommages")),
             QVariantList{rename});
}

void ResultsTrustTest::versionFromElsewhere_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("raison");
    QTest::newRow("en dessous de 0") << -1 << QStringLiteral("d'un autre programme (version -1)");
    QTest::newRow("très en dessous") << -2147483647 << QStringLiteral("d'un autre programme (version -2147483647)");
    QTest::newRow("plus récente") << 7 << QStringLiteral("version plus récente de Numerilo");
}

void ResultsTrustTest::versionFromElsewhere()
{
    QFETCH(int, version);
    QFETCH(QString, raison);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        Connexion autre(path);
        QVERIFY(autre.exec(QStringLiteral("CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT)")));
        QVERIFY(autre.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    }
    const QByteArray bytes = octets(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    SqliteResultsStore store(path);
    QVERIFY(!store.open());
    QVERIFY2(store.error().contains(raison), qPrintable(store.error()));
    // Nothing waits for it: results are not kept, and the file is not tried
    // again, so another program's lock on it is never met.
    Verrou autre(path);
    QVERIFY(autre.tenu());
    QCOMPARE(store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999")), ResultsStore::kNonGardee);
    QVERIFY(!store.open());
    QVERIFY(store.eleves().isEmpty());
    QCOMPARE(store.enAttente(), 0);
    QVERIFY2(store.error().contains(raison), qPrintable(store.error()));
    QVERIFY(autre.lacher());
    QCOMPARE(octets(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

// A version 1 file that a migration step fails on (its index already
// there) is not taken for a migrated one, and is left as it was.
void ResultsTrustTest::failedMigrationIsNotOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        Connexion v1(path);
        for (const char* sql : {"CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT UNIQUE NOT NULL)",
                                "CREATE TABLE series(id INTEGER PRIMARY KEY, eleve TEXT NOT NULL DEFAULT '',"
                                " debut TEXT, exercice TEXT, jusqua TEXT, bonnes INT, repondues INT, terminee INT)",
                                "CREATE TABLE reponses(id INTEGER PRIMARY KEY, serie INTEGER, moment TEXT,"
                                " question TEXT, donnee TEXT, bonne TEXT, juste INT, secondes REAL)",
                                "CREATE INDEX reponses_serie ON reponses(serie)", "PRAGMA user_version = 1"})
            QVERIFY(v1.exec(QString::fromUtf8(sql)));
    }
    const QByteArray bytes = octets(path);
    SqliteResultsStore store(path);
    QVERIFY(!store.open());
    QVERIFY2(store.error().contains(QStringLiteral("impossible à mettre à jour")), qPrintable(store.error()));
    QVERIFY(store.resumes().isEmpty());
    QVERIFY(store.series(QString()).isEmpty());
    QCOMPARE(store.commencerSerie(QString(), kEcrire, QStringLiteral("999")), ResultsStore::kNonGardee);
    QCOMPARE(octets(path), bytes);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--verrou"))
        return verrou(arguments[2]);
    ResultsTrustTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "results_trust_test.moc"
