// SPDX-License-Identifier: GPL-3.0-or-later
// The export as LibreOffice Calc reads it with the options its text import
// ticks by default (comma, semicolon and tab), cell by cell, also with its
// formulas evaluated: every field in its column, names as typed, dates as
// dates, no formula. Then as Calc saves it again: merged back, it adds
// nothing. Calc runs headless on a profile and a home of the test's own,
// stopped by its PID if it overruns.
#include "sqlite_results_store.h"

#include "compteur/exercices.h"
#include "compteur/ecriture_en_lettres.h"
#include "compteur/releve.h"
#include "compteur/releve_formes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

namespace {

using compteur::Exercice;

// Calc's defaults for its text import, as LibreOffice 7.4 installs them
// (its registry's CSVImport group, checked below): separators ",;\t", text
// delimiter '"', UTF-8 (the byte-order mark's), from line 1, standard
// columns, the default language, quoted fields not as text, special
// numbers not detected, spaces not trimmed, formulas not evaluated.
QString importation(bool nombresSpeciaux = false, bool formules = false)
{
    return QStringLiteral("44/59/9,34,76,1,,0,false,%1,,,false,,%2")
        .arg(nombresSpeciaux ? "true" : "false", formules ? "true" : "false");
}

const char* const kExercices[] = {"Écrire en chiffres", "Calculer", "Chiffre des, nombre de", "Écrire en lettres",
                                  "Dictée de nombres"};

// A class of 25: some names a spreadsheet would split or take for a formula.
const QStringList kEleves = {
    "=1+1", "+33 6 12 34 56", "-Léa", "@Zoé", "Dupont, Léa", "Léa \"la grande\"", "Chloé\tB.",
    "Anaïs", "Bastien", "Dylan", "Emma", "Félix", "Gabin", "Hugo", "Inès", "Jade", "Kylian", "Lina",
    "Manon", "Noah", "Océane", "Paul", "Rose", "Sacha", "",
};

// Words a pupil types for a number to write in words.
const QStringList kMotsTapes = {
    "=HYPERLINK(\"http://exemple.fr\";\"clic\")", "+1", "-1", "@SOMME(A1)", "=1+1", "quatre mille, deux",
    "\tneuf", "-x", "'=2",
};

// A school year's answers: 341 series of ten and one more answer, their
// questions drawn as the program draws them, a second apart at least.
int remplir(const QString& path)
{
    {
        // The program's schema, then its rows written by SQL, in one go.
        SqliteResultsStore store(path);
        if (!store.open())
            return -1;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("remplir"));
    db.setDatabaseName(path);
    int n = 0;
    if (db.open() && db.transaction()) {
        QSqlQuery query(db);
        qint64 seconde = 0;
        const auto moment = [&seconde](int pas) {
            seconde += pas;
            return QDateTime(QDate(2026, 9, 1), QTime(8, 0)).addSecs(seconde).toString("yyyy-MM-dd HH:mm:ss");
        };
        for (int s = 0; s < 342; ++s) {
            const auto exercice = static_cast<Exercice>(s % 5);
            const std::int64_t maximum = s % 3 == 0 ? 999 : s % 3 == 1 ? 999'999 : 999'999'999;
            const bool decimaux = exercice != Exercice::Lettres && s % 7 == 3;
            const QString eleve = kEleves[s % kEleves.size()];
            query.prepare("INSERT INTO series(eleve, debut, exercice, jusqua, bonnes, repondues, terminee, fin)"
                          " VALUES (?, ?, ?, ?, 0, 0, 1, ?)");
            const QString debut = moment(60);
            for (const QVariant& v : {QVariant(eleve), QVariant(debut), QVariant(kExercices[s % 5]),
                                      QVariant(QString::fromStdString(compteur::plusGrandNombre(maximum, decimaux))),
                                      QVariant(debut)})
                query.addBindValue(v);
            if (!query.exec())
                return -1;
            const qint64 id = query.lastInsertId().toLongLong();
            const std::vector<compteur::Question> questions = compteur::serie(exercice, maximum, s, decimaux);
            for (std::size_t q = 0; q < (s == 341 ? 1u : questions.size()); ++q, ++n) {
                const compteur::Question& question = questions[q];
                const bool juste = (s + q) % 4 != 0;
                const QString texte = QString::fromStdString(
                    compteur::questionGardee(question, compteur::Orthographe::Traditionnelle, compteur::Region::France));
                QString bonne, donnee;
                if (exercice == Exercice::Lettres) {
                    bonne = QString::fromStdString(compteur::aEcrire(question.nombre, compteur::Region::France).traditionnelle);
                    donnee = juste ? bonne : kMotsTapes[n % kMotsTapes.size()];
                } else {
                    bonne = QString::fromStdString(compteur::reponseEcrite(question, question.reponse));
                    donnee = juste ? bonne
                                   : QString::fromStdString(compteur::reponseEcrite(question, question.reponse + 1));
                }
                query.prepare("INSERT INTO reponses(serie, moment, question, donnee, bonne, juste, secondes)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?)");
                for (const QVariant& v : {QVariant(id), QVariant(moment(3 + n % 5)), QVariant(texte), QVariant(donnee),
                                          QVariant(bonne), QVariant(juste), QVariant(1.5 + (n % 40) * 0.35)})
                    query.addBindValue(v);
                if (!query.exec())
                    return -1;
            }
        }
        if (!db.commit())
            n = -1;
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("remplir"));
    return n;
}

struct Cellule {
    QString type; // office:value-type: "string", "float", "date"
    QString valeur; // office:value or office:date-value
    QString texte;  // what the cell shows
    bool formule = false;
};

// The first sheet of a flat ODS file, row by row.
QList<QList<Cellule>> cellules(const QString& fods)
{
    QFile file(fods);
    QList<QList<Cellule>> lignes;
    if (!file.open(QIODevice::ReadOnly))
        return lignes;
    QXmlStreamReader xml(&file);
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    Cellule* cellule = nullptr;
    int paragraphes = 0;
    int dansP = 0; // inside a cell's paragraph
    int repetees = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("table") && xml.namespaceUri() == table)
            break;
        if (xml.isEndElement() && xml.namespaceUri() == text && xml.name() == QLatin1String("p") && dansP > 0)
            --dansP;
        // Equal cells side by side are written once, repeated.
        if (xml.isEndElement() && xml.namespaceUri() == table && xml.name() == QLatin1String("table-cell") && cellule) {
            for (; repetees > 1; --repetees)
                lignes.back().append(lignes.back().back());
            cellule = nullptr;
        }
        if (!xml.isStartElement()) {
            if (xml.isCharacters() && cellule && dansP > 0)
                cellule->texte += xml.text();
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.namespaceUri() == table && xml.name() == QLatin1String("table-row")) {
            lignes.append(QList<Cellule>());
            cellule = nullptr;
        } else if (xml.namespaceUri() == table && xml.name() == QLatin1String("table-cell")) {
            // Empty cells, up to the sheet's end, are no field.
            repetees = a.value(table, "number-columns-repeated").toInt();
            cellule = nullptr;
            if (a.value(office, "value-type").isEmpty())
                continue;
            const QString valeur = a.hasAttribute(office, "date-value") ? QStringLiteral("date-value")
                                                                          : QStringLiteral("value");
            lignes.back().append(Cellule{a.value(office, "value-type").toString(), a.value(office, valeur).toString(),
                                         QString(), a.hasAttribute(table, "formula")});
            cellule = &lignes.back().back();
            paragraphes = 0;
        } else if (cellule && xml.namespaceUri() == text) {
            if (xml.name() == QLatin1String("p") && ++dansP && paragraphes++ > 0)
                cellule->texte += '\n';
            else if (xml.name() == QLatin1String("s"))
                cellule->texte += QString(qMax(1, a.value(text, "c").toInt()), ' ');
            else if (xml.name() == QLatin1String("tab"))
                cellule->texte += '\t';
            else if (xml.name() == QLatin1String("line-break"))
                cellule->texte += '\n';
        }
    }
    return lignes;
}

// The number a field holds as French Calc reads numbers, or none: digits,
// in groups of three after no-break spaces or not, then a decimal comma.
std::optional<double> nombre(const QString& champ)
{
    static const QRegularExpression forme(
        QStringLiteral("^ *[+-]?(\\d{1,3}(\u00A0\\d{3})+|\\d+)(,\\d+)?$"));
    if (!forme.match(champ).hasMatch())
        return std::nullopt;
    return QString(champ).remove(QChar(0xA0)).replace(',', '.').toDouble();
}

} // namespace

class SpreadsheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsAreCalcs();
    void readCellByCell_data();
    void readCellByCell();
    void savedAgainAddsNothing_data();
    void savedAgainAddsNothing();

private:
    // Calc run on `file` with `options` for its import, converted to
    // `format`: the file it wrote.
    QString calc(const QString& file, const QString& options, const QString& format);

    QTemporaryDir folder_;
    QString results_;
    QString export_;
    QList<compteur::ReponseGardee> reponses_;
    int runs_ = 0;
};

void SpreadsheetTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    results_ = folder_.filePath("resultats.sqlite");
    export_ = folder_.filePath("resultats.csv");
    const int n = remplir(results_);
    QCOMPARE(n, 3411);
    SqliteResultsStore store(results_);
    QCOMPARE(store.exporter(export_).value_or(-1), n);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lire"));
    db.setDatabaseName(results_);
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec("SELECT s.eleve, r.moment, s.exercice, s.jusqua, r.question, r.donnee, r.bonne, r.juste,"
                       " r.secondes FROM reponses r JOIN series s ON s.id = r.serie ORDER BY r.id"));
    while (query.next()) {
        compteur::ReponseGardee r;
        std::string* textes[] = {&r.eleve, &r.date, &r.exercice, &r.jusqua, &r.question, &r.reponseDonnee,
                                 &r.bonneReponse};
        for (int i = 0; i < 7; ++i)
            *textes[i] = query.value(i).toString().toStdString();
        r.juste = query.value(7).toBool();
        r.secondes = query.value(8).toDouble();
        reponses_.append(r);
    }
    query = QSqlQuery();
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("lire"));
    QCOMPARE(reponses_.size(), n);
}

// The filter string's options are those the installed Calc ticks by default.
void SpreadsheetTest::defaultsAreCalcs()
{
    QFile registry(QStringLiteral(NUMERILO_LIBREOFFICE "/share/registry/main.xcd"));
    QVERIFY2(registry.open(QIODevice::ReadOnly), qPrintable(registry.fileName()));
    QXmlStreamReader xml(&registry);
    QMap<QString, QString> defaults;
    int depth = 0;
    QString prop;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth > 0)
                ++depth;
            if (xml.name() == QLatin1String("group") && xml.attributes().value("oor:name") == QLatin1String("CSVImport"))
                depth = 1;
            else if (depth == 2 && xml.name() == QLatin1String("prop"))
                prop = xml.attributes().value("oor:name").toString();
            else if (depth == 3 && xml.name() == QLatin1String("value"))
                defaults[prop] = xml.readElementText(), --depth;
        } else if (xml.isEndElement() && depth > 0) {
            if (--depth == 0)
                break;
        }
    }
    QCOMPARE(defaults.value("Separators"), QStringLiteral(",;\t"));
    QCOMPARE(defaults.value("TextSeparators"), QStringLiteral("\""));
    QCOMPARE(defaults.value("FromRow"), QStringLiteral("1"));
    QCOMPARE(defaults.value("Language"), QStringLiteral("0"));
    for (const char* off : {"QuotedFieldAsText", "DetectSpecialNumbers", "RemoveSpace", "EvaluateFormulas",
                            "MergeDelimiters", "FixedWidth"})
        QCOMPARE(defaults.value(off), QStringLiteral("false"));
    QCOMPARE(importation(), QStringLiteral("44/59/9,34,76,1,,0,false,false,,,false,,false"));
}

void SpreadsheetTest::readCellByCell_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("Calc's defaults") << importation();
    QTest::newRow("formulas evaluated") << importation(false, true);
    QTest::newRow("special numbers detected") << importation(true, false);
}

void SpreadsheetTest::readCellByCell()
{
    QFETCH(QString, options);
    const QList<QList<Cellule>> lignes = cellules(calc(export_, options, "fods"));
    QCOMPARE(lignes.size(), reponses_.size() + 1);
    QStringList enTete;
    for (const Cellule& c : lignes[0])
        enTete << c.texte;
    QCOMPARE(enTete.join(';'), QString::fromStdString(compteur::enTeteCsv()));
    // Each cell as "type value" (floats and dates) or "string text".
    const auto vue = [](const Cellule& c) {
        return (c.formule ? QStringLiteral("formula ") : QString()) + c.type + ' '
            + (c.type == QLatin1String("string") ? c.texte : c.valeur);
    };
    // Text as it is, but the space before what could be a formula; a field
    // that is a number as that number.
    const auto attendue = [](const std::string& champ) {
        const QString ecrit = QString::fromStdString(compteur::commeUneFormule(champ) ? " " + champ : champ);
        const std::optional<double> n = nombre(ecrit);
        return n ? QStringLiteral("float ") + QString::number(*n, 'g', 12) : QStringLiteral("string ") + ecrit;
    };
    int nombres = 0;
    for (qsizetype i = 0; i < reponses_.size(); ++i) {
        const compteur::ReponseGardee& r = reponses_[i];
        QStringList lue;
        for (const Cellule& c : lignes[i + 1])
            lue << (c.type == QLatin1String("float") ? "float " + QString::number(c.valeur.toDouble(), 'g', 12) : vue(c));
        const QStringList voulue = {
            r.eleve.empty() ? QStringLiteral("string Sans nom") : attendue(r.eleve),
            QStringLiteral("date ") + QString::fromStdString(r.date).replace(' ', 'T'),
            attendue(r.exercice), attendue(r.jusqua), attendue(r.question), attendue(r.reponseDonnee),
            attendue(r.bonneReponse), r.juste ? QStringLiteral("string oui") : QStringLiteral("string non"),
            QStringLiteral("float ") + QString::number(std::round(r.secondes * 10) / 10, 'g', 12),
        };
        nombres += static_cast<int>(voulue.filter(QRegularExpression("^float")).size());
        QCOMPARE(lue, voulue);
    }
    QVERIFY(nombres > 0);
}

// Opened with Calc's defaults and saved as Calc offers it, with each
// separator it may keep: merged into the results it came from, nothing is
// added; into results of their own, the same answers.
void SpreadsheetTest::savedAgainAddsNothing_data()
{
    QTest::addColumn<QString>("separateur");
    QTest::newRow("semicolons") << "59";
    QTest::newRow("commas") << "44";
    QTest::newRow("tabs") << "9";
}

void SpreadsheetTest::savedAgainAddsNothing()
{
    QFETCH(QString, separateur);
    // Calc's own export options: UTF-8, cells as shown, text quoted only
    // where it must be.
    const QString enregistre = calc(export_, importation(), "csv:Text - txt - csv (StarCalc):" + separateur
                                                               + ",34,76,1,,0,false,true,true");
    QVERIFY(!enregistre.isEmpty());
    QTemporaryDir here;
    QVERIFY(QFile::copy(results_, here.filePath("resultats.sqlite")));
    SqliteResultsStore store(here.filePath("resultats.sqlite"));
    ResultsStore::Importation importation;
    QVERIFY2(store.importer(enregistre, importation), qPrintable(store.error()));
    qInfo("Réponses ajoutées après un passage par Calc (séparateur %s) : %d sur %d (%d déjà là)",
          qPrintable(separateur), importation.ajoutees, int(reponses_.size()), importation.dejaLa);
    QCOMPARE(importation.ajoutees, 0);
    QCOMPARE(importation.dejaLa, int(reponses_.size()));
    QVERIFY(importation.noms.isEmpty());

    SqliteResultsStore vide(here.filePath("vide.sqlite"));
    QVERIFY2(vide.importer(enregistre, importation), qPrintable(vide.error()));
    QCOMPARE(importation.ajoutees, int(reponses_.size()));
    QVERIFY2(vide.importer(export_, importation), qPrintable(vide.error()));
    QCOMPARE(importation.ajoutees, 0);
}

QString SpreadsheetTest::calc(const QString& file, const QString& options, const QString& format)
{
    const QString out = folder_.filePath(QStringLiteral("calc-%1").arg(++runs_));
    if (!QDir().mkpath(out))
        return {};
    const QString profile = QUrl::fromLocalFile(folder_.filePath("profil")).toString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder_.path());
    environment.insert("LC_ALL", "fr_FR.UTF-8");
    environment.insert("LANG", "fr_FR.UTF-8");
    // A profile made on the first start asks for a restart, as
    // LibreOffice's launcher does it.
    for (int start = 0; start < 2; ++start) {
        QProcess soffice;
        soffice.setProcessEnvironment(environment);
        soffice.setProcessChannelMode(QProcess::MergedChannels);
        soffice.start(QStringLiteral(NUMERILO_LIBREOFFICE "/program/soffice.bin"),
                      {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--nolockcheck",
                       "--infilter=CSV:" + options, "--convert-to", format, "--outdir", out, file});
        if (!soffice.waitForStarted()) {
            qWarning("LibreOffice does not start: %s", qPrintable(soffice.errorString()));
            return {};
        }
        if (!soffice.waitForFinished(120000)) {
            soffice.kill();
            soffice.waitForFinished();
            qWarning("LibreOffice did not finish: %s", soffice.readAll().constData());
            return {};
        }
        if (soffice.exitCode() == 81)
            continue;
        const QStringList written = QDir(out).entryList(QDir::Files);
        if (soffice.exitCode() != 0 || written.size() != 1) {
            qWarning("LibreOffice: %d %s", soffice.exitCode(), soffice.readAll().constData());
            return {};
        }
        return QDir(out).filePath(written.front());
    }
    return {};
}

QTEST_GUILESS_MAIN(SpreadsheetTest)
#include "spreadsheet_test.moc"
