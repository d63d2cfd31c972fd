#include "engine/prefs/SqlitePrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr int kKindInt = 1;
constexpr int kKindString = 2;
// A second game instance may hold the write lock for a moment; wait briefly, never long.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " ivalue INTEGER, svalue TEXT) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue,"
    " svalue = excluded.svalue";

struct Finalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using LocalStmt = std::unique_ptr<sqlite3_stmt, Finalize>;

// Damage means the bytes are not a database we can read: the file gets moved aside.
// Any other failure (permissions, locks, I/O) says nothing about the file's content.
bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string errorText(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    std::string msg = sqlite3_errmsg(db);
    if (!msg.empty() && msg != text) text += " (" + msg + ")";
  }
  return text;
}

std::string columnText(sqlite3_stmt* s, int col) {
  const unsigned char* text = sqlite3_column_text(s, col);
  int bytes = sqlite3_column_bytes(s, col);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
              : std::string();
}

// Runs sql and hands each row to onRow; SQLITE_OK when every row was read.
int forEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  LocalStmt stmt(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct Failure {
  SqlitePrefs::OpenStatus status;
  std::string detail;
};

Failure failed(sqlite3* db, int rc, const std::string& what) {
  return {isDamage(rc) ? SqlitePrefs::OpenStatus::NotAStore : SqlitePrefs::OpenStatus::Unavailable,
          what + ": " + errorText(db, rc)};
}

Failure notOurs(std::string detail) {
  return {SqlitePrefs::OpenStatus::NotAStore, std::move(detail)};
}

// Decides, by reading only, whether the file is a fresh database (no schema yet) or our
// store; anything else is reported and left untouched.
[[nodiscard]] std::optional<Failure> checkSchema(sqlite3* db, bool& fresh) {
  int version = 0;
  int rc = forEachRow(db, "PRAGMA user_version",
                      [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the schema version");

  std::vector<std::string> objects;
  rc = forEachRow(db,
                  "SELECT type || ' ' || name FROM sqlite_master"
                  " WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                  [&](sqlite3_stmt* s) { objects.push_back(columnText(s, 0)); });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the schema");

  fresh = objects.empty() && version == 0;
  if (fresh) return std::nullopt;
  if (version != kSchemaVersion) {
    return notOurs("schema version " + std::to_string(version) + ", expected " +
                   std::to_string(kSchemaVersion));
  }
  if (objects != std::vector<std::string>{"table prefs"}) {
    std::string list;
    for (const auto& o : objects) list += (list.empty() ? "" : ", ") + o;
    return notOurs("unexpected schema objects: " + (list.empty() ? "none" : list));
  }

  std::vector<std::string> columns;
  rc = forEachRow(db, "PRAGMA table_info(prefs)",
                  [&](sqlite3_stmt* s) { columns.push_back(columnText(s, 1)); });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the prefs table");
  if (columns != std::vector<std::string>{"key", "kind", "ivalue", "svalue"}) {
    std::string list;
    for (const auto& c : columns) list += (list.empty() ? "" : ", ") + c;
    return notOurs("prefs table has columns " + list);
  }

  // The store is a few kilobytes; a full page check at start-up is cheap and catches
  // damage that the first reads would not reach.
  std::string verdict;
  rc = forEachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (verdict.empty()) verdict = columnText(s, 0);
  });
  if (rc != SQLITE_OK) return failed(db, rc, "checking the file");
  if (verdict != "ok") return notOurs("integrity check: " + verdict);
  return std::nullopt;
}

[[nodiscard]] std::optional<Failure> configure(sqlite3* db) {
  std::string mode;
  int rc = forEachRow(db, "PRAGMA journal_mode = WAL",
                      [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
  if (rc != SQLITE_OK) return failed(db, rc, "switching to WAL");
  if (mode != "wal") return Failure{SqlitePrefs::OpenStatus::Unavailable, "WAL refused: " + mode};
  // Past the page count the commit that crosses it folds the log in; the size limit then
  // cuts the file back, so a long scene never leaves megabytes of log behind.
  const std::string setup =
      "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = " +
      std::to_string(SqlitePrefs::kWalCheckpointPages) +
      "; PRAGMA journal_size_limit = " + std::to_string(SqlitePrefs::kWalCheckpointPages * 4096) +
      ";";
  rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failed(db, rc, "setting up the connection");
  return std::nullopt;
}

// Reads every row into the cache. Rows that are not something we wrote get an error line
// and are skipped; the next write of that key replaces them.
[[nodiscard]] std::optional<Failure> loadValues(sqlite3* db, const std::string& path,
                                                MemoryPrefs& cache) {
  int rc = forEachRow(db, "SELECT key, kind, ivalue, svalue FROM prefs", [&](sqlite3_stmt* s) {
    std::string key = columnText(s, 0);
    int kind = sqlite3_column_int(s, 1);
    if (kind == kKindInt) {
      if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) {
        Log::error("prefs: " + path + ": key \"" + key + "\" has no integer value; ignored");
        return;
      }
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (v < INT_MIN || v > INT_MAX) {
        Log::error("prefs: " + path + ": key \"" + key + "\" value " + std::to_string(v) +
                   " is outside 32 bits; clamped");
        v = v < INT_MIN ? INT_MIN : INT_MAX;
      }
      cache.put(key, static_cast<int>(v));
    } else if (kind == kKindString) {
      cache.put(key, columnText(s, 3));
    } else {
      Log::error("prefs: " + path + ": key \"" + key + "\" has unknown kind " +
                 std::to_string(kind) + "; ignored");
    }
  });
  if (rc != SQLITE_OK) return failed(db, rc, "reading the values");
  return std::nullopt;
}

// Looks at the bytes before SQLite does: SQLite, handed a leftover -wal beside a file it
// cannot use, may delete that log on close. A file that is not SQLite at all is reported
// without SQLite ever opening it.
[[nodiscard]] std::optional<Failure> checkHeader(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;  // absent (a fresh store) or unreadable: SQLite will say
  if (size == 0) {
    const auto walSize = fs::file_size(path + "-wal", ec);
    if (!ec && walSize > 0) {
      return notOurs("an empty file beside a leftover write-ahead log");
    }
    return std::nullopt;
  }
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
  std::array<char, sizeof kMagic> head{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.read(head.data(), head.size());
  if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
      !std::equal(head.begin(), head.end(), kMagic)) {
    return notOurs("not an SQLite file");
  }
  return std::nullopt;
}

}  // namespace

void SqlitePrefs::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefs::FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePrefs::OpenResult SqlitePrefs::open(const std::string& path) {
  auto fail = [](Failure f) { return OpenResult{f.status, nullptr, std::move(f.detail)}; };
  if (auto f = checkHeader(path)) return fail(*f);

  // The lock comes first: a second instance must not even open the connection, which would
  // run recovery on a log the first one is writing.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return fail({OpenStatus::Unavailable, std::string("opening: ") + std::strerror(errno)});
  FileLock lock(fd);  // declared before db: closed after it
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return fail({OpenStatus::InUse, "another running game has it open"});
  }

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbPtr db(raw);  // sqlite hands out a handle even when opening fails
  if (rc != SQLITE_OK) return fail(failed(raw, rc, "opening"));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file is known to be ours, closing must not fold a log into it or delete one.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(raw, "main") == 1) {
    return fail({OpenStatus::Unavailable, "the file is read-only"});
  }

  bool fresh = false;
  if (auto f = checkSchema(raw, fresh)) return fail(*f);
  // Ours: a clean close may now fold the log in and remove it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (auto f = configure(raw)) return fail(*f);
  if (fresh) {
    rc = sqlite3_exec(raw, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Failure f = failed(raw, rc, "creating the store");
      sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(f);
    }
  }

  MemoryPrefs cache;
  if (auto f = loadValues(raw, path, cache)) return fail(*f);

  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v3(raw, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  StmtPtr upsert(stmt);
  if (rc != SQLITE_OK) return fail(failed(raw, rc, "preparing writes"));

  OpenResult result;
  result.status = OpenStatus::Opened;
  result.prefs = std::make_unique<SqlitePrefs>(Passkey{}, path, std::move(lock), std::move(db),
                                               std::move(upsert), std::move(cache));
  return result;
}

SqlitePrefs::FileLock& SqlitePrefs::FileLock::operator=(FileLock&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(o.fd_, -1);
  }
  return *this;
}

SqlitePrefs::FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<MemoryPrefs> SqlitePrefs::readValues(const std::string& path, std::string& why) {
  if (auto f = checkHeader(path)) {
    why = f->detail;
    return std::nullopt;
  }
  // Plain read-only first: it sees what the log holds. A file whose log cannot be opened
  // (a read-only folder) is read as it stands.
  for (const std::string& uri : {"file:" + path + "?mode=ro", "file:" + path + "?immutable=1"}) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
      why = "opening to read: " + errorText(raw, rc);
      continue;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    bool fresh = false;
    if (auto f = checkSchema(raw, fresh)) {
      why = f->detail;
      continue;
    }
    MemoryPrefs values;
    if (auto f = loadValues(raw, path, values)) {
      why = f->detail;
      continue;
    }
    return values;
  }
  return std::nullopt;
}

SqlitePrefs::SqlitePrefs(Passkey, std::string path, FileLock lock, DbPtr db, StmtPtr upsert,
                         MemoryPrefs cache)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      db_(std::move(db)),
      upsert_(std::move(upsert)),
      cache_(std::move(cache)),
      changesAtOpen_(sqlite3_total_changes64(db_.get())) {}

SqlitePrefs::~SqlitePrefs() = default;

int SqlitePrefs::getInt(const std::string& key) const { return cache_.getInt(key); }
std::string SqlitePrefs::getString(const std::string& key) const { return cache_.getString(key); }
bool SqlitePrefs::hasKey(const std::string& key) const { return cache_.hasKey(key); }
std::vector<std::string> SqlitePrefs::keys() const { return cache_.keys(); }

void SqlitePrefs::setInt(const std::string& key, int value) {
  if (cache_.put(key, value) || unsaved_.contains(key)) write(key, value);
}

void SqlitePrefs::setString(const std::string& key, const std::string& value) {
  if (cache_.put(key, value) || unsaved_.contains(key)) write(key, value);
}

void SqlitePrefs::write(const std::string& key, const PrefValue& value) {
  if (batchDepth_ > 0) batchKeys_.insert(key);
  if (batchFailed_) return;  // the batch is lost as a whole; its keys are retried together
  sqlite3_stmt* s = upsert_.get();
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, kKindInt);
    sqlite3_bind_int(s, 3, *i);
    sqlite3_bind_null(s, 4);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(s, 2, kKindString);
    sqlite3_bind_null(s, 3);
    sqlite3_bind_text(s, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  // Outside a batch the statement is its own transaction, committed when step returns DONE.
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);  // the bound texts do not outlive this call
  if (rc != SQLITE_DONE) {
    if (batchDepth_ > 0) batchFailed_ = true;
    unsaved_.insert(key);
    logUnsaved("\"" + key + "\"", rc);
    return;
  }
  if (batchDepth_ > 0) return;  // saved only once the batch commits
  unsaved_.erase(key);
  writeFailing_ = false;
  if (onCommitted_) onCommitted_();
}

void SqlitePrefs::logUnsaved(const std::string& what, int rc) {
  // The value stays in the cache, so this run still sees it; checkpoint() tries again.
  if (!writeFailing_) {
    Log::error("prefs: could not save " + what + " to " + path_ + ": " + errorText(db_.get(), rc) +
               "; keeping the value and retrying at the next checkpoint");
  }
  writeFailing_ = true;
}

void SqlitePrefs::batch(const std::function<void()>& writes) {
  if (batchDepth_ > 0) return writes();
  const int begin = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  batchDepth_ = 1;
  batchFailed_ = begin != SQLITE_OK;
  if (batchFailed_) logUnsaved("a batch of writes", begin);
  auto finish = [&](bool commit) {
    batchDepth_ = 0;
    int rc = SQLITE_OK;
    if (begin == SQLITE_OK) {
      rc = commit && !batchFailed_ ? sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr)
                                   : SQLITE_ABORT;
      if (rc != SQLITE_OK) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    const bool saved = commit && !batchFailed_ && rc == SQLITE_OK;
    if (!saved && rc != SQLITE_ABORT) logUnsaved("a batch of writes", rc);
    for (const auto& key : batchKeys_) {
      if (saved) {
        unsaved_.erase(key);
      } else {
        unsaved_.insert(key);
      }
    }
    if (saved) writeFailing_ = false;
    batchKeys_.clear();
    if (saved && onCommitted_) onCommitted_();
    batchFailed_ = false;
  };
  try {
    writes();
  } catch (...) {
    finish(false);
    throw;
  }
  finish(true);
}

void SqlitePrefs::checkpoint() {
  const auto retry = unsaved_;  // write() edits the set
  // Keys left over from one batch go back together.
  if (!retry.empty()) {
    batch([&] {
      for (const auto& key : retry) {
        if (const PrefValue* v = cache_.find(key)) write(key, *v);
      }
    });
  }
  int rc =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Busy means another connection is reading; the log stays valid and the next call retries.
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
    Log::error("prefs: checkpoint of " + path_ + " failed: " + errorText(db_.get(), rc));
  }
  if (onCommitted_) onCommitted_();
}

std::int64_t SqlitePrefs::totalChanges() const {
  return sqlite3_total_changes64(db_.get()) - changesAtOpen_;
}

}  // namespace eng
