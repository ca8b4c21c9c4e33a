// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_command.h"

#include "console_text.h"
#include "erreur_fichier.h"
#include "sqlite_results_store.h"

#include "compteur/groupes.h"
#include "compteur/liste_eleves.h"

#include <QDir>
#include <QFile>

#include <cstdio>


namespace {

void print(std::FILE* to, const QString& text)
{
    // Every message starts with the program's name, on a line of its own.
    printText(to, QStringLiteral("Numerilo : %1\n").arg(text));
}

} // namespace

ListeLue lireListe(const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    const QString insecable = QString::fromUtf8(compteur::kInsecable);
    // Every refusal names the file the teacher gave.
    const auto refused = [&shown, &insecable](const QString& why) {
        return ListeLue{{}, {}, {}, QString::fromUtf8("« %1 » n'est pas une liste d'élèves%2: %3").arg(shown, insecable, why)};
    };
    QFile in(file);
    // Far more than a class's table, even with every column a school keeps.
    constexpr qint64 kTailleMax = 1 << 20;
    // The size is checked only on a file that opened. One that did not open falls through to the
    // error check below.
    if (in.open(QIODevice::ReadOnly) && in.size() > kTailleMax)
        return refused(QString::fromUtf8("fichier trop gros"));
    const QByteArray bytes = in.isOpen() ? in.readAll() : QByteArray();
    // Covers both a failed open and a failed read. Either is reported as unreadable, not as "no
    // class list".
    if (in.error() != QFileDevice::NoError)
        return {{}, {}, {}, QString::fromUtf8("impossible de lire « %1 »%2: %3").arg(shown, insecable, erreurFichier(in))};
    const compteur::ListeEleves liste = compteur::lireListeEleves(std::string_view(bytes.constData(), bytes.size()));
    // The parser's own reason, when the bytes are not a class list.
    if (!liste.erreur.empty())
        return refused(QString::fromStdString(liste.erreur));
    ListeLue lue;
    for (const std::string& nom : liste.noms)
        lue.noms.append(QString::fromStdString(nom));
    lue.colonne = QString::fromStdString(liste.colonne);
    // Each name given twice becomes one line of text for the teacher.
    for (const compteur::Doublon& doublon : liste.doublons)
        lue.doublons.append(QString::fromStdString(compteur::enTexte(doublon)));
    return lue;
}

QList<std::pair<QString, QStringList>> memesPrenoms(const QStringList& classe, const QStringList& nouveaux)
{
    QList<std::pair<QString, QStringList>> memes;
    for (const QString& eleve : classe) {
        QStringList candidats;
        for (const QString& nom : nouveaux) {
            // The space is required: for "Léa", "léa M." matches whatever its case, while "Léane"
            // and "Léa" itself do not.
            if (nom.startsWith(eleve + QLatin1Char(' '), Qt::CaseInsensitive))
                candidats << nom;
        }
        if (!candidats.isEmpty())
            memes.append({eleve, candidats});
    }
    return memes;
}

namespace {

// What opening the file did by itself (a damaged file's rows copied into a
// new one, answers that waited written) is said once, as the window says it;
// what a damaged file lost is said as a failure.
void sayWhatOpeningDid(SqliteResultsStore& store)
{
    // Printed to stderr when the store lost rows, since that loss counts as a failure.
    if (const QString said = store.prendreAvertissement(); !said.isEmpty())
        print(store.lost() ? stderr : stdout, said);
}

} // namespace

int importerEleves(const QString& file)
{
    const ListeLue liste = lireListe(file);
    if (!liste.erreur.isEmpty()) {
        print(stderr, liste.erreur);
        // Exit status 2: the list file is refused.
        return 2;
    }
    for (const QString& doublon : liste.doublons)
        print(stderr, QString::fromUtf8("donné plusieurs fois, ajouté une fois%1: %2")
                          .arg(QString::fromUtf8(compteur::kInsecable), doublon));
    SqliteResultsStore store;
    // Read before anything is added, so memesPrenoms compares the new names only with the class as
    // it was.
    const QStringList classe = store.eleves();
    sayWhatOpeningDid(store);
    QStringList ajoutes;
    if (!store.ajouterEleves(liste.noms, ajoutes)) {
        print(stderr, QString::fromUtf8("aucun élève ajouté%1: %2").arg(QString::fromUtf8(compteur::kInsecable), store.error()));
        // Exit status 1: the results could not be kept.
        return 1;
    }
    print(stdout, QString::fromUtf8("%1 élève(s) ajouté(s) ; la classe en compte %2.")
                      .arg(ajoutes.size())
                      .arg(store.eleves().size()));
    for (const QString& nom : ajoutes)
        printText(stdout, QStringLiteral("  %1\n").arg(nom));
    // Nothing can be asked here: the window asks which of them she is.
    for (const auto& [eleve, candidats] : memesPrenoms(classe, ajoutes))
        print(stderr, QString::fromUtf8("« %1 », déjà dans la classe, est peut-être « %2 »%3: si c'est elle, retirez "
                                        "ce nom ajouté et renommez-la ainsi dans « Élèves de la classe… ».")
                          .arg(eleve, candidats.join(QString::fromUtf8(" » ou « ")),
                               QString::fromUtf8(compteur::kInsecable)));
    return 0;
}

int importerResultats(const QString& file)
{
    SqliteResultsStore store;
    if (!store.open()) {
        print(stderr, store.error());
        return 1;
    }
    sayWhatOpeningDid(store);
    ResultsStore::Importation importation;
    if (!store.importer(file, importation)) {
        print(stderr, store.error());
        // If the store still opens, the failure came from the file (2); otherwise from the results
        // themselves (1).
        return store.open() ? 2 : 1;
    }
    // What a damaged copy lost is a failure.
    print(importation.abimee ? stderr : stdout, ResultsStore::importationEnTexte(importation) + QLatin1Char('.'));
    // Exit status 3: what was read of a damaged copy was merged.
    return importation.abimee ? 3 : 0;
}

QString exportDone(int reponses, const QString& file)
{
    // The singular is used only for exactly one answer, so 0 reads "exportées".
    return QString::fromUtf8(reponses == 1 ? "%1 exportée dans « %2 »." : "%1 exportées dans « %2 ».")
        .arg(ResultsStore::reponsesEnTexte(reponses), QDir::toNativeSeparators(file));
}

int exporterResultats(const QString& file)
{
    SqliteResultsStore store;
    if (!store.open()) {
        print(stderr, store.error());
        return 1;
    }
    sayWhatOpeningDid(store);
    const std::optional<int> written = store.exporter(file);
    if (!written) {
        print(stderr, store.error());
        return 2;
    }
    print(stdout, exportDone(*written, file));
    // The export was written, but from a file that lost rows: status 3.
    return store.lost() ? 3 : 0;
}
