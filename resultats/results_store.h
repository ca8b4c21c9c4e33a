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

class ResultsStore : public QObject {
    Q_OBJECT

public:
    // `path` empty: resultats.sqlite in QStandardPaths::AppDataLocation.
    explicit ResultsStore(QString path = {}, QObject* parent = nullptr);
    ~ResultsStore() override;

    static QString defaultPath();
    QString path() const { return path_; }
    // Opens the file on first call (later calls answer at once): creates or
    // migrates its schema. False when results cannot be kept; error() says
    // why, in French, for the teacher.
    bool open();
    QString error() const { return error_; }
    // The name a damaged file was kept under when open() found it, or empty.
    QString keptAside() const { return keptAside_; }

    // The class, in alphabetical order.
    QStringList eleves();
    // False for an empty name or one already in the class.
    bool ajouterEleve(const QString& nom);
    // The pupil's results follow the new name.
    bool renommerEleve(const QString& ancien, const QString& nouveau);
    // Their results are kept (under their name) unless `effacerResultats`.
    bool retirerEleve(const QString& nom, bool effacerResultats);

    // A series begins: its id, or -1 when it cannot be kept. `eleve` empty
    // for "Sans nom".
    qint64 commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua);
    // Written at once, in its own transaction.
    bool garderReponse(qint64 serie, const QString& question, const QString& donnee, const QString& bonne,
                       bool juste, double secondes);
    bool finirSerie(qint64 serie, int bonnes, int repondues, bool terminee);

    // What the teacher reads.
    struct Resume {
        QString eleve; // empty for "Sans nom"
        QString exercice;
        int series = 0;
        QDateTime derniere;
        QString dernierScore; // "7/10"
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
    QList<Serie> series(const QString& eleve);
    struct Reponse {
        QDateTime moment;
        QString question;
        QString donnee;
        QString bonne;
        bool juste = false;
        double secondes = 0;
    };
    QList<Reponse> reponses(qint64 serie);

    // One line per answer (compteur::ligneCsv), UTF-8 with a byte-order
    // mark, oldest first. False, with error(), when `file` cannot be written.
    bool exporter(const QString& file);
    // A pupil's results, or everyone's when `eleve` is null (a null QString;
    // an empty one is "Sans nom").
    bool effacer(const QString& eleve);
    // How many answers `eleve` has kept (null: everyone), for what erasing
    // would remove.
    int nombreDeReponses(const QString& eleve);

private:
    QString path_;
    QString connection_;
    QString error_;
    QString keptAside_;
    bool tried_ = false;
    bool open_ = false;
};
