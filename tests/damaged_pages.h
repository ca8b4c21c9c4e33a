// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged results files made on purpose: a year of a class written at
// once, the pages of a table found by walking its b-tree from its root,
// garbage written over one of them, and what can still be read of each row
// alone by its id, the reference of what must come back.
#pragma once

#include "results_files.h"
#include "sqlite_results_store.h"

#include <QHash>
#include <QRandomGenerator>
#include <QtEndian>

#include <optional>

namespace {

// `series` series of ten answers each, as the store writes them, for three
// pupils, in a file of `pageSize` bytes a page (0: the store's own).
inline bool fillResults(const QString& path, int series, int pageSize = 0)
{
    {
        SqliteResultsStore store(path);
        for (const char* nom : {"Alice", "Bob", "Zoé"})
            if (!store.ajouterEleve(QString::fromUtf8(nom)))
                return false;
    }
    Connexion connexion(path);
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                           " WHERE i < %1) ");
    return connexion.exec(QStringLiteral("BEGIN"))
        && connexion.exec(numbers.arg(series)
                          + QStringLiteral("INSERT INTO series(id, eleve, debut, exercice, jusqua, bonnes, repondues,"
                                           " terminee, fin) SELECT i, CASE i % 3 WHEN 0 THEN 'Alice' WHEN 1 THEN"
                                           " 'Bob' ELSE 'Zoé' END, '2026-09-01 09:00:00', 'Écrire en chiffres',"
                                           " '999 999', 5, 10, 1, '2026-09-01 09:05:00' FROM n"))
        && connexion.exec(numbers.arg(series * 10)
                          + QStringLiteral("INSERT INTO reponses(id, serie, moment, question, donnee, bonne, juste,"
                                           " secondes) SELECT i, (i + 9) / 10, '2026-09-01 09:01:00',"
                                           " 'Écris ' || i || '.', i + i % 2, i, i % 2 = 0, 3.5 FROM n"))
        && connexion.exec(QStringLiteral("COMMIT"))
        && (pageSize == 0
            || (connexion.exec(QStringLiteral("PRAGMA page_size = %1").arg(pageSize))
                && connexion.exec(QStringLiteral("VACUUM"))));
}

inline int pageSizeOf(const QByteArray& bytes)
{
    const int size = qFromBigEndian<quint16>(bytes.constData() + 16);
    return size == 1 ? 65536 : size;
}

// A table's or an index's pages: its leaves from its first rows to its
// last, and its interior pages, its root first.
struct TablePages {
    QList<int> leaves;
    QList<int> interior;
};

// Below page `number`, counted from 1 as SQLite does.
inline void walk(const QByteArray& bytes, int size, int number, TablePages& pages)
{
    const char* page = bytes.constData() + qsizetype(number - 1) * size;
    // The first page begins with the file's header.
    const int header = number == 1 ? 100 : 0;
    // A table's leaf or an index's, else their interior pages.
    const quint8 kind = quint8(page[header]);
    if (kind == 0x0D || kind == 0x0A) {
        pages.leaves << number;
        return;
    }
    QVERIFY2(kind == 0x05 || kind == 0x02, qPrintable(QString::number(kind)));
    pages.interior << number;
    const int cells = qFromBigEndian<quint16>(page + header + 3);
    for (int i = 0; i < cells; ++i) {
        const int cell = qFromBigEndian<quint16>(page + header + 12 + 2 * i);
        walk(bytes, size, int(qFromBigEndian<quint32>(page + cell)), pages);
    }
    walk(bytes, size, int(qFromBigEndian<quint32>(page + header + 8)), pages);
}

inline TablePages pagesOf(const QString& path, const QString& tree)
{
    int root = 0;
    {
        Connexion connexion(path);
        root = connexion.valeur(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = '%1'").arg(tree)).toInt();
    }
    TablePages pages;
    const QByteArray bytes = octets(path);
    if (root > 0)
        walk(bytes, pageSizeOf(bytes), root, pages);
    return pages;
}

// Which page: the first, middle or last leaf, or an interior page in the
// middle, not the root.
enum class Which { FirstLeaf, MiddleLeaf, LastLeaf, Interior };

inline int choose(const TablePages& pages, Which which)
{
    switch (which) {
    case Which::FirstLeaf:
        return pages.leaves.front();
    case Which::MiddleLeaf:
        return pages.leaves[pages.leaves.size() / 2];
    case Which::LastLeaf:
        return pages.leaves.back();
    case Which::Interior:
        break;
    }
    return pages.interior.size() > 1 ? pages.interior[1 + (pages.interior.size() - 1) / 2] : 0;
}

// The same garbage each time over page `number`.
inline void damagePage(QByteArray& bytes, int number)
{
    const int size = pageSizeOf(bytes);
    QRandomGenerator garbage{quint32(number)};
    char* page = bytes.data() + qsizetype(number - 1) * size;
    for (int i = 0; i < size; ++i)
        page[i] = char(garbage.bounded(256));
}

// Garbage over one page of the table or index `tree` of the file at
// `path`: its bytes as they are then, empty when there is no such page.
inline QByteArray damage(const QString& path, const QString& tree, Which which)
{
    const int number = choose(pagesOf(path, tree), which);
    QByteArray bytes = octets(path);
    if (number <= 0)
        return {};
    damagePage(bytes, number);
    return ecrireOctets(path, bytes) ? bytes : QByteArray();
}

// What can be read of a file each row alone, by its id from 1 to the
// largest the file was given, those that cannot be read left out: the
// series' ids, and the answers' ids with their series'.
struct Readable {
    QSet<qint64> series;
    QHash<qint64, qint64> reponses;
    // The answers that come back with their series.
    QSet<qint64> withSeries() const
    {
        QSet<qint64> found;
        for (auto r = reponses.cbegin(); r != reponses.cend(); ++r) {
            if (series.contains(r.value()))
                found.insert(r.key());
        }
        return found;
    }
};

inline Readable readableAlone(const QString& path, int series)
{
    Connexion connexion(path);
    const auto alone = [&connexion](const char* sql, qint64 id) -> std::optional<QVariant> {
        QSqlQuery query(connexion.base());
        query.prepare(QString::fromLatin1(sql));
        query.addBindValue(id);
        if (query.exec() && query.next())
            return query.value(0);
        return std::nullopt;
    };
    Readable found;
    for (qint64 id = 1; id <= series; ++id) {
        if (alone("SELECT id FROM series WHERE rowid = ?", id))
            found.series.insert(id);
    }
    for (qint64 id = 1; id <= series * 10; ++id) {
        if (const std::optional<QVariant> serie = alone("SELECT serie FROM reponses WHERE rowid = ?", id))
            found.reponses.insert(id, serie->toLongLong());
    }
    return found;
}

} // namespace
