// SPDX-License-Identifier: GPL-3.0-or-later
#include "eleves_window.h"

#include "resultats_window.h"
#include "results_command.h"
#include "results_store.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

FormEleves::FormEleves(ResultsStore& store, double scale, QWidget* parent)
    : QDialog(parent), store_(store), list_(new QListWidget(this)), name_(new QLineEdit(this))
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
    grid->addWidget(list_, 0, 0, 6, 1);
    grid->addWidget(name_, 6, 0);
    grid->addWidget(avisLabel(store_, this), 7, 0, 1, 2);
    const struct {
        const char* name;
        const char* caption;
        void (FormEleves::*slot)();
    } buttons[] = {
        {"AjouterEleve", "&Ajouter", &FormEleves::add},
        {"RenommerEleve", "Re&nommer", &FormEleves::rename},
        {"RetirerEleve", "&Retirer…", &FormEleves::remove},
        {"ImporterEleves", "&Importer une liste…", &FormEleves::importFile},
        {"FermerEleves", "&Fermer", nullptr},
    };
    int row = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        if (b.slot)
            connect(button, &QPushButton::clicked, this, b.slot);
        else
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        grid->addWidget(button, row++, 1);
    }
    // Entrée in the name field adds it.
    connect(name_, &QLineEdit::returnPressed, this, &FormEleves::add);
    connect(list_, &QListWidget::currentTextChanged, name_, &QLineEdit::setText);
    refresh();
    name_->setFocus();
}

void FormEleves::refresh(const QString& current)
{
    list_->clear();
    list_->addItems(store_.eleves());
    const QList<QListWidgetItem*> found = list_->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty())
        list_->setCurrentItem(found.first());
}

void FormEleves::add()
{
    const QString name = name_->text().simplified();
    if (name.isEmpty())
        return;
    if (!store_.ajouterEleve(name) && !store_.error().isEmpty())
        QMessageBox::warning(this, windowTitle(), store_.error());
    refresh(name);
    name_->clear();
}

void FormEleves::rename()
{
    QListWidgetItem* item = list_->currentItem();
    const QString name = name_->text().simplified();
    if (!item || name.isEmpty() || name == item->text())
        return;
    if (!store_.renommerEleve(item->text(), name))
        QMessageBox::warning(this, windowTitle(),
                             store_.error().isEmpty() ? QString::fromUtf8("%1 est déjà dans la classe.").arg(name)
                                                      : store_.error());
    refresh(name);
}

void FormEleves::remove()
{
    QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    QString::fromUtf8("Retirer %1 de la classe. Ses résultats (%2) sont-ils gardés ?")
                        .arg(name, ResultsStore::reponsesEnTexte(store_.nombreDeReponses(name))),
                    QMessageBox::NoButton, this);
    ask.setObjectName("RetirerEleveQuestion");
    QPushButton* keep = ask.addButton(QString::fromUtf8("Garder ses résultats"), QMessageBox::AcceptRole);
    QPushButton* erase = ask.addButton(QString::fromUtf8("Effacer ses résultats"), QMessageBox::DestructiveRole);
    ask.addButton(QString::fromUtf8("Annuler"), QMessageBox::RejectRole);
    ask.exec();
    if (ask.clickedButton() != keep && ask.clickedButton() != erase)
        return;
    store_.retirerEleve(name, ask.clickedButton() == erase);
    refresh();
}

void FormEleves::importFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QString::fromUtf8("Importer une liste d'élèves"), {},
                                                      QString::fromUtf8("Listes (*.txt *.csv);;Tous les fichiers (*)"));
    if (file.isEmpty())
        return;
    QString error;
    const int added = ajouterListe(store_, file, error);
    if (added < 0)
        QMessageBox::warning(this, windowTitle(), error);
    refresh();
}
