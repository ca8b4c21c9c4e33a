// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' results: the class list, each series and each answer, written
// when it is given. Opened on first use. A series or an answer that cannot
// be written yet (the file busy, the disk full, its folder gone) waits, in
// memory and at once in a journal on the disk, and is written with the next
// one that can be, or by the next program to open the file; when nothing
// can be kept, every call says so and nothing else happens, so that
// practice goes on. Kept by SqliteResultsStore, in the results module.
#pragma once

#include "documents_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

class ResultsStore {
public:
    virtual ~ResultsStore() = default;

    // resultats.sqlite in QStandardPaths::AppDataLocation.
    static QString defaultPath()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return folder.isEmpty() ? QString() : folder + QStringLiteral("/resultats.sqlite");
    }
    virtual QString path() const = 0;
    // The journals where answers wait for the results file `path`: beside
    // it, else in the documents folder, named after it
    // ("resultats-en-attente-20261217-101500.journal"). open() writes
    // those a program left into the file.
    static QStringList journaux(const QString& path)
    {
        const QFileInfo results(path);
        const QStringList pattern{results.completeBaseName() + QStringLiteral("-en-attente-*.journal")};
        QStringList found;
        for (const QString& folder : {results.absolutePath(), documentsFolder()}) {
            for (const QFileInfo& file : QDir(folder).entryInfoList(pattern, QDir::Files, QDir::Name)) {
                if (!found.contains(file.absoluteFilePath()))
                    found << file.absoluteFilePath();
            }
        }
        return found;
    }
    // Opens the file for reading and writing, or for reading alone where it
    // or its folder is read-only: creates or migrates its schema, and copies
    // what can still be read of a damaged file into a new one. False when
    // results cannot be read; error() says why, in French, for the teacher.
    // Every call opens first; once open, later calls answer at once, and a
    // file that cannot be used (another program's, a newer version's) makes
    // every call fail at once. A failure that may pass (a lock, a folder
    // gone) is tried again by the next call. Opened for writing, it writes
    // what waits in the journals of programs that stopped.
    virtual bool open() = 0;
    virtual QString error() const = 0;
    // The name a damaged file was kept under when open() found it, or empty.
    virtual QString keptAside() const = 0;
    // What the teacher is told once, in a pop-up, of what open() found: how
    // much of a damaged file was read back, how many answers that waited in
    // a journal are now written; else empty.
    virtual QString prendreAvertissement() = 0;
    // What the teacher's windows say of the file, a line each: a damaged
    // file read back, nothing new that can be kept, answers that wait; empty
    // when all is well.
    virtual QString avis() const = 0;

    // Series starts, answers and series ends that wait to be written, in
    // the order they were given.
    virtual int enAttente() const = 0;
    // "Réponses pas encore enregistrées : fichier occupé." while some wait;
    // else empty.
    virtual QString attente() const = 0;
    // Tries to write what waits, without waiting for another program once
    // the file is open (opening it first waits half a second at most): true
    // when nothing waits any more.
    virtual bool ecrireEnAttente() = 0;
    // At quitting: what waits is tried once more; what is still waiting
    // stays in its journal, for the next program to open the file. What the
    // teacher is to be told of it, naming the journal; empty when nothing
    // was left.
    virtual QString garderEnAttente() = 0;

    // The class, in French alphabetical order; as last read while the file
    // cannot be read.
    virtual QStringList eleves() = 0;
    // The class has never been read in this run and another program holds
    // the file: eleves() is empty for now, not for good.
    virtual bool classeEnAttente() const = 0;
    // False for an empty name, "Sans nom" or one already in the class;
    // spaces around the name are dropped.
    virtual bool ajouterEleve(const QString& nom) = 0;
    // The pupil's results follow the new name. False when `ancien` is not
    // in the class or `nouveau` is empty, "Sans nom" or taken.
    virtual bool renommerEleve(const QString& ancien, const QString& nouveau) = 0;
    // A pupil of the class under a name that a list gives more of: "Léa",
    // who is the list's "Léa M.".
    struct Renommage {
        QString ancien;
        QString nouveau;
    };
    // A class list imported: those of `noms` not yet in the class are added,
    // into `ajoutes` in the order given, and `renommes` renamed with their
    // results, in one transaction. False, with error(), when the file fails
    // or a rename cannot be made: then nothing changes.
    virtual bool ajouterEleves(const QStringList& noms, QStringList& ajoutes, const QList<Renommage>& renommes = {}) = 0;
    // An import taken back in one transaction: `noms` leave the class and
    // `renommes` take their old names back, unless one of `noms` has a
    // series; then nothing changes and error() names them.
    virtual bool annulerImportation(const QStringList& noms, const QList<Renommage>& renommes = {}) = 0;
    // Their results are kept (under their name) unless `effacerResultats`.
    // False when `nom` is not in the class.
    virtual bool retirerEleve(const QString& nom, bool effacerResultats) = 0;

    // A series begins: its id, or kNonGardee when it cannot be kept; an id
    // below kNonGardee while its start waits to be written. `eleve` empty
    // for "Sans nom".
    static constexpr qint64 kNonGardee = -1;
    virtual qint64 commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua) = 0;
    // Written at once with what waits before it, in its own transaction: a
    // program killed after it returns loses nothing that was written. True
    // too when it waits; false when it is refused or cannot be kept.
    virtual bool garderReponse(qint64 serie, const QString& question, const QString& donnee,
                               const QString& bonne, bool juste, double secondes) = 0;
    // Its score, and when it ended; written or waiting as an answer.
    virtual bool finirSerie(qint64 serie, int bonnes, int repondues, bool terminee) = 0;

    // Right answers out of those given.
    struct Score {
        int bonnes = 0;
        int repondues = 0;
        bool operator==(const Score&) const = default;
    };
    // A range is written with a decimal comma ("999,999") for decimal
    // numbers, with spaces ("999 999") for whole ones.
    static bool enDecimaux(const QString& jusqua) { return jusqua.contains(QLatin1Char(',')); }
    // What the teacher reads: one a pupil, exercise and kind of numbers
    // (whole or decimal), in French order of the pupil, then the exercise,
    // whole numbers first.
    struct Resume {
        QString eleve; // empty for "Sans nom"
        QString exercice;
        bool decimaux = false;
        int series = 0;
        QDateTime derniere; // when the last series began
        Score dernier; // 0/0 when it was left unanswered
        bool derniereTerminee = false;
        // The highest ratio of a finished series, the later of equal ones;
        // none when no series was finished.
        std::optional<Score> meilleur;
    };
    virtual QList<Resume> resumes() = 0;
    struct Serie {
        qint64 id = -1;
        QDateTime debut;
        QString exercice;
        QString jusqua;
        int bonnes = 0;
        int repondues = 0;
        bool terminee = false;
    };
    // Oldest first; `eleve` empty (or null) for "Sans nom". A series that
    // never ended (its program stopped) is scored by the answers it kept.
    virtual QList<Serie> series(const QString& eleve) = 0;
    struct Reponse {
        QDateTime moment;
        QString question;
        QString donnee;
        QString bonne;
        bool juste = false;
        double secondes = 0;
    };
    // In the order they were given.
    virtual QList<Reponse> reponses(qint64 serie) = 0;

    // One line per answer (compteur::ligneCsv) after compteur::enTeteCsv(),
    // UTF-8 with a byte-order mark, lines ended by CR LF, oldest first: how
    // many answers it wrote. None, with error(), when `file` cannot be
    // written; a former `file` is then left as it was.
    virtual std::optional<int> exporter(const QString& file) = 0;
    // Merges what Numerilo kept on another computer: its export (a CSV file
    // that exporter() wrote) or a copy of its resultats.sqlite, only read.
    // The export's answers are gathered into series again
    // (compteur::refaireSeries); the file's series come as they are. An
    // answer is kept once however often it comes: the same pupil, second,
    // exercise, question and answer given is already there, its numbers
    // compared whatever their spaces (compteur::formeComparee). A pupil of
    // the copy renamed here, or found here under another name by her
    // answers, goes under her name here, and `noms` says so. The pupils of
    // the answers added join the class. All in one transaction. False, with
    // error(), when `file` cannot be read, is neither, or is of a later
    // version; nothing is added. Of a damaged copy, what can still be read
    // is merged, and said so.
    struct Importation {
        int ajoutees = 0;
        int dejaLa = 0;
        QStringList noms; // "« Léa » de la copie est « Léa Martin » ici"
        // The copy is damaged: its answers read (those added and those
        // already there) are of the `tenues` it held, as far as it tells.
        bool abimee = false;
        int tenues = 0;
    };
    virtual bool importer(const QString& file, Importation& importation) = 0;
    // "12 345 réponses ajoutées, 0 déjà là", the numbers grouped by three,
    // then the names found, after " ; "; of a damaged copy, first
    // "1 210 réponses lues sur 3 411 : la copie est abîmée ; ".
    static QString importationEnTexte(const Importation& importation);
    // A pupil's results, or everyone's when `eleve` is null (a null QString;
    // an empty one is "Sans nom").
    virtual bool effacer(const QString& eleve) = 0;
    // How many answers `eleve` has kept (null: everyone), for what erasing
    // would remove; -1 when they cannot be read.
    virtual int nombreDeReponses(const QString& eleve) = 0;
    // A pupil's results in one exercise and kind of numbers, a line of
    // resumes(), and how many answers they hold (-1 when unread).
    virtual bool effacer(const QString& eleve, const QString& exercice, bool decimaux) = 0;
    virtual int nombreDeReponses(const QString& eleve, const QString& exercice, bool decimaux) = 0;
    // "1 réponse", "1 914 réponses" (grouped by three).
    static QString reponsesEnTexte(int nombre);
};
