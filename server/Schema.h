#pragma once

#include "server/Database.h"

namespace VEY::Brackwell::Server {

// Dates are ticks of 100 ns since 1970, except those that an operator writes or reads.
inline constexpr Sql kSchema = R"(
BEGIN;
CREATE TABLE IF NOT EXISTS settings (
    id INTEGER PRIMARY KEY CHECK (id = 1), maintenance INTEGER NOT NULL, min_version TEXT NOT NULL);
INSERT OR IGNORE INTO settings VALUES (1, 0, '0');

CREATE TABLE IF NOT EXISTS announcements (
    id INTEGER PRIMARY KEY, starts TEXT NOT NULL, ends TEXT NOT NULL,
    caption TEXT NOT NULL, text TEXT NOT NULL, show_times INTEGER NOT NULL);

-- `account` is 0 until a signed-in player has taken this one over.
CREATE TABLE IF NOT EXISTS offline_players (
    id INTEGER PRIMARY KEY, key TEXT NOT NULL, account INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, first_name TEXT NOT NULL DEFAULT '', coins INTEGER NOT NULL DEFAULT 0,
    last_completed INTEGER NOT NULL DEFAULT 0, last_unlocked INTEGER NOT NULL DEFAULT 1,
    unlock_date INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS scores (
    account INTEGER, location INTEGER, score INTEGER NOT NULL, stars INTEGER NOT NULL,
    PRIMARY KEY (account, location)) WITHOUT ROWID;

-- `items` has a bit for each of the `size` items, the first one lowest.
CREATE TABLE IF NOT EXISTS collections (
    account INTEGER, collection INTEGER, size INTEGER NOT NULL, items INTEGER NOT NULL, status INTEGER NOT NULL,
    PRIMARY KEY (account, collection)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS friends (
    account INTEGER, friend INTEGER, PRIMARY KEY (account, friend)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS item_purchases (
    account INTEGER, requested INTEGER, item INTEGER, boost INTEGER, amount INTEGER, episode INTEGER,
    PRIMARY KEY (account, requested, item, boost, amount, episode)) WITHOUT ROWID;

-- `account` is 0 while the coins have gone to an offline player's device only.
CREATE TABLE IF NOT EXISTS payments (
    transaction_id TEXT PRIMARY KEY, account INTEGER NOT NULL, offline_player INTEGER NOT NULL,
    coins INTEGER NOT NULL, received TEXT NOT NULL) WITHOUT ROWID;

-- The query of the request that credited a payment.
CREATE TABLE IF NOT EXISTS payment_sends (
    transaction_id TEXT PRIMARY KEY, send TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS feedback (
    id INTEGER PRIMARY KEY, received TEXT, user INTEGER, signed_in INTEGER, name TEXT, email TEXT, message TEXT,
    permission INTEGER, details TEXT);

CREATE TABLE IF NOT EXISTS error_reports (
    id INTEGER PRIMARY KEY, received TEXT, user INTEGER, manual INTEGER, details TEXT, log TEXT);
COMMIT;
)";

}  // namespace VEY::Brackwell::Server
