// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_confirmation.h"

#include "results_command.h"

#include "compteur/groupes.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Builds one modal dialog from a summary, the new names and one question for each pupil
// memesPrenoms() pairs with candidates; the answers are read only once the dialog is accepted.
std::optional<QList<ResultsStore::Renommage>> confirmerImport(const QString& file, const ListeLue& liste,
                                                              const QStringList& nouveaux,
                                                              const QStringList& classe, double scale,
                                                              QWidget* parent)
{
    const QString insecable = QString::fromUtf8(compteur::kInsecable);
    QDialog dialog(parent);
    dialog.setObjectName("ConfirmationImport");
    dialog.setWindowTitle(QString::fromUtf8("Importer une liste d'élèves"));
    QFont scaled = dialog.font();
    scaled.setPixelSize(qRound(14 * scale));
    dialog.setFont(scaled);

    QStringList resume;
    // One name gives "1 élève à ajouter" and any other count "%1 élèves à ajouter"; the column
    // part is added only when the list names its column.
    const QString combien = nouveaux.size() == 1 ? QString::fromUtf8("1 élève à ajouter")
                                                 : QString::fromUtf8("%1 élèves à ajouter").arg(nouveaux.size());
    resume << QString::fromUtf8("« %1 »%2: %3%4.")
                  .arg(QFileInfo(file).fileName(), insecable, combien,
                       liste.colonne.isEmpty() ? QString()
                                               : QString::fromUtf8(", de la colonne « %1 »").arg(liste.colonne));
    // The list's names that are not in `nouveaux` are those the class already has.
    QStringList presents;
    for (const QString& nom : liste.noms) {
        if (!nouveaux.contains(nom))
            presents << nom;
    }
    if (!presents.isEmpty())
        resume << QString::fromUtf8("Déjà dans la classe%1: %2.").arg(insecable, presents.join(QStringLiteral(", ")));
    // Duplicates are joined with a semicolon, while the names already in the class are joined with
    // a comma.
    if (!liste.doublons.isEmpty())
        resume << QString::fromUtf8("Donnés plusieurs fois, ajoutés une fois%1: %2.")
                      .arg(insecable, liste.doublons.join(QStringLiteral(" ; ")));
    resume << QString::fromUtf8("Ajouter ces élèves à la classe%1?").arg(insecable);
    auto* texte = new QLabel(resume.join(QLatin1Char('\n')), &dialog);
    texte->setObjectName("resumeImport");
    texte->setWordWrap(true);

    auto* noms = new QListWidget(&dialog);
    noms->setObjectName("nomsImportes");
    noms->addItems(nouveaux);
    // The names are shown only and take no focus, so Tab goes through the questions and the
    // buttons.
    noms->setFocusPolicy(Qt::NoFocus);

    auto* boutons = new QDialogButtonBox(&dialog);
    QPushButton* ajouter = boutons->addButton(QString::fromUtf8("&Ajouter ces élèves"), QDialogButtonBox::AcceptRole);
    ajouter->setObjectName("ConfirmerImport");
    QPushButton* annuler = boutons->addButton(QString::fromUtf8("A&nnuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName("AnnulerImport");
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(texte);
    layout->addWidget(noms);
    // Which of the list's names each of them is: nothing is added until
    // every one is answered.
    QList<std::pair<QString, QComboBox*>> questions;
    auto* grille = new QFormLayout;
    // Ajouter is enabled only when every box has an answer; with no question, all_of() over an
    // empty list is true, so the button starts enabled.
    const auto repondu = [&questions, ajouter] {
        ajouter->setEnabled(std::all_of(questions.begin(), questions.end(),
                                        [](const auto& q) { return q.second->currentIndex() >= 0; }));
    };
    for (const auto& [eleve, candidats] : memesPrenoms(classe, nouveaux)) {
        auto* choix = new QComboBox(&dialog);
        choix->setObjectName(QStringLiteral("memeEleve"));
        choix->addItems(candidats);
        choix->addItem(QString::fromUtf8("Aucun de ces noms : un autre enfant"));
        choix->setPlaceholderText(QString::fromUtf8("Choisir…"));
        // Index -1 shows the placeholder and counts as unanswered; the item added last is always
        // "Aucun de ces noms".
        choix->setCurrentIndex(-1);
        QObject::connect(choix, &QComboBox::currentIndexChanged, &dialog, repondu);
        grille->addRow(QString::fromUtf8("« %1 », déjà dans la classe, est dans la liste%2:").arg(eleve, insecable),
                       choix);
        questions.append({eleve, choix});
    }
    layout->addLayout(grille);
    layout->addWidget(boutons);
    ajouter->setDefault(true);
    // Run once here because no box has changed yet: it disables Ajouter while any question waits
    // for an answer.
    repondu();
    if (questions.isEmpty())
        ajouter->setFocus();
    else
        questions.first().second->setFocus();
    // Annuler or Échap gives no value, and the caller then changes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QList<ResultsStore::Renommage> renommes;
    for (const auto& [eleve, choix] : questions) {
        // Every item but the last is one of the list's names: for "Léa" with "Léa M." and "Léa
        // D.", index 0 or 1 pairs her with that name, while index 2 means another child and adds
        // no renaming.
        if (choix->currentIndex() < choix->count() - 1)
            renommes.append({eleve, choix->currentText()});
    }
    return renommes;
}
