// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultats_window.h"

#include "documents_folder.h"
#include "erase_question.h"
#include "results_command.h"
#include "results_table.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Put before every colon and question mark this window writes, as French typography spaces them.
const QString kInsecable = QString::fromUtf8(compteur::kInsecable);

// The word shown in the «Nombres» column, also used by the series title and the erase question so
// that all three name a line alike.
QString nombres(bool decimaux)
{
    return decimaux ? QString::fromUtf8("décimaux") : QStringLiteral("entiers");
}

// "d'Ambre en « Calculer », nombres entiers", the pupil named by `de`.
QString ligne(const ResultsStore::Resume& r, const QString& de)
{
    // Shared by the series title and the erase question, so both describe the chosen line with the
    // same words.
    return QString::fromUtf8("%1 en « %2 », nombres %3").arg(de, r.exercice, nombres(r.decimaux));
}

// Only a series that reached its end reads «terminée». The summary also writes «arrêtée» after a
// last score that stopped early.
QString fin(bool terminee)
{
    return terminee ? QString::fromUtf8("terminée") : QString::fromUtf8("arrêtée");
}

} // namespace

// The three tables are built in the initializer list, each with its column headings and the
// tooltip that explains each one. `store_` is a reference, so the store must outlive the dialog.
FormResultats::FormResultats(ResultsStore& store, double scale, QWidget* parent)
    : QDialog(parent), store_(store),
      summary_(resultsTable(
          this, "tableauResumes",
          {{"Élève", "Le prénom de l'élève. « Sans nom » rassemble les séries faites sans choisir d'élève."},
           {"Exercice", "L'exercice des séries de la ligne."},
           {"Nombres", "Nombres entiers ou décimaux, chacun sur sa ligne."},
           {"Séries", "Le nombre de séries commencées, terminées ou arrêtées."},
           {"Dernière", "Le jour et l'heure où la dernière série a commencé."},
           {"Dernier score", "Réponses justes sur réponses données à la dernière série, « arrêtée » si elle s'est "
                             "arrêtée avant la dixième question."},
           {"Meilleur score", "Le meilleur score d'une série terminée (dix questions). Vide si aucune ne l'est."}})),
      seriesTitle_(new QLabel(this)),
      series_(resultsTable(
          this, "tableauSeries",
          {{"Date", "Le jour et l'heure où la série a commencé."},
           {"Jusqu'à", "Le plus grand nombre que les questions de la série pouvaient demander."},
           {"Score", "Réponses justes sur réponses données."},
           {"Fin", "« terminée » après la dixième question, « arrêtée » avant (Échap, ou le programme fermé)."}})),
      answers_(resultsTable(this, "tableauReponses",
                            {{"Question", "La question, telle que l'élève l'a lue."},
                             {"Réponse donnée", "Ce que l'élève a répondu."},
                             {"Bonne réponse", "La réponse attendue."},
                             {"Juste", "« oui » quand la réponse donnée est la bonne. Une réponse fausse est en rouge."},
                             {"Secondes", "Le temps mis à répondre, au dixième de seconde."}}))
{
    setObjectName("FormResultats");
    setWindowTitle(QString::fromUtf8("Résultats"));
    QFont scaled = font();
    // A pixel size rather than a point size makes the text grow exactly with the panel's scale. At
    // 1.5, 13 becomes qRound(19.5) = 20 pixels.
    scaled.setPixelSize(qRound(13 * scale));
    setFont(scaled);
    // Scaled like the font: at 1.5 the window opens at 1290 × 990.
    resize(QSize(860, 660) * scale);
    auto* layout = new QVBoxLayout(this);
    // The path is selectable so that the teacher can copy where the results are kept.
    auto* where = new QLabel(QString::fromUtf8("Gardés sur cet ordinateur seulement%1: %2").arg(kInsecable, QDir::toNativeSeparators(store_.path())), this);
    where->setObjectName("fichierResultats");
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    // The label hides itself when the store has nothing to say.
    layout->addWidget(avisLabel(store_, this));
    // The stretch factors 4, 2 and 4 share the spare height between the summary, the series and
    // the answers.
    layout->addWidget(summary_, 4);
    seriesTitle_->setObjectName("titreSeries");
    layout->addWidget(seriesTitle_);
    layout->addWidget(series_, 2);
    layout->addWidget(answers_, 4);
    // Lines of one line of text, closer than the style's: more of a class
    // at once.
    for (QTableWidget* t : {summary_, series_})
        t->verticalHeader()->setDefaultSectionSize(QFontMetrics(scaled).lineSpacing() + qRound(6 * scale));
    // A question is read whole: its column takes the room left and wraps.
    answers_->setWordWrap(true);
    // The question column can only take the room left if the last column does not stretch. Every
    // other column fits its content, and rows grow to hold a wrapped question.
    answers_->horizontalHeader()->setStretchLastSection(false);
    answers_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    answers_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    answers_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QHBoxLayout;
    // Each button's object name, its caption with its & shortcut, its slot and, for the two erase
    // buttons only, where its pointer is kept so it can be enabled or disabled later.
    const struct {
        const char* name;
        const char* caption;
        void (FormResultats::*slot)();
        QPushButton** kept;
    } actions[] = {
        {"Exporter", "E&xporter…", &FormResultats::exportFile, nullptr},
        {"ImporterResultats", "&Importer des résultats…", &FormResultats::importFile, nullptr},
        {"Effacer", "&Effacer…", &FormResultats::eraseChosen, &eraseChosen_},
        {"EffacerTout", "Effacer les résultats de toute la &classe…", &FormResultats::eraseAll, &eraseAll_},
    };
    for (const auto& a : actions) {
        auto* b = new QPushButton(QString::fromUtf8(a.caption), this);
        b->setObjectName(a.name);
        // Pressing Enter never presses export or erase just because that button has focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, a.slot);
        buttons->addWidget(b);
        // Both erase pointers are set here, before showResumes() below enables or disables them.
        // Until then they are null.
        if (a.kept)
            *a.kept = b;
    }
    // The tooltip tells the single-line button apart from the whole-class one.
    eraseChosen_->setToolTip(QString::fromUtf8("Efface les résultats de la ligne choisie, et d'elle seule."));
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName("FermerResultats");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // A selection flows down the panes: a summary line refills the series, and a series refills
    // its answers.
    connect(summary_, &QTableWidget::itemSelectionChanged, this, &FormResultats::showSeries);
    connect(series_, &QTableWidget::itemSelectionChanged, this, &FormResultats::showAnswers);
    // This comes last, once every table and button exists: it fills all three tables and sets
    // which erase buttons work.
    showResumes();
}

QLabel* avisLabel(const ResultsStore& store, QWidget* parent)
{
    auto* notice = new QLabel(store.avis(), parent);
    notice->setObjectName("avisResultats");
    notice->setWordWrap(true);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shown only when the store's notice has text.
    notice->setVisible(!notice->text().isEmpty());
    return notice;
}

void FormResultats::showResumes()
{
    // Sorting stays off while rows are added. With it on, a row could move while its cells are
    // still being set.
    summary_->setSortingEnabled(false);
    summary_->setRowCount(0);
    // A store that cannot open gives an empty list, so the tables show nothing. `resumes_` is kept
    // as a member because chosen() points into it.
    resumes_ = store_.open() ? store_.resumes() : QList<ResultsStore::Resume>();
    for (qsizetype i = 0; i < resumes_.size(); ++i) {
        const ResultsStore::Resume& r = resumes_[i];
        // By pupil, the store's French order.
        addRow(summary_, {cell(r.eleve.isEmpty() ? QStringLiteral("Sans nom") : r.eleve, i, i), cell(r.exercice),
                          cell(nombres(r.decimaux)), cell(QString::number(r.series), r.series), dateCell(r.derniere),
                          scoreCell(r.dernier, r.derniereTerminee ? QString() : fin(false)), scoreCell(r.meilleur)});
    }
    summary_->setSortingEnabled(true);
    // Re-sorted by the pupil column each time the summary is refilled.
    summary_->sortByColumn(0, Qt::AscendingOrder);
    summary_->resizeColumnsToContents();
    // Erasing the whole class is offered only while some line exists.
    eraseAll_->setEnabled(!resumes_.isEmpty());
    // Called directly so that the series and answers always follow the refilled summary.
    showSeries();
}

const ResultsStore::Resume* FormResultats::chosen() const
{
    const QVariant line = chosenKey(summary_);
    // The pointer is valid until the next showResumes() replaces `resumes_`.
    return line.isValid() ? &resumes_[line.toLongLong()] : nullptr;
}

void FormResultats::showSeries()
{
    series_->setSortingEnabled(false);
    series_->setRowCount(0);
    const ResultsStore::Resume* r = chosen();
    // The single-line erase works only while a line is chosen.
    eraseChosen_->setEnabled(r);
    // "Séries de Zoé en…", and for none "Séries sans nom en…".
    const auto de = [](const QString& eleve) { return eleve.isEmpty() ? QStringLiteral("sans nom") : deLEleve(eleve); };
    seriesTitle_->setText(r ? QString::fromUtf8("Séries %1%2:").arg(ligne(*r, de(r->eleve)), kInsecable)
                            : QString::fromUtf8("Choisissez une ligne pour voir ses séries."));
    if (r) {
        for (const ResultsStore::Serie& s : store_.series(r->eleve)) {
            // The store is asked by pupil only. A series belongs to the line when its exercise
            // matches and its `jusqua` falls on the same side, whole or decimal, as the line.
            if (s.exercice != r->exercice || ResultsStore::enDecimaux(s.jusqua) != r->decimaux)
                continue;
            // The series id rides on the date cell. showAnswers() reads it back through
            // chosenKey().
            addRow(series_, {dateCell(s.debut, s.id), numberCell(s.jusqua), scoreCell(ResultsStore::Score{s.bonnes, s.repondues}),
                             cell(fin(s.terminee))});
        }
    }
    // The latest first.
    series_->setSortingEnabled(true);
    // Sorted on the date cell, newest first.
    series_->sortByColumn(0, Qt::DescendingOrder);
    series_->resizeColumnsToContents();
    // The answers follow the new series table, which is empty until a series is chosen.
    showAnswers();
}

void FormResultats::showAnswers()
{
    answers_->setSortingEnabled(false);
    answers_->setRowCount(0);
    // The chosen series' id, or invalid when no series is selected.
    const QVariant serie = chosenKey(series_);
    if (serie.isValid()) {
        for (const ResultsStore::Reponse& r : store_.reponses(serie.toLongLong())) {
            addRow(answers_, {cell(r.question), numberCell(r.donnee), numberCell(r.bonne),
                              cell(r.juste ? QStringLiteral("oui") : QString::fromUtf8("non\u00a0✗")),
                              secondsCell(r.secondes)});
            // A wrong answer stands out, in words too for a screen reader.
            if (!r.juste) {
                // Sorting is off here, so the row just added is the last one. Every cell of that
                // row turns red.
                for (int c = 0; c < answers_->columnCount(); ++c)
                    answers_->item(answers_->rowCount() - 1, c)->setForeground(QColor(190, 0, 0));
            }
        }
    }
    // In the order they were asked, until a heading is clicked.
    answers_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    answers_->setSortingEnabled(true);
}

void FormResultats::exportFile()
{
    // Proposed in the documents folder under a fixed name.
    const QString file = QFileDialog::getSaveFileName(this, QString::fromUtf8("Exporter les résultats"),
                                                      documentsFolder() + QStringLiteral("/resultats-numerilo.csv"),
                                                      QString::fromUtf8("Tableur (*.csv)"));
    // A cancelled dialog gives an empty name, and nothing is written.
    if (file.isEmpty())
        return;
    // Returns how many answers were written, or nothing, with the reason in `store_.error()`.
    const std::optional<int> written = store_.exporter(file);
    if (written)
        QMessageBox::information(this, windowTitle(), exportDone(*written, file));
    else
        QMessageBox::warning(this, windowTitle(), store_.error());
}

// What fails to be counted or erased is said, and the tables keep what the
// file still holds.
void FormResultats::eraseChosen()
{
    const ResultsStore::Resume* r = chosen();
    // No chosen line means nothing to erase. The button is disabled in that case too.
    if (!r)
        return;
    // Counted first, so that the question can say how many answers go. A negative count means the
    // file could not be read.
    const int answers = store_.nombreDeReponses(r->eleve, r->exercice, r->decimaux);
    if (answers < 0) {
        sayNotErased(this, store_.error());
        return;
    }
    if (!confirmErase(this, QString::fromUtf8("Effacer les résultats %1%2: %3%2?")
                                .arg(ligne(*r, deLEleve(r->eleve)), kInsecable, ResultsStore::reponsesEnTexte(answers))))
        return;
    // Erased by the same pupil, exercise and decimals as were counted.
    if (!store_.effacer(r->eleve, r->exercice, r->decimaux)) {
        sayNotErased(this, store_.error());
        return;
    }
    // Refilled from the store, which also clears the series and answers of the line that is gone.
    showResumes();
}

void FormResultats::eraseAll()
{
    // The one-argument count with a null name gives the total that the whole-class question
    // reports.
    const int answers = store_.nombreDeReponses(QString());
    if (answers < 0) {
        sayNotErased(this, store_.error());
        return;
    }
    if (!confirmErase(this, QString::fromUtf8("Effacer les résultats de toute la classe%1: %2%1?")
                                .arg(kInsecable, ResultsStore::reponsesEnTexte(answers))))
        return;
    if (!store_.effacer(QString())) {
        sayNotErased(this, store_.error());
        return;
    }
    // Refilled. With nothing left, the whole-class button becomes disabled.
    showResumes();
}
