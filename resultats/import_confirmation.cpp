// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_confirmation.h"

#include "results_command.h"

#include "compteur/groupes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

bool confirmerImport(const QString& file, const ListeLue& liste, const QStringList& nouveaux, double scale,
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
    const QString combien = nouveaux.size() == 1 ? QString::fromUtf8("1 élève à ajouter")
                                                 : QString::fromUtf8("%1 élèves à ajouter").arg(nouveaux.size());
    resume << QString::fromUtf8("« %1 »%2: %3%4.")
                  .arg(QFileInfo(file).fileName(), insecable, combien,
                       liste.colonne.isEmpty() ? QString()
                                               : QString::fromUtf8(", de la colonne « %1 »").arg(liste.colonne));
    QStringList presents;
    for (const QString& nom : liste.noms) {
        if (!nouveaux.contains(nom))
            presents << nom;
    }
    if (!presents.isEmpty())
        resume << QString::fromUtf8("Déjà dans la classe%1: %2.").arg(insecable, presents.join(QStringLiteral(", ")));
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
    layout->addWidget(boutons);
    ajouter->setDefault(true);
    ajouter->setFocus();
    return dialog.exec() == QDialog::Accepted;
}
