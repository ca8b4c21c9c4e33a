// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultats_window.h"

#include "results_store.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kSansNom = QStringLiteral("Sans nom");
// Sorted as text, in the order of time.
const QString kDate = QStringLiteral("yyyy-MM-dd HH:mm");

QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// A cell showing `text`, with what it stands for (a pupil, a series) kept
// in `key`.
QTableWidgetItem* item(const QString& text, const QVariant& key = {})
{
    auto* cell = new QTableWidgetItem(text);
    if (key.isValid())
        cell->setData(Qt::UserRole, key);
    return cell;
}

void addRow(QTableWidget* t, const QList<QTableWidgetItem*>& cells)
{
    const int row = t->rowCount();
    t->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(row, c, cells[c]);
}

} // namespace

FormResultats::FormResultats(ResultsStore& store, double scale, QWidget* parent)
    : QDialog(parent), store_(store),
      resumes_(table(this, "tableauResumes",
                     {QString::fromUtf8("Élève"), QStringLiteral("Exercice"), QString::fromUtf8("Séries"),
                      QString::fromUtf8("Dernière"), QStringLiteral("Dernier score"), QStringLiteral("Meilleur score")})),
      series_(table(this, "tableauSeries",
                    {QStringLiteral("Date"), QStringLiteral("Exercice"), QString::fromUtf8("Jusqu'à"),
                     QStringLiteral("Score"), QStringLiteral("Fin")})),
      answers_(table(this, "tableauReponses",
                     {QStringLiteral("Question"), QString::fromUtf8("Réponse donnée"), QString::fromUtf8("Bonne réponse"),
                      QStringLiteral("Juste"), QStringLiteral("Secondes")}))
{
    setObjectName("FormResultats");
    setWindowTitle(QString::fromUtf8("Résultats"));
    QFont scaled = font();
    scaled.setPixelSize(qRound(13 * scale));
    setFont(scaled);
    resize(QSize(760, 520) * scale);
    auto* layout = new QVBoxLayout(this);
    auto* where = new QLabel(QString::fromUtf8("Gardés sur cet ordinateur seulement : %1").arg(store_.path()), this);
    where->setObjectName("fichierResultats");
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    layout->addWidget(avisLabel(store_, this));
    layout->addWidget(resumes_, 2);
    layout->addWidget(series_, 1);
    layout->addWidget(answers_, 2);
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (FormResultats::*slot)();
    } actions[] = {
        {"Exporter", "E&xporter…", &FormResultats::exportFile},
        {"Effacer", "&Effacer…", &FormResultats::erase},
    };
    for (const auto& a : actions) {
        auto* b = new QPushButton(QString::fromUtf8(a.caption), this);
        b->setObjectName(a.name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, a.slot);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("&Fermer"), this);
    close->setObjectName("FermerResultats");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(resumes_, &QTableWidget::itemSelectionChanged, this, &FormResultats::showSeries);
    connect(series_, &QTableWidget::itemSelectionChanged, this, &FormResultats::showAnswers);
    showResumes();
}

QLabel* avisLabel(const ResultsStore& store, QWidget* parent)
{
    auto* notice = new QLabel(store.avis(), parent);
    notice->setObjectName("avisResultats");
    notice->setWordWrap(true);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->setVisible(!notice->text().isEmpty());
    return notice;
}

void FormResultats::showResumes()
{
    resumes_->setSortingEnabled(false);
    resumes_->setRowCount(0);
    if (store_.open()) {
        for (const ResultsStore::Resume& r : store_.resumes()) {
            addRow(resumes_, {item(r.eleve.isEmpty() ? kSansNom : r.eleve, r.eleve), item(r.exercice),
                              item(QString::number(r.series)), item(r.derniere.toString(kDate)),
                              item(r.dernierScore), item(r.meilleurScore)});
            resumes_->item(resumes_->rowCount() - 1, 2)->setData(Qt::DisplayRole, r.series);
        }
    }
    // By pupil, as the class list.
    resumes_->setSortingEnabled(true);
    resumes_->sortByColumn(0, Qt::AscendingOrder);
    resumes_->resizeColumnsToContents();
    showSeries();
}

QString FormResultats::chosenPupil() const
{
    const QList<QTableWidgetItem*> chosen = resumes_->selectedItems();
    if (chosen.isEmpty())
        return {};
    const QString pupil = resumes_->item(chosen.first()->row(), 0)->data(Qt::UserRole).toString();
    return pupil.isNull() ? QStringLiteral("") : pupil;
}

void FormResultats::showSeries()
{
    series_->setSortingEnabled(false);
    series_->setRowCount(0);
    const QString pupil = chosenPupil();
    if (!pupil.isNull()) {
        for (const ResultsStore::Serie& s : store_.series(pupil)) {
            addRow(series_, {item(s.debut.toString(kDate), s.id), item(s.exercice), item(s.jusqua),
                             item(QStringLiteral("%1/%2").arg(s.bonnes).arg(s.repondues)),
                             item(s.terminee ? QString::fromUtf8("terminée") : QString::fromUtf8("arrêtée"))});
        }
    }
    // The latest first.
    series_->setSortingEnabled(true);
    series_->sortByColumn(0, Qt::DescendingOrder);
    series_->resizeColumnsToContents();
    showAnswers();
}

void FormResultats::showAnswers()
{
    answers_->setSortingEnabled(false);
    answers_->setRowCount(0);
    const QList<QTableWidgetItem*> chosen = series_->selectedItems();
    if (!chosen.isEmpty()) {
        const qint64 serie = series_->item(chosen.first()->row(), 0)->data(Qt::UserRole).toLongLong();
        for (const ResultsStore::Reponse& r : store_.reponses(serie)) {
            addRow(answers_, {item(r.question), item(r.donnee), item(r.bonne),
                              item(r.juste ? QStringLiteral("oui") : QString::fromUtf8("non ✗")),
                              item(QLocale(QLocale::French).toString(r.secondes, 'f', 1))});
            // A wrong answer stands out, in words too for a screen reader.
            if (!r.juste) {
                for (int c = 0; c < answers_->columnCount(); ++c)
                    answers_->item(answers_->rowCount() - 1, c)->setForeground(QColor(190, 0, 0));
            }
        }
    }
    // In the order they were asked, until a heading is clicked.
    answers_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    answers_->setSortingEnabled(true);
    answers_->resizeColumnsToContents();
}

void FormResultats::exportFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(this, QString::fromUtf8("Exporter les résultats"),
                                                      folder + QStringLiteral("/resultats-numerilo.csv"),
                                                      QString::fromUtf8("Tableur (*.csv)"));
    if (file.isEmpty())
        return;
    if (!store_.exporter(file))
        QMessageBox::warning(this, windowTitle(), store_.error());
}

void FormResultats::erase()
{
    const QString pupil = chosenPupil();
    const QString who = pupil.isNull() ? QString::fromUtf8("de tous les élèves")
                                       : QString::fromUtf8("de %1").arg(pupil.isEmpty() ? kSansNom : pupil);
    QMessageBox ask(QMessageBox::Warning, windowTitle(),
                    QString::fromUtf8("Effacer les résultats %1 : %2 ? Ils ne pourront pas être retrouvés.")
                        .arg(who, ResultsStore::reponsesEnTexte(store_.nombreDeReponses(pupil))),
                    QMessageBox::NoButton, this);
    ask.setObjectName("EffacerQuestion");
    QPushButton* yes = ask.addButton(QStringLiteral("Effacer"), QMessageBox::DestructiveRole);
    ask.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    ask.exec();
    if (ask.clickedButton() != yes)
        return;
    store_.effacer(pupil);
    showResumes();
}
