// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the teacher's results window share: a results file of
// the test's own, series kept in it, SQL run on it as another program
// would, the window's modal boxes answered, and its tables clicked and read
// as the teacher does.
#pragma once

#include "resultats_window.h"
#include "sqlite_results_store.h"

#include "typographie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <functional>

// An expected text written with plain spaces, in the program's typography.
inline QString french(const char* plain)
{
    return QString::fromStdString(compteur::insecables(plain));
}

// Runs `act` on the modal window of class `Box` once it is open, however
// it was opened, other than `besides`; one that `act` leaves open, its
// check failed, is closed.
template <class Box>
void onModal(std::function<void(Box*)> act, const QWidget* besides = nullptr)
{
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(20000);
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline, besides] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (box == besides)
            box = nullptr;
        if (!box && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        QVERIFY2(box, Box::staticMetaObject.className());
        act(box);
        if (box->isVisible())
            box->reject();
    });
    timer->start(5);
}

// The box's button that says `text`, clicked.
inline void answer(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text)
            return b->click();
    }
    QFAIL(qPrintable(text));
}

// `bonnes` right answers, then wrong ones up to `repondues`.
inline QList<bool> justes(int bonnes, int repondues)
{
    QList<bool> j(repondues, false);
    std::fill_n(j.begin(), bonnes, true);
    return j;
}

// A series kept as the program keeps one: its answers (right when `juste`
// of each), then its end unless `fin` is 0 (1: finished, 2: stopped).
inline qint64 keepSeries(ResultsStore& store, const QString& eleve, const QString& exercice, const QString& jusqua,
                         const QList<bool>& justes, int fin = 1)
{
    const qint64 s = store.commencerSerie(eleve, exercice, jusqua);
    int bonnes = 0;
    for (const bool juste : justes) {
        bonnes += juste;
        store.garderReponse(s, QStringLiteral("Calcule : 9 + 1"), QStringLiteral("10"),
                            juste ? QStringLiteral("10") : QStringLiteral("11"), juste, 1.5);
    }
    if (fin)
        store.finirSerie(s, bonnes, static_cast<int>(justes.size()), fin == 1);
    return s;
}

// `statements` in one transaction on `file`, by a connection of their own.
inline bool runSql(const QString& file, const QStringList& statements)
{
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-sql"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        done = db.open() && query.exec(QStringLiteral("BEGIN"));
        for (const QString& sql : statements)
            done = done && query.exec(sql);
        done = done && query.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-sql"));
    return done;
}

// A table's column, top to bottom.
inline QStringList columnTexts(const QTableWidget* t, int c)
{
    QStringList texts;
    for (int row = 0; row < t->rowCount(); ++row)
        texts.append(t->item(row, c)->text());
    return texts;
}

// A heading clicked, as the teacher sorts.
inline void clickHeading(QTableWidget* t, int c)
{
    QHeaderView* h = t->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
}

// The line whose first cells say `cells`, or -1.
inline int lineOf(const QTableWidget* t, const QStringList& cells)
{
    for (int row = 0; row < t->rowCount(); ++row) {
        bool same = true;
        for (int c = 0; c < cells.size(); ++c)
            same = same && t->item(row, c)->text() == cells[c];
        if (same)
            return row;
    }
    return -1;
}

// A line clicked, as the teacher chooses it.
inline void clickLine(QTableWidget* t, int row)
{
    QVERIFY(row >= 0 && row < t->rowCount());
    t->scrollToItem(t->item(row, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, 0)).center());
}

inline QTableWidget* table(QWidget* w, const char* name)
{
    return w->findChild<QTableWidget*>(name);
}
