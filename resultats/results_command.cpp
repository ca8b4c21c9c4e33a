// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_command.h"

#include "sqlite_results_store.h"

#include "compteur/releve.h"

#include <QFile>

#include <cstdio>

namespace {

void print(std::FILE* to, const QString& text)
{
    std::fprintf(to, "Numerilo : %s\n", text.toUtf8().constData());
}

} // namespace

int ajouterListe(ResultsStore& store, const QString& file, QString& error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QString::fromUtf8("impossible de lire « %1 » : %2").arg(file, in.errorString());
        return -1;
    }
    const QByteArray bytes = in.readAll();
    const compteur::ListeEleves liste = compteur::lireListeEleves(std::string_view(bytes.constData(), bytes.size()));
    if (!liste.erreur.empty()) {
        error = QString::fromUtf8("« %1 » n'est pas une liste d'élèves : %2").arg(file, QString::fromStdString(liste.erreur));
        return -1;
    }
    if (!store.open()) {
        error = store.error();
        return -1;
    }
    int added = 0;
    for (const std::string& name : liste.noms)
        added += store.ajouterEleve(QString::fromStdString(name));
    return added;
}

int importerEleves(const QString& file)
{
    SqliteResultsStore store;
    QString error;
    const int added = ajouterListe(store, file, error);
    if (added < 0) {
        print(stderr, error);
        return store.open() ? 2 : 1;
    }
    print(stdout, QString::fromUtf8("%1 élève(s) ajouté(s) ; la classe en compte %2.").arg(added).arg(store.eleves().size()));
    return 0;
}

int exporterResultats(const QString& file)
{
    SqliteResultsStore store;
    if (!store.open()) {
        print(stderr, store.error());
        return 1;
    }
    // What a damaged file gave back is said; what it lost is a failure.
    if (const QString recovered = store.prendreAvertissement(); !recovered.isEmpty())
        print(store.lost() ? stderr : stdout, recovered);
    if (!store.exporter(file)) {
        print(stderr, store.error());
        return 2;
    }
    print(stdout, QString::fromUtf8("résultats écrits dans « %1 ».").arg(file));
    return store.lost() ? 3 : 0;
}
