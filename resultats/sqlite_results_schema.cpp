// SPDX-License-Identifier: GPL-3.0-or-later
// The results file's schema, version by version.
#include "sqlite_results_sql.h"

#include <iterator>

namespace {

// The statements that take the schema from version i to i + 1. A released
// step never changes: a new schema is a new step.
constexpr const char* kVersion1[] = {
    "CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT UNIQUE NOT NULL)",
    "CREATE TABLE series(id INTEGER PRIMARY KEY, eleve TEXT NOT NULL DEFAULT '', debut TEXT, exercice TEXT,"
    " jusqua TEXT, bonnes INT, repondues INT, terminee INT)",
    "CREATE TABLE reponses(id INTEGER PRIMARY KEY, serie INTEGER REFERENCES series(id) ON DELETE CASCADE,"
    " moment TEXT, question TEXT, donnee TEXT, bonne TEXT, juste INT, secondes REAL)",
};
constexpr const char* kVersion2[] = {
    "CREATE INDEX reponses_serie ON reponses(serie)",
    "CREATE INDEX series_eleve ON series(eleve)",
    "ALTER TABLE series ADD COLUMN fin TEXT",
};
// Renames, which a merge follows for the copies that still have the former names.
constexpr const char* kVersion3[] = {
    "CREATE TABLE renommages(id INTEGER PRIMARY KEY, ancien TEXT NOT NULL, nouveau TEXT NOT NULL,"
    " moment TEXT NOT NULL)",
};
constexpr std::span<const char* const> kMigrations[] = {kVersion1, kVersion2, kVersion3};

} // namespace

int sqlite_results::schemaVersion()
{
    return static_cast<int>(std::size(kMigrations));
}

std::span<const char* const> sqlite_results::migration(int version)
{
    return kMigrations[version];
}
