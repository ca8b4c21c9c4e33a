// SPDX-License-Identifier: GPL-3.0-or-later
#include "erase_question.h"

#include "compteur/groupes.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Decomposing splits "É" into "E" and its accent, so front() is the bare letter, lowered to "e";
// "h" counts, as in "d'Hugo", and "œ" and "æ" are listed as they are.
bool voyelle(QChar c)
{
    // The letter under its accent: "É" is "E".
    const QChar lettre = QString(c).normalized(QString::NormalizationForm_D).front().toLower();
    return QStringLiteral("aeiouhœæ").contains(lettre);
}

} // namespace

QString deLEleve(const QString& eleve)
{
    if (eleve.isEmpty())
        return QString::fromUtf8("des séries sans nom");
    // A "y" sounds as a vowel before a consonant: "Yves", not "Yanis".
    const bool y = eleve.front().toLower() == QLatin1Char('y');
    // A leading "y" elides only before a consonant: "Yves" gives "d'Yves", "Yanis" gives "de
    // Yanis", and a lone "Y" gives "de Y"; any other name elides when its first letter is a vowel
    // or "h".
    const bool elision = y ? eleve.size() > 1 && !voyelle(eleve.at(1)) : voyelle(eleve.front());
    return (elision ? QStringLiteral("d'") : QStringLiteral("de ")) + eleve;
}

// Annuler is both the default and the Escape button, and the result is true only when Effacer was
// clicked.
bool confirmErase(QWidget* parent, const QString& question)
{
    QMessageBox ask(QMessageBox::Warning, parent->windowTitle(),
                    question + QString::fromUtf8(" Ils ne pourront pas être retrouvés."), QMessageBox::NoButton,
                    parent);
    ask.setObjectName("EffacerQuestion");
    QPushButton* yes = ask.addButton(QStringLiteral("Effacer"), QMessageBox::DestructiveRole);
    QPushButton* no = ask.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    ask.setDefaultButton(no);
    ask.setEscapeButton(no);
    ask.exec();
    return ask.clickedButton() == yes;
}

void sayNotErased(QWidget* parent, const QString& why)
{
    QMessageBox::warning(parent, parent->windowTitle(),
                         QString::fromUtf8("Rien n'a été effacé%1: %2.").arg(QString::fromUtf8(compteur::kInsecable), why));
}
