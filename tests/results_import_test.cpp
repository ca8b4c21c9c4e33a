// SPDX-License-Identifier: GPL-3.0-or-later
// Another computer's results merged into this one's, on real files: its
// export and a copy of its results file, each answer kept once however
// often the file comes back, other files refused with nothing added, a
// damaged copy's readable answers merged and said so; then "Importer des
// résultats…" in the results window and --importer-resultats run as a
// process.
#include "application.h"
#include "damaged_pages.h"
#include "compteur/releve.h"
#include "resultats_window.h"
#include "sqlite_results_sql.h"
#include "sqlite_results_store.h"

#include "compteur/groupes.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kLea = QStringLiteral("Léa");
const QString kZoe = QStringLiteral("Zoé");
// What the export quotes, in a question and an answer.
const QString kQuestion = QStringLiteral("Écris en chiffres : \"deux\"; mille\r\net un");
constexpr int kReponses = 25;
// The damaged copies': a year of a class.
constexpr int kSeriesAbimees = 300;

// Another computer's year, short: Léa's two full series one after the
// other, Zoé's stopped after three answers, a series without a pupil whose
// program stopped before its end, and Zacharie, who has not practised.
void remplir(ResultsStore& store)
{
    QVERIFY(store.open());
    for (const QString& eleve : {kLea, kZoe, QStringLiteral("Zacharie")})
        QVERIFY(store.ajouterEleve(eleve));
    int n = 0;
    const auto garder = [&](qint64 serie, bool juste, const QString& question = {}) {
        ++n;
        QVERIFY(store.garderReponse(serie, question.isEmpty() ? QStringLiteral("Calcule : %1 + 1").arg(n) : question,
                                    QString::number(n + (juste ? 1 : 2)), QString::number(n + 1), juste, 3.5));
    };
    for (const int fausses : {3, 1}) {
        const qint64 serie = store.commencerSerie(kLea, QStringLiteral("Calculer"), QStringLiteral("999 999"));
        for (int q = 0; q < 10; ++q)
            garder(serie, q >= fausses);
        QVERIFY(store.finirSerie(serie, 10 - fausses, 10, true));
    }
    const qint64 arretee = store.commencerSerie(kZoe, QStringLiteral("Écrire en chiffres"), QStringLiteral("999"));
    for (const bool juste : {true, false, true})
        garder(arretee, juste, kQuestion + QString::number(n));
    QVERIFY(store.finirSerie(arretee, 2, 3, false));
    const qint64 coupee = store.commencerSerie(QString(""), QStringLiteral("Calculer"), QStringLiteral("999"));
    garder(coupee, true);
    garder(coupee, false);
}

// The class's results as the teacher reads them, dates left out: those
// of the series rebuilt from an export are their first answers'.
QStringList lus(ResultsStore& store)
{
    QStringList lignes;
    for (const ResultsStore::Resume& r : store.resumes()) {
        QStringList series;
        for (const ResultsStore::Serie& s : store.series(r.eleve)) {
            QStringList reponses;
            for (const ResultsStore::Reponse& a : store.reponses(s.id))
                reponses << QStringLiteral("%1=%2/%3 %4 %5").arg(a.question, a.donnee, a.bonne).arg(a.juste).arg(a.secondes);
            series << QStringLiteral("%1 %2 %3/%4 %5 [%6]")
                          .arg(s.exercice, s.jusqua).arg(s.bonnes).arg(s.repondues).arg(s.terminee)
                          .arg(reponses.join(QStringLiteral(", ")));
        }
        const auto score = [](const ResultsStore::Score& s) { return QStringLiteral("%1/%2").arg(s.bonnes).arg(s.repondues); };
        lignes << QStringLiteral("%1 %2 %3 %4 %5 %6 %7: %8")
                      .arg(r.eleve, r.exercice)
                      .arg(r.decimaux)
                      .arg(r.series)
                      .arg(score(r.dernier))
                      .arg(r.derniereTerminee)
                      .arg(r.meilleur ? score(*r.meilleur) : QStringLiteral("-"), series.join(QStringLiteral("; ")));
    }
    return lignes;
}

void importe(ResultsStore& store, const QString& file, int ajoutees, int dejaLa)
{
    ResultsStore::Importation importation;
    QVERIFY2(store.importer(file, importation), qPrintable(store.error()));
    QCOMPARE(importation.ajoutees, ajoutees);
    QCOMPARE(importation.dejaLa, dejaLa);
    QVERIFY(!importation.abimee);
}

// What the teacher is told of a damaged copy that `lues` answers of
// 3 000 were read of, all added.
QString abimee(int lues)
{
    const QString n = QString::fromStdString(compteur::groupeParTrois(lues));
    return QString::fromUtf8("%1 réponses lues sur 3\u00a0000\u00a0: la copie est abîmée ; %1 réponses ajoutées, 0 déjà là")
        .arg(n);
}

// The export as LibreOffice Calc saves it again after its default import:
// no byte-order mark, LF, `separateur` between the fields, numbers without
// the spaces between their digits, a cell's line breaks as LF;
// `dateFrancaise` rewrites the dates as 15/12/2026 09:41:07.
QByteArray commeUnTableur(QByteArray texte, const QByteArray& separateur, bool dateFrancaise)
{
    texte.remove(0, 3).replace("\r\n", "\n").replace("\";\"", "\"" + separateur + "\"");
    const qsizetype enTete = texte.indexOf('\n');
    texte.replace(0, enTete, texte.left(enTete).replace(";", separateur));
    QString lu = QString::fromUtf8(texte);
    lu.replace(QRegularExpression(QStringLiteral("(\\d)[ \u00A0](?=\\d)")), QStringLiteral("\\1"));
    if (dateFrancaise)
        lu.replace(QRegularExpression(QStringLiteral("(\\d{4})-(\\d\\d)-(\\d\\d)T")), QStringLiteral("\\3/\\2/\\1 "));
    return lu.toUtf8();
}

QStringList noms(ResultsStore& store, const QString& file, int ajoutees, int dejaLa)
{
    ResultsStore::Importation importation;
    if (!store.importer(file, importation))
        return {QStringLiteral("refusé : ") + store.error()};
    if (importation.ajoutees != ajoutees || importation.dejaLa != dejaLa)
        return {QStringLiteral("%1 ajoutées, %2 déjà là").arg(importation.ajoutees).arg(importation.dejaLa)};
    return importation.noms;
}

// The other computer's file or its export, in `there`.
QString apporte(ResultsStore& source, const QTemporaryDir& there, bool enCsv)
{
    const QString copie = there.filePath(enCsv ? "apporte.csv" : "apporte.sqlite");
    QFile::remove(copie);
    if (enCsv ? !source.exporter(copie) : !QFile::copy(source.path(), copie))
        return {};
    return copie;
}

} // namespace

class ResultsImportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void mergedIntoAnEmptyStore_data();
    void mergedIntoAnEmptyStore();
    void broughtBackWithMore();
    void refused_data();
    void refused();
    void damagedCopy_data();
    void damagedCopy();
    void largestId();
    void savedAgainBySpreadsheet_data();
    void savedAgainBySpreadsheet();
    void renamedHere_data();
    void renamedHere();
    void renamedThere_data();
    void renamedThere();
    void formerNameGivenAgain();
    void countsGroupedByThree();
    void windowImports_data();
    void windowImports();
    void commandLine_data();
    void commandLine();

private:
    QTemporaryDir folder_;
    // The other computer's results and their export, made once.
    QString source_;
    QString export_;
    QStringList lusSource_;
    // A copy with a damaged page, and how many of its answers can be read.
    QString abimee_;
    int luesAbimee_ = 0;
};

void ResultsImportTest::initTestCase()
{
    // Qt's own file window, which keys drive alike everywhere.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The program's data folder, where the command line keeps its results.
    nommerApplication();
    QVERIFY(folder_.isValid());
    source_ = folder_.filePath("autre-ordinateur.sqlite");
    export_ = folder_.filePath("cle-usb/resultats.csv");
    QVERIFY(QDir().mkpath(folder_.filePath("cle-usb")));
    SqliteResultsStore source(source_);
    remplir(source);
    QVERIFY2(source.exporter(export_), qPrintable(source.error()));
    QVERIFY(QFile::copy(source_, folder_.filePath("cle-usb/resultats.sqlite")));
    lusSource_ = lus(source);
    QCOMPARE(lusSource_.size(), 3);
    abimee_ = folder_.filePath("cle-usb/abimee.sqlite");
    QVERIFY(fillResults(abimee_, kSeriesAbimees));
    QVERIFY(!damage(abimee_, "reponses", Which::MiddleLeaf).isEmpty());
    luesAbimee_ = int(readableAlone(abimee_, kSeriesAbimees).withSeries().size());
    QVERIFY(luesAbimee_ > 0 && luesAbimee_ < kSeriesAbimees * 10);
}

void ResultsImportTest::init()
{
    // The command line's store, the user's, starts empty each time.
    QFile::remove(ResultsStore::defaultPath());
}

// Imported into a store that has nothing yet, then again, and in the other
// form: the second and third time add nothing.
void ResultsImportTest::mergedIntoAnEmptyStore_data()
{
    QTest::addColumn<QString>("brought");
    QTest::addColumn<QString>("other");
    QTest::newRow("its export") << "cle-usb/resultats.csv" << "cle-usb/resultats.sqlite";
    QTest::newRow("a copy of its results file") << "cle-usb/resultats.sqlite" << "cle-usb/resultats.csv";
}

void ResultsImportTest::mergedIntoAnEmptyStore()
{
    QFETCH(QString, brought);
    QFETCH(QString, other);
    brought = folder_.filePath(brought);
    const QByteArray before = octets(brought);
    QTemporaryDir here;
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    importe(store, brought, kReponses, 0);
    // The series as they were, scores, quoted fields and all; the pupils
    // who have answers join the class.
    QCOMPARE(lus(store), lusSource_);
    QCOMPARE(store.eleves(), QStringList({kLea, kZoe}));
    SqliteResultsStore source(source_);
    if (brought.endsWith(".sqlite"))
        QCOMPARE(store.series(kLea).front().debut, source.series(kLea).front().debut);
    importe(store, brought, 0, kReponses);
    importe(store, folder_.filePath(other), 0, kReponses);
    QCOMPARE(lus(store), lusSource_);
    // Only read.
    QCOMPARE(octets(brought), before);
}

// Brought back on every visit, with more each time: only what is new is
// added, and a pupil removed here stays out unless new answers of theirs
// come.
void ResultsImportTest::broughtBackWithMore()
{
    QTemporaryDir here;
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    importe(store, export_, kReponses, 0);
    QVERIFY(store.retirerEleve(kZoe, false));
    importe(store, export_, 0, kReponses);
    QCOMPARE(store.eleves(), QStringList({kLea}));

    QTemporaryDir there;
    QVERIFY(QFile::copy(source_, there.filePath("resultats.sqlite")));
    SqliteResultsStore source(there.filePath("resultats.sqlite"));
    const qint64 serie = source.commencerSerie(kZoe, QStringLiteral("Calculer"), QStringLiteral("999"));
    QVERIFY(source.garderReponse(serie, QStringLiteral("Calcule : 1 + 1"), "2", "2", true, 2));
    QVERIFY(source.exporter(there.filePath("plus.csv")));
    importe(store, there.filePath("plus.csv"), 1, kReponses);
    QCOMPARE(lus(store), lus(source));
    QCOMPARE(store.eleves(), QStringList({kLea, kZoe}));
}

void ResultsImportTest::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("a class list") << QByteArray("Prénom\r\nLéa\r\nZoé\r\n")
                                  << QString::fromUtf8("pas un export de résultats de Numerilo");
    QTest::newRow("an export with a line cut short") << QByteArray("EXPORT;Léa;cut")
                                                     << QString::fromUtf8("ligne 4 abîmée : 2 champs au lieu de 9");
    QTest::newRow("another SQLite file") << QByteArray("SQLITE") << QString::fromUtf8("pas un fichier de résultats de Numerilo");
    QTest::newRow("SQLite's head, then nothing") << QByteArray("SQLite format 3\0\x10\0\1\1", 21)
                                                 << QString::fromUtf8("rien n'est importé de");
    QTest::newRow("no file") << QByteArray() << QString::fromUtf8("impossible de lire");
    QTest::newRow("a later version's results") << QByteArray("LATER")
                                                << QString::fromUtf8("résultats écrits par une version plus récente de Numerilo");
    QTest::newRow("this computer's own") << QByteArray("OWN") << QString::fromUtf8("fichier des résultats de cet ordinateur");
}

void ResultsImportTest::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QTemporaryDir here;
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    QVERIFY(store.open());
    QString file = here.filePath("apporte.csv");
    if (bytes == "OWN") {
        file = store.path();
    } else if (bytes == "SQLITE") {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "autre");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE notes(eleve TEXT, note INT)"));
        db.close();
        db = {};
        QSqlDatabase::removeDatabase("autre");
    } else if (bytes == "LATER") {
        QVERIFY(QFile::copy(source_, file));
        Connexion later(file);
        QVERIFY(later.exec(QStringLiteral("PRAGMA user_version = %1").arg(sqlite_results::schemaVersion() + 1)));
    } else if (bytes.startsWith("EXPORT")) {
        // Two good lines, then a damaged one: none is added.
        QByteArray text = octets(export_);
        text.truncate(text.indexOf("\r\n", text.indexOf("\r\n", text.indexOf("\r\n") + 2) + 2) + 2);
        QVERIFY(ecrireOctets(file, text + bytes.mid(7) + "\r\n"));
    } else if (!bytes.isEmpty()) {
        QVERIFY(ecrireOctets(file, bytes));
    }
    ResultsStore::Importation importation{7, 7, {}};
    QVERIFY(!store.importer(file, importation));
    QVERIFY2(store.error().contains(said), qPrintable(store.error()));
    QCOMPARE(importation.ajoutees, 0);
    QCOMPARE(store.nombreDeReponses(QString()), 0);
    QVERIFY(store.eleves().isEmpty());
    // Refused, the store still works.
    QVERIFY(store.ajouterEleve(kLea));
}

void ResultsImportTest::damagedCopy_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<Which>("which");
    QTest::newRow("an answers' page") << "reponses" << Which::MiddleLeaf;
    QTest::newRow("the series' first page") << "series" << Which::FirstLeaf;
    QTest::newRow("the answers' last page") << "reponses" << Which::LastLeaf;
    // Every answer is read; the copy is damaged all the same.
    QTest::newRow("an index's page") << "reponses_serie" << Which::FirstLeaf;
}

// Merged as far as it can be read, never said complete; the whole copy
// brought later adds only what the damaged one lost.
void ResultsImportTest::damagedCopy()
{
    QFETCH(QString, tree);
    QFETCH(Which, which);
    QTemporaryDir here;
    const QString copie = here.filePath("copie.sqlite");
    const QString entiere = here.filePath("entiere.sqlite");
    QVERIFY(fillResults(copie, kSeriesAbimees));
    QVERIFY(QFile::copy(copie, entiere));
    const QByteArray bytes = damage(copie, tree, which);
    QVERIFY(!bytes.isEmpty());
    const int lues = int(readableAlone(copie, kSeriesAbimees).withSeries().size());
    QVERIFY(lues > 0);
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    ResultsStore::Importation importation;
    QVERIFY2(store.importer(copie, importation), qPrintable(store.error()));
    QVERIFY(importation.abimee);
    QCOMPARE(importation.ajoutees, lues);
    QCOMPARE(importation.dejaLa, 0);
    QCOMPARE(importation.tenues, kSeriesAbimees * 10);
    QCOMPARE(ResultsStore::importationEnTexte(importation), abimee(lues));
    QCOMPARE(store.nombreDeReponses(QString()), lues);
    QCOMPARE(octets(copie), bytes);
    importe(store, entiere, kSeriesAbimees * 10 - lues, lues);
}

// A copy from elsewhere may hold any id, up to the largest there is.
void ResultsImportTest::largestId()
{
    QTemporaryDir here;
    const QString copie = here.filePath("copie.sqlite");
    QVERIFY(fillResults(copie, 1));
    {
        Connexion connexion(copie);
        QVERIFY(connexion.exec("UPDATE reponses SET id = 9223372036854775807 WHERE id = 10"));
    }
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    importe(store, copie, 10, 0);
}

// The export opened in a spreadsheet, saved and brought again: the same
// answers, whatever it did to their numbers and dates.
void ResultsImportTest::savedAgainBySpreadsheet_data()
{
    QTest::addColumn<QByteArray>("separateur");
    QTest::addColumn<bool>("dateFrancaise");
    QTest::newRow("semicolons") << QByteArray(";") << false;
    QTest::newRow("commas") << QByteArray(",") << false;
    QTest::newRow("tabs") << QByteArray("\t") << false;
    QTest::newRow("dates rewritten") << QByteArray(";") << true;
}

void ResultsImportTest::savedAgainBySpreadsheet()
{
    QFETCH(QByteArray, separateur);
    QFETCH(bool, dateFrancaise);
    QTemporaryDir here;
    const QString enregistre = here.filePath("enregistre.csv");
    QVERIFY(ecrireOctets(enregistre, commeUnTableur(octets(export_), separateur, dateFrancaise)));
    // The numbers are written otherwise: "999999", "1000".
    QVERIFY(octets(enregistre).contains("999999"));
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    importe(store, export_, kReponses, 0);
    importe(store, enregistre, 0, kReponses);
    QCOMPARE(lus(store), lusSource_);
    // Brought first, it gives the same results, its ranges grouped again.
    SqliteResultsStore autre(here.filePath("autre.sqlite"));
    importe(autre, enregistre, kReponses, 0);
    importe(autre, export_, 0, kReponses);
    importe(autre, source_, 0, kReponses);
    QCOMPARE(lus(autre).size(), lusSource_.size());
    QCOMPARE(autre.series(kLea).front().jusqua, QStringLiteral("999\u00A0999"));
}

// Léa renamed here; the other computer's copy still has her former name:
// her answers go under her name here, none twice, and the former name does
// not come back; whether her answers were merged here before or not.
void ResultsImportTest::renamedHere_data()
{
    QTest::addColumn<bool>("enCsv");
    QTest::addColumn<bool>("dejaFusionnee");
    QTest::newRow("its export, merged before") << true << true;
    QTest::newRow("its results file, merged before") << false << true;
    QTest::newRow("its export, never merged") << true << false;
    QTest::newRow("its results file, never merged") << false << false;
}

void ResultsImportTest::renamedHere()
{
    QFETCH(bool, enCsv);
    QFETCH(bool, dejaFusionnee);
    QTemporaryDir here;
    QTemporaryDir there;
    QVERIFY(QFile::copy(source_, there.filePath("resultats.sqlite")));
    SqliteResultsStore source(there.filePath("resultats.sqlite"));
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    QVERIFY(store.open());
    if (dejaFusionnee)
        importe(store, source_, kReponses, 0);
    else
        QVERIFY(store.ajouterEleve(kLea));
    const QString martin = QStringLiteral("Léa Martin");
    QVERIFY(store.renommerEleve(kLea, martin));
    const qint64 serie = source.commencerSerie(kLea, QStringLiteral("Calculer"), QStringLiteral("999"));
    QVERIFY(source.garderReponse(serie, QStringLiteral("Calcule : 1 + 1"), "2", "2", true, 2));
    const QString copie = apporte(source, there, enCsv);
    QVERIFY(!copie.isEmpty());
    const QStringList dit{QStringLiteral("« Léa » de la copie est « Léa Martin » ici")};
    QCOMPARE(noms(store, copie, dejaFusionnee ? 1 : kReponses + 1, dejaFusionnee ? kReponses : 0), dit);
    QCOMPARE(store.eleves(), QStringList({martin, kZoe}));
    QCOMPARE(store.nombreDeReponses(martin), 21);
    QCOMPARE(store.nombreDeReponses(kLea), 0);
    QCOMPARE(noms(store, copie, 0, kReponses + 1), dit);
    QCOMPARE(ResultsStore::importationEnTexte({0, 26, dit}),
             QStringLiteral("0 réponses ajoutées, 26 déjà là ; « Léa » de la copie est « Léa Martin » ici"));
}

// Léa renamed on the other computer, after her answers were merged here:
// found here by her answers, the copy's name goes under hers here, said.
void ResultsImportTest::renamedThere_data()
{
    QTest::addColumn<bool>("enCsv");
    QTest::newRow("its export") << true;
    QTest::newRow("its results file") << false;
}

void ResultsImportTest::renamedThere()
{
    QFETCH(bool, enCsv);
    QTemporaryDir here;
    QTemporaryDir there;
    QVERIFY(QFile::copy(source_, there.filePath("resultats.sqlite")));
    SqliteResultsStore source(there.filePath("resultats.sqlite"));
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    importe(store, source_, kReponses, 0);
    QVERIFY(source.renommerEleve(kLea, QStringLiteral("Léa Martin")));
    const qint64 serie = source.commencerSerie(QStringLiteral("Léa Martin"), QStringLiteral("Calculer"), "999");
    QVERIFY(source.garderReponse(serie, QStringLiteral("Calcule : 1 + 1"), "2", "2", true, 2));
    const QString copie = apporte(source, there, enCsv);
    QCOMPARE(noms(store, copie, 1, kReponses), QStringList{QStringLiteral("« Léa Martin » de la copie est « Léa » ici")});
    QCOMPARE(store.eleves(), QStringList({kLea, kZoe}));
    QCOMPARE(store.nombreDeReponses(kLea), 21);
    // A pupil new here, with answers of her own only, is added as she is.
    SqliteResultsStore vide(here.filePath("vide.sqlite"));
    QCOMPARE(noms(vide, copie, kReponses + 1, 0), QStringList());
    QCOMPARE(vide.eleves(), QStringList({QStringLiteral("Léa Martin"), kZoe}));
}

// The former name given to another pupil here since: the copy's answers
// under that name from before the rename are the renamed pupil's, later
// ones the new pupil's.
void ResultsImportTest::formerNameGivenAgain()
{
    QTemporaryDir here;
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    QVERIFY(store.open());
    QVERIFY(store.ajouterEleve(kLea));
    QVERIFY(store.renommerEleve(kLea, QStringLiteral("Léa Martin")));
    QVERIFY(store.ajouterEleve(kLea));
    QByteArray texte = "\xEF\xBB\xBF" + QByteArray::fromStdString(compteur::enTeteCsv()) + "\r\n";
    for (const char* date : {"2020-01-06 09:00:00", "2020-01-06 09:00:05", "2999-01-06 09:00:00"})
        texte += QByteArray("\"Léa\";\"") + date + "\";\"Calculer\";\"999\";\"Calcule : 1 + 1\";\"2\";\"2\";\"oui\";\"2,0\"\r\n";
    QVERIFY(ecrireOctets(here.filePath("apporte.csv"), texte));
    QCOMPARE(noms(store, here.filePath("apporte.csv"), 3, 0),
             QStringList{QStringLiteral("« Léa » de la copie est « Léa Martin » ici")});
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Léa Martin")), 2);
    QCOMPARE(store.nombreDeReponses(kLea), 1);
}

void ResultsImportTest::countsGroupedByThree()
{
    QCOMPARE(ResultsStore::importationEnTexte({60000, 1234567, {}}),
             QStringLiteral("60\u00A0000 réponses ajoutées, 1\u00A0234\u00A0567 déjà là"));
    QCOMPARE(ResultsStore::importationEnTexte({1, 0, {}}), QStringLiteral("1 réponse ajoutée, 0 déjà là"));
}

void ResultsImportTest::windowImports_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("an export") << export_ << QMessageBox::Information;
    QTest::newRow("a damaged copy") << abimee_ << QMessageBox::Warning;
}

void ResultsImportTest::windowImports()
{
    QFETCH(QString, file);
    QFETCH(QMessageBox::Icon, icon);
    QTemporaryDir here;
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    FormResultats window(store, 1.0, nullptr);
    window.show();
    auto* resumes = window.findChild<QTableWidget*>("tableauResumes");
    QCOMPARE(resumes->rowCount(), 0);
    QString said;
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    // The file named in the file window, typed, then Entrée; then what it
    // says.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitFor([dialog] { return QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()); }));
        QWidget* typed = QApplication::focusWidget();
        QCOMPARE(typed->objectName(), QString("fileNameEdit"));
        QTimer::singleShot(0, [&said, &shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            said = box->text();
            shown = box->icon();
            box->accept();
        });
        QTest::keyClicks(typed, QDir::toNativeSeparators(file));
        QTest::keyClick(typed, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    });
    QPushButton* importer = window.findChild<QPushButton*>("ImporterResultats");
    QVERIFY(importer);
    QCOMPARE(importer->text(), QStringLiteral("&Importer des résultats…"));
    importer->click();
    const bool damaged = file == abimee_;
    QCOMPARE(said, damaged ? abimee(luesAbimee_) + '.' : QStringLiteral("25 réponses ajoutées, 0 déjà là."));
    QCOMPARE(shown, icon);
    QCOMPARE(resumes->rowCount(), 3);
    QCOMPARE(store.nombreDeReponses(QString()), damaged ? luesAbimee_ : kReponses);
}

void ResultsImportTest::commandLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    // The answers then kept.
    QTest::addColumn<int>("kept");
    QTest::newRow("an export") << "EXPORT" << 1 << 0 << QStringLiteral("Numerilo : 25 réponses ajoutées, 0 déjà là.")
                               << kReponses;
    QTest::newRow("the same twice") << "EXPORT" << 2 << 0
                                    << QStringLiteral("Numerilo : 0 réponses ajoutées, 25 déjà là.") << kReponses;
    QTest::newRow("a results file") << "SOURCE" << 1 << 0 << QStringLiteral("25 réponses ajoutées") << kReponses;
    QTest::newRow("a class list") << "LIST" << 1 << 2 << QStringLiteral("pas un export de résultats de Numerilo") << 0;
    QTest::newRow("no file") << "MISSING" << 1 << 2 << QStringLiteral("absent.csv » : fichier introuvable") << 0;
    QTest::newRow("a damaged copy") << "DAMAGED" << 1 << 3 << "Numerilo : " + abimee(luesAbimee_) + '.'
                                    << luesAbimee_;
}

void ResultsImportTest::commandLine()
{
    QFETCH(QString, file);
    QFETCH(int, times);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(int, kept);
    QTemporaryDir here;
    const QString list = here.filePath("liste.csv");
    QVERIFY(ecrireOctets(list, "Prénom\r\nLéa\r\n"));
    file = file == "EXPORT"  ? export_
        : file == "SOURCE"  ? source_
        : file == "LIST"    ? list
        : file == "DAMAGED" ? abimee_
                            : here.filePath("absent.csv");
    QString output;
    for (int i = 0; i < times; ++i) {
        QProcess numerilo;
        numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", {"--importer-resultats", file});
        QVERIFY(numerilo.waitForFinished(30000));
        QCOMPARE(numerilo.exitCode(), status);
        output = QString::fromUtf8(numerilo.readAllStandardOutput() + numerilo.readAllStandardError());
    }
    QVERIFY2(output.contains(said), qPrintable(output));
    SqliteResultsStore store;
    QVERIFY(store.open());
    QCOMPARE(store.nombreDeReponses(QString()), kept);
}

QTEST_MAIN(ResultsImportTest)
#include "results_import_test.moc"
