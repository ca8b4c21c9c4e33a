// SPDX-License-Identifier: GPL-3.0-or-later
// The class and its results in the main window's menu: "Élèves de la
// classe…" and "Résultats…", the store they and practice share, made when
// first needed, and who practises, asked when the class has a list.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ContextMenu;
class QWidget;
class ResultsStore;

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
    // With a class list, "Qui s'entraîne ?": the name chosen, empty for
    // none or "Sans nom"; no value when no series is to start.
    std::optional<QString> whoPractises();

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
