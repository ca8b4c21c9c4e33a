// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' results, kept in an SQLite file in the user's data folder
// through Qt SQL: the class list, each series and each answer, written when
// it is given. Opened on first use. A damaged file is kept aside under
// another name and a new one started; when nothing can be written, every
// call says so and nothing else happens, so that practice goes on.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlError;
class QSqlQuery;

class ResultsStore : public QObject {
    Q_OBJECT

public:
    // `path` empty: resultats.sqlite in QStandardPaths::AppDataLocation.
    explicit ResultsStore(QString path = {}, QObject* parent = nullptr);
    ~ResultsStore() override;

    static QString defaultPath();
    QString path() const { return path_; }
    // Opens the file on first call (later calls answer at once): creates or
    // migrates its schema and proves it takes writing. False when results
    // cannot be kept; error() says why, in French, for the teacher. Every
    // call opens first, and after a failure to read or write the file every
    // call fails at once.
    bool open();
    QString error() const { return error_; }
    // The name a damaged file was kept under when open() found it, or empty.
    QString keptAside() const { return keptAside_; }

    // The class, in French alphabetical order.
    QStringList eleves();
    // False for an empty name or one already in the class; spaces around
    // the name are dropped.
    bool ajouterEleve(const QString& nom);
    // The pupil's results follow the new name. False when `ancien` is not
    // in the class or `nouveau` is empty or taken.
    bool renommerEleve(const QString& ancien, const QString& nouveau);
    // Their results are kept (under their name) unless `effacerResultats`.
    // False when `nom` is not in the class.
    bool retirerEleve(const QString& nom, bool effacerResultats);

    // A series begins: its id, or -1 when it cannot be kept. `eleve` empty
    // for "Sans nom".
    qint64 commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua);
    // Written at once, in its own transaction: a program killed after it
    // returns loses nothing.
    bool garderReponse(qint64 serie, const QString& question, const QString& donnee, const QString& bonne,
                       bool juste, double secondes);
    // Its score, and when it ended.
    bool finirSerie(qint64 serie, int bonnes, int repondues, bool terminee);

    // What the teacher reads: one a pupil and exercise, in French order of
    // the pupil then the exercise.
    struct Resume {
        QString eleve; // empty for "Sans nom"
        QString exercice;
        int series = 0;
        QDateTime derniere; // when the last series began
        QString dernierScore; // "7/10"; "0/0" when it was left unanswered
        // The highest ratio, the later of equal ones; empty when no series
        // has an answer.
        QString meilleurScore;
    };
    QList<Resume> resumes();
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
    QList<Serie> series(const QString& eleve);
    struct Reponse {
        QDateTime moment;
        QString question;
        QString donnee;
        QString bonne;
        bool juste = false;
        double secondes = 0;
    };
    // In the order they were given.
    QList<Reponse> reponses(qint64 serie);

    // One line per answer (compteur::ligneCsv) after compteur::enTeteCsv(),
    // UTF-8 with a byte-order mark, lines ended by CR LF, oldest first.
    // False, with error(), when `file` cannot be written; a former `file`
    // is then left as it was.
    bool exporter(const QString& file);
    // A pupil's results, or everyone's when `eleve` is null (a null QString;
    // an empty one is "Sans nom").
    bool effacer(const QString& eleve);
    // How many answers `eleve` has kept (null: everyone), for what erasing
    // would remove.
    int nombreDeReponses(const QString& eleve);
    // "1 réponse", "12 réponses".
    static QString reponsesEnTexte(int nombre);

private:
    // Runs `steps` in a transaction of its own, committed at once; it waits
    // for another program's writing up to a timeout. False when a statement
    // or the commit fails.
    bool write(const std::function<bool(QSqlQuery&)>& steps);
    // Runs a read, its rows left in `query`.
    bool read(QSqlQuery& query, const QString& sql, const QVariantList& values = {});
    // Records why, and stops the store unless only the row was refused:
    // every later call then fails at once instead of waiting again.
    void fail(const QSqlError& error);
    // Renames a damaged file out of the way, never over another one.
    bool keepAside();

    QString path_;
    QString connection_;
    QString error_;
    QString keptAside_;
    bool tried_ = false;
    bool open_ = false;
};
