// SPDX-License-Identifier: GPL-3.0-or-later
#include "qui_s_entraine.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// Letters compared as a pupil types them: "e" finds "Émile".
QString folded(const QString& text)
{
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toLower();
    }
    return plain;
}

} // namespace

QuiSEntraine::QuiSEntraine(const QStringList& eleves, double scale, QWidget* parent) : QDialog(parent)
{
    setObjectName("QuiSEntraine");
    setWindowTitle(QString::fromUtf8("Qui s'entraîne ?"));
    QFont large = font();
    large.setPixelSize(qRound(18 * scale));
    setFont(large);
    auto* grid = new QGridLayout(this);
    auto* question = new QLabel(QString::fromUtf8("Qui s'entraîne ?"), this);
    grid->addWidget(question, 0, 0, 1, -1);
    // As many columns as make the grid about square on the board.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(eleves.size() + 1.0))));
    QStringList names = eleves;
    names << QString();
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        auto* b = new QPushButton(name.isEmpty() ? QStringLiteral("Sans nom") : name, this);
        b->setObjectName(name.isEmpty() ? QStringLiteral("SansNom") : QStringLiteral("eleve_") + name);
        b->setMinimumSize(QSize(160, 48) * scale);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, name] { choose(name); });
        grid->addWidget(b, 1 + i / columns, i % columns);
        buttons_.push_back(b);
    }
    buttons_.front()->setDefault(true);
    buttons_.front()->setFocus();
}

void QuiSEntraine::choose(const QString& eleve)
{
    choisi_ = eleve;
    accept();
}

void QuiSEntraine::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1 && text[0].isLetter()) {
        typed_ += text;
        // The first name the letters typed so far begin; else the letter
        // alone starts again.
        for (const QString& prefix : {folded(typed_), folded(text)}) {
            for (QPushButton* b : buttons_) {
                if (b->objectName() != QStringLiteral("SansNom") && folded(b->text()).startsWith(prefix)) {
                    b->setFocus();
                    b->setDefault(true);
                    typed_ = prefix == folded(typed_) ? typed_ : text;
                    return;
                }
            }
        }
        typed_.clear();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<QString> demanderQuiSEntraine(const QStringList& eleves, double scale, QWidget* parent)
{
    QuiSEntraine dialog(eleves, scale, parent);
    dialog.exec();
    return dialog.choisi();
}
