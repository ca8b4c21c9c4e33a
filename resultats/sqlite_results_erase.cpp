// SPDX-License-Identifier: GPL-3.0-or-later
// A line of the teacher's summary erased: one pupil's results in one
// exercise and kind of numbers, and no other.
#include "sqlite_results_store.h"

#include <QSqlQuery>

namespace {

// The kind of numbers is told by each series' range as enDecimaux() reads
// it, not again in SQL.
const QString kSeriesDe = QStringLiteral(" FROM series s WHERE s.eleve = ? AND s.exercice = ?");

QVariantList values(const QString& eleve, const QString& exercice)
{
    // A null QString binds as NULL, which the pupil's column refuses.
    return {eleve.isNull() ? QStringLiteral("") : eleve, exercice};
}

} // namespace

int SqliteResultsStore::nombreDeReponses(const QString& eleve, const QString& exercice, bool decimaux)
{
    QSqlQuery query;
    if (!read(query,
              QStringLiteral("SELECT s.jusqua, (SELECT count(*) FROM reponses r WHERE r.serie = s.id)") + kSeriesDe,
              values(eleve, exercice)))
        return -1;
    int nombre = 0;
    while (query.next()) {
        if (enDecimaux(query.value(0).toString()) == decimaux)
            nombre += query.value(1).toInt();
    }
    return nombre;
}

bool SqliteResultsStore::effacer(const QString& eleve, const QString& exercice, bool decimaux)
{
    return write([&](QSqlQuery& query) {
        if (!query.prepare(QStringLiteral("SELECT s.id, s.jusqua") + kSeriesDe))
            return false;
        for (const QVariant& value : values(eleve, exercice))
            query.addBindValue(value);
        if (!query.exec())
            return false;
        QList<qint64> ids;
        while (query.next()) {
            if (enDecimaux(query.value(1).toString()) == decimaux)
                ids.append(query.value(0).toLongLong());
        }
        // The answers go with their series (ON DELETE CASCADE).
        if (!query.prepare(QStringLiteral("DELETE FROM series WHERE id = ?")))
            return false;
        for (const qint64 id : ids) {
            query.bindValue(0, id);
            if (!query.exec())
                return false;
        }
        return true;
    });
}
