// SPDX-License-Identifier: GPL-3.0-or-later
// Another computer's year of a class (30 pupils, 200 series each, 10
// answers a series: 60 000 answers) merged into an empty results file, from
// its export and from a copy of its results file, against exporting the
// same answers, in alternating batches in one run. Prints the times and
// their ratios.
#include "alternating.h"
#include "sqlite_results_store.h"

#include "compteur/releve.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The year as the other computer's export holds it: a series a school day
// for each pupil, an answer every eight seconds.
QByteArray year()
{
    const char* const exercices[] = {"Écrire en chiffres", "Calculer", "Chiffre des, nombre de"};
    const QDateTime rentree(QDate(2026, 9, 1), QTime(9, 0));
    std::string text = "\xEF\xBB\xBF" + compteur::enTeteCsv() + "\r\n";
    for (int s = 0; s < 200; ++s) {
        for (int p = 0; p < 30; ++p) {
            for (int q = 0; q < 10; ++q) {
                const bool right = (p + s + q) % 4 != 0;
                compteur::ReponseGardee r{
                    "Élève " + std::to_string(p + 1),
                    rentree.addDays(s).addSecs(p * 120 + q * 8).toString("yyyy-MM-dd HH:mm:ss").toStdString(),
                    exercices[s % 3], "999\u00A0999", "Calcule\u00A0: " + std::to_string(s * 10 + q) + " + 10",
                    "120", right ? "120" : "130", right, 4.5};
                text += compteur::ligneCsv(r) + "\r\n";
            }
        }
    }
    return QByteArray::fromStdString(text);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // In memory where the system has it, as the results bench.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir folder((QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/numerilo-bench-XXXXXX"));
    const QString brought = folder.filePath("apporte.csv");
    {
        QFile out(brought);
        const QByteArray text = year();
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(brought));
            return 1;
        }
    }
    SqliteResultsStore source(folder.filePath("autre.sqlite"));
    ResultsStore::Importation importation;
    if (!source.importer(brought, importation) || importation.ajoutees != 60000) {
        std::fprintf(stderr, "the year was not imported: %s\n", qPrintable(source.error()));
        return 1;
    }
    int n = 0;
    bool ok = true;
    const auto into = [&](const QString& file) {
        const QString path = folder.filePath(QStringLiteral("vide-%1.sqlite").arg(++n));
        {
            SqliteResultsStore empty(path);
            ResultsStore::Importation merged;
            ok = ok && empty.importer(file, merged) && merged.ajoutees == 60000;
        }
        QFile::remove(path);
    };
    const auto exporting = [&] { ok = ok && source.exporter(folder.filePath("export.csv")); };
    const Timing csv = measure(5, 1, [&] { into(brought); }, exporting);
    const Timing sqlite = measure(5, 1, [&] { into(source.path()); }, exporting);
    if (!ok) {
        std::fprintf(stderr, "an import or export failed\n");
        return 1;
    }
    std::printf("60 000 answers merged into an empty file from an export: %.0f ms, exported: %.0f ms, "
                "ratio %.2f (goal: at most 3)\n",
                csv.ns / 1e6, csv.baselineNs / 1e6, csv.ratio);
    std::printf("the same from a copy of the results file: %.0f ms, exported: %.0f ms, ratio %.2f\n",
                sqlite.ns / 1e6, sqlite.baselineNs / 1e6, sqlite.ratio);
    return 0;
}
