// SPDX-License-Identifier: GPL-3.0-or-later
// "Qui s'entraîne ?": the class's first names as large buttons, and "Sans
// nom". A click chooses; typed characters go to the first name they begin,
// and Entrée chooses it, or the name Tab went to; Entrée alone chooses
// nobody, so that a series is never given to the first name by mistake.
// Échap closes it and no series starts. However long the class, the window
// fits the screen: the names scroll, "Sans nom" stays in sight.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPushButton;
class QScrollArea;

class QuiSEntraine : public QDialog {
    Q_OBJECT

public:
    QuiSEntraine(const QStringList& eleves, double scale, QWidget* parent);
    // The name chosen, empty for "Sans nom"; none when closed.
    std::optional<QString> choisi() const { return choisi_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QString& eleve);
    // Entrée and typed characters, wherever the focus is; false for the
    // keys left to the buttons and the dialog.
    bool typed(QKeyEvent* event);

    struct Eleve {
        QString nom;
        QPushButton* bouton;
    };
    std::vector<Eleve> eleves_;
    QPushButton* sansNom_;
    QScrollArea* scroll_;
    QString typed_;
    std::optional<QString> choisi_;
};

// Asks who practises, over `parent`; the same answers as choisi().
std::optional<QString> demanderQuiSEntraine(const QStringList& eleves, double scale, QWidget* parent);
