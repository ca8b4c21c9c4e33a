// SPDX-License-Identifier: GPL-3.0-or-later
#include "eleves_window.h"

#include "documents_folder.h"
#include "import_confirmation.h"
#include "resultats_window.h"
#include "results_command.h"
#include "results_store.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <iterator>

// The list spans the rows of all the buttons, with the name field and the label avisLabel() gives
// below it; each change goes through store_ and then refresh() reads the class again, so the list
// shows what the store holds rather than what was typed.
FormEleves::FormEleves(ResultsStore& store, double scale, QWidget* parent)
    : QDialog(parent), store_(store), scale_(scale), list_(new QListWidget(this)), name_(new QLineEdit(this))
{
    setObjectName("FormEleves");
    setWindowTitle(QString::fromUtf8("Élèves de la classe"));
    QFont scaled = font();
    scaled.setPixelSize(qRound(14 * scale));
    setFont(scaled);
    list_->setObjectName("listeEleves");
    name_->setObjectName("nomEleve");
    name_->setPlaceholderText(QString::fromUtf8("Prénom"));
    auto* grid = new QGridLayout(this);
    // Each row gives a button's object name, its caption with its & shortcut letter, and the slot
    // it runs; a null slot makes that button close the dialog through accept().
    const struct {
        const char* name;
        const char* caption;
        void (FormEleves::*slot)();
    } buttons[] = {
        {"AjouterEleve", "&Ajouter", &FormEleves::add},
        {"RenommerEleve", "Re&nommer", &FormEleves::rename},
        {"RetirerEleve", "&Retirer…", &FormEleves::remove},
        {"ImporterEleves", "&Importer une liste…", &FormEleves::importFile},
        {"AnnulerImportation", "Annuler l'im&portation", &FormEleves::undoImport},
        {"FermerEleves", "&Fermer", nullptr},
    };
    // With the table's six rows, the list takes rows 0 to 5 of column 0, the name field row 6, and
    // the label row 7 across both columns, while the buttons fill rows 0 to 5 of column 1.
    const int rows = static_cast<int>(std::size(buttons));
    grid->addWidget(list_, 0, 0, rows, 1);
    grid->addWidget(name_, rows, 0);
    grid->addWidget(avisLabel(store_, this), rows + 1, 0, 1, 2);
    int row = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(b.name);
        // No button is auto-default, so Entrée presses none of them, and in the name field it only
        // adds, through returnPressed.
        button->setAutoDefault(false);
        if (b.slot)
            connect(button, &QPushButton::clicked, this, b.slot);
        else
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        grid->addWidget(button, row++, 1);
    }
    // Found by the object name given in the table, so the two must stay the same or undo_ is null
    // here; it stays disabled until an import leaves something to take back.
    undo_ = findChild<QPushButton*>("AnnulerImportation");
    undo_->setEnabled(false);
    // Entrée in the name field adds it.
    connect(name_, &QLineEdit::returnPressed, this, &FormEleves::add);
    // Choosing a pupil copies their name into the field, where rename() then reads the new one.
    connect(list_, &QListWidget::currentTextChanged, name_, &QLineEdit::setText);
    refresh();
    name_->setFocus();
}

// `current`, when an item matches it exactly, is selected again after the list is rebuilt, which
// also copies it into the name field.
void FormEleves::refresh(const QString& current)
{
    const QStringList eleves = store_.eleves();
    // A store that failed reads nothing more: the list keeps the class as it
    // was last read, which a failed change leaves as it was.
    if (!store_.open() && list_->count() > 0)
        return;
    list_->clear();
    list_->addItems(eleves);
    const QList<QListWidgetItem*> found = list_->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty())
        list_->setCurrentItem(found.first());
}

// The message reads `what`, kInsecable, a colon, then the store's own error and a full stop.
void FormEleves::failed(const QString& what)
{
    QMessageBox::warning(this, windowTitle(),
                         QString::fromUtf8("%1%2: %3.").arg(what, QString::fromUtf8(compteur::kInsecable), store_.error()));
}

void FormEleves::add()
{
    // simplified() trims the ends and folds inner runs of spaces, so "  Léa   M. " is added as
    // "Léa M."; a blank field does nothing.
    const QString name = name_->text().simplified();
    if (name.isEmpty())
        return;
    if (!store_.ajouterEleve(name))
        failed(QString::fromUtf8("Impossible d'ajouter « %1 »").arg(name));
    // refresh(name) selects the new pupil, which copies their name into the field; the field is
    // cleared only after that, ready for the next name.
    refresh(name);
    name_->clear();
}

void FormEleves::rename()
{
    QListWidgetItem* item = list_->currentItem();
    const QString name = name_->text().simplified();
    // Nothing is done with no pupil selected, an empty field, or the name unchanged.
    if (!item || name.isEmpty() || name == item->text())
        return;
    const QString old = item->text();
    if (!store_.renommerEleve(old, name)) {
        failed(QString::fromUtf8("Impossible de renommer « %1 »").arg(old));
        // On failure the old name is selected again and put back in the field, and the typed name
        // is dropped.
        refresh(old);
        name_->setText(old);
        return;
    }
    // The last import's records follow the rename: its added name, and any renaming that gave the
    // pupil `old`, now hold the new name, so undoImport() targets the pupil as now named.
    if (const qsizetype i = imported_.indexOf(old); i >= 0)
        imported_[i] = name;
    for (ResultsStore::Renommage& r : renamed_) {
        if (r.nouveau == old)
            r.nouveau = name;
    }
    refresh(name);
}

void FormEleves::remove()
{
    QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    const QString cannot = QString::fromUtf8("Impossible de retirer « %1 »").arg(name);
    // What erasing would remove, or why it cannot be told.
    const int answers = store_.nombreDeReponses(name);
    // A negative count means the store could not count the answers, so nothing is asked or
    // removed.
    if (answers < 0) {
        failed(cannot);
        refresh(name);
        return;
    }
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    QString::fromUtf8("Retirer %1 de la classe. Ses résultats (%2) sont-ils gardés ?")
                        .arg(name, ResultsStore::reponsesEnTexte(answers)),
                    QMessageBox::NoButton, this);
    ask.setObjectName("RetirerEleveQuestion");
    QPushButton* keep = ask.addButton(QString::fromUtf8("Garder ses résultats"), QMessageBox::AcceptRole);
    QPushButton* erase = ask.addButton(QString::fromUtf8("Effacer ses résultats"), QMessageBox::DestructiveRole);
    // Enter or Escape on the question erases nothing.
    QPushButton* cancel = ask.addButton(QString::fromUtf8("Annuler"), QMessageBox::RejectRole);
    ask.setDefaultButton(cancel);
    ask.setEscapeButton(cancel);
    ask.exec();
    // Annuler, or closing the box any other way, leaves the pupil in the class.
    if (ask.clickedButton() != keep && ask.clickedButton() != erase)
        return;
    // The second argument is true only for Effacer; a removed pupil is dropped from the last
    // import's records, so undoImport() does not name them.
    if (store_.retirerEleve(name, ask.clickedButton() == erase)) {
        imported_.removeAll(name);
        renamed_.removeIf([&name](const ResultsStore::Renommage& r) { return r.nouveau == name; });
        refresh();
        return;
    }
    failed(cannot);
    refresh(name);
}

void FormEleves::importFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QString::fromUtf8("Importer une liste d'élèves"),
                                                      documentsFolder(),
                                                      QString::fromUtf8("Listes (*.txt *.csv);;Tous les fichiers (*)"));
    // An empty path means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    const ListeLue liste = lireListe(file);
    if (!liste.erreur.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), liste.erreur + QLatin1Char('.'));
        return;
    }
    // The class is read before open() is checked; when the store has failed, nothing is imported.
    const QStringList classe = store_.eleves();
    const QString none = QString::fromUtf8("Aucun élève ajouté");
    if (!store_.open()) {
        failed(none);
        return;
    }
    QStringList nouveaux;
    // Names are compared exactly and with case: a list's "lea" counts as new beside the class's
    // "Léa".
    for (const QString& nom : liste.noms) {
        if (!classe.contains(nom))
            nouveaux << nom;
    }
    if (nouveaux.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 QString::fromUtf8("Les noms de « %1 » sont déjà tous dans la classe.")
                                     .arg(QDir::toNativeSeparators(file)));
        return;
    }
    const std::optional<QList<ResultsStore::Renommage>> renommes =
        confirmerImport(file, liste, nouveaux, classe, scale_, this);
    // No value means the teacher cancelled the confirmation, and nothing is changed.
    if (!renommes)
        return;
    // A pupil of the class who is one of the list's names takes it.
    for (const ResultsStore::Renommage& r : *renommes)
        nouveaux.removeOne(r.nouveau);
    QStringList added;
    // What ajouterEleves() leaves in `added` becomes imported_, the names undoImport() takes back.
    if (!store_.ajouterEleves(nouveaux, added, *renommes)) {
        failed(none);
        refresh();
        return;
    }
    // Each import replaces the records of the one before, so only the last can be taken back; the
    // button is enabled only when that import added or renamed someone.
    imported_ = added;
    renamed_ = *renommes;
    undo_->setEnabled(!imported_.isEmpty() || !renamed_.isEmpty());
    refresh();
}

void FormEleves::undoImport()
{
    // On failure the records are kept and the button stays enabled, so the undo can be tried
    // again.
    if (!store_.annulerImportation(imported_, renamed_)) {
        failed(QString::fromUtf8("L'importation n'est pas annulée"));
        refresh();
        return;
    }
    imported_.clear();
    renamed_.clear();
    undo_->setEnabled(false);
    refresh();
}
