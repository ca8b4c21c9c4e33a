// SPDX-License-Identifier: GPL-3.0-or-later
// "Qui s'entraîne ?": the class's first names as large buttons, and "Sans
// nom". A click chooses; typed letters go to the first name they begin, and
// Entrée chooses it; Échap chooses nobody and no series starts.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QPushButton;

class QuiSEntraine : public QDialog {
    Q_OBJECT

public:
    QuiSEntraine(const QStringList& eleves, double scale, QWidget* parent);
    // The name chosen, empty for "Sans nom"; none when closed.
    std::optional<QString> choisi() const { return choisi_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const QString& eleve);

    std::vector<QPushButton*> buttons_;
    QString typed_;
    std::optional<QString> choisi_;
};

// Asks who practises, over `parent`; the same answers as choisi().
std::optional<QString> demanderQuiSEntraine(const QStringList& eleves, double scale, QWidget* parent);
