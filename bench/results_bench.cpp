// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's results window on a year of a class (30 pupils, 200 series
// each, 10 answers a series: 60 000 answers) against the same window on an
// empty file, in one run: opened, shown, sorted by pupil and by last date,
// a pupil's series shown. Prints both times and their ratio.
#include "alternating.h"
#include "application.h"
#include "resultats_window.h"
#include "sqlite_results_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void fill(ResultsStore& store)
{
    const char* const exercices[] = {"Écrire en chiffres", "Calculer", "Chiffre des, nombre de"};
    for (int p = 0; p < 30; ++p) {
        const QString pupil = QStringLiteral("Élève %1").arg(p + 1);
        store.ajouterEleve(pupil);
        for (int s = 0; s < 200; ++s) {
            const qint64 serie = store.commencerSerie(pupil, QString::fromUtf8(exercices[s % 3]), "999 999");
            for (int q = 0; q < 10; ++q) {
                const bool right = (p + s + q) % 4 != 0;
                store.garderReponse(serie, QStringLiteral("Calcule : %1 + 10").arg(s * 10 + q), "120",
                                    right ? "120" : "130", right, 4.5);
            }
            store.finirSerie(serie, 7, 10, true);
        }
    }
}

void openAndSort(ResultsStore& store)
{
    FormResultats window(store, 1.0, nullptr);
    window.show();
    auto* resumes = window.findChild<QTableWidget*>("tableauResumes");
    resumes->sortByColumn(3, Qt::DescendingOrder);
    resumes->sortByColumn(0, Qt::AscendingOrder);
    resumes->selectRow(0);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialiserApplication();
    // In memory where the system has it: 60 000 answers each committed to a
    // disk, as the program keeps them, take minutes to write.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir folder((QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/numerilo-bench-XXXXXX"));
    SqliteResultsStore year(folder.filePath("annee.sqlite"));
    SqliteResultsStore empty(folder.filePath("vide.sqlite"));
    if (!year.open() || !empty.open()) {
        std::fprintf(stderr, "results cannot be opened: %s\n", qPrintable(year.error() + empty.error()));
        return 1;
    }
    QElapsedTimer filling;
    filling.start();
    fill(year);
    std::printf("a year of a class written answer by answer in %.1f s\n", filling.elapsed() / 1000.0);
    openAndSort(year);
    openAndSort(empty);
    const Timing t = measure(9, 3, [&year] { openAndSort(year); }, [&empty] { openAndSort(empty); });
    std::printf("results window on 60 000 answers: %.1f ms, on none: %.1f ms, ratio %.1f "
                "(a teacher notices a wait from about 100 ms)\n",
                t.ns / 1e6, t.baselineNs / 1e6, t.ratio);
    return 0;
}
