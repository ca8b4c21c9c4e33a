// SPDX-License-Identifier: GPL-3.0-or-later
// The class and its results in the main window's menu: "Élèves de la
// classe…" and "Résultats…", the store they and practice share, made when
// first needed, and who practises, asked when the class has a list. At
// start, answers a program left waiting are written, and said once.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ContextMenu;
class QWidget;
class ResultsStore;

// Who practises: the name chosen, empty for "Sans nom"; none when no
// series is to start. `attendre` while the class cannot be read yet
// (another program holds the file): the series is to be asked for again.
struct QuiPratique {
    std::optional<QString> eleve;
    bool attendre = false;
};

class ResultsEntries : public QObject {
public:
    // `scale` is the panel's, for the windows; `tell` shows why results
    // cannot be kept where the teacher is looking.
    ResultsEntries(QWidget* window, ContextMenu& menu, std::function<double()> scale,
                   std::function<void(const QString&)> tell);
    ~ResultsEntries() override;

    // Made when practice or a window first needs it; null when the results
    // module cannot be loaded.
    ResultsStore* store();
    // With a class list, "Qui s'entraîne ?", from the class as last read
    // when the file cannot be read now.
    QuiPratique whoPractises();

    void Eleves1Click();
    void Resultats1Click();

private:
    // Opened, or `tell` says why not; and once, what a damaged file gave back.
    bool opened();

    QWidget* window_;
    std::function<double()> scale_;
    std::function<void(const QString&)> tell_;
    std::unique_ptr<ResultsStore> store_;
};
