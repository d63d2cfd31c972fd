#pragma once
// The preferences file: SQLite in write-ahead-log mode, so every write is its own committed
// transaction (a killed process loses nothing it was told was saved) and costs tens of
// microseconds. The log is folded into the main file only in checkpoint(), which the
// runtime calls at scene changes and on pause; the automatic checkpoint (about 20 ms) would
// otherwise land in the middle of a level.
//
// All values are cached at open, reads never touch the file, and a write of the value a key
// already holds is skipped: some screens write the same value every frame. A write that
// fails (disk full, another instance holding the lock) is logged, stays visible for this
// run, and is tried again at the next checkpoint.
//
// File layout, schema version 1 (PRAGMA user_version):
//   prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, svalue TEXT) WITHOUT ROWID
//   kind 1 = integer in ivalue, kind 2 = string in svalue.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefs final : public Prefs {
 public:
  enum class OpenStatus {
    Opened,
    NotAStore,    // corrupt, not SQLite, or another program's database: move it aside
    Unavailable,  // cannot be opened or written here (permissions, a directory, locked)
  };
  struct OpenResult {
    OpenStatus status = OpenStatus::Unavailable;
    std::unique_ptr<SqlitePrefs> prefs;  // set when Opened
    std::string detail;                  // why not, otherwise
  };

  // Opens or creates the store at path; the parent directory must exist. Never modifies a
  // file that turns out not to be ours.
  static OpenResult open(const std::string& path);

  ~SqlitePrefs() override;

  int getInt(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  std::string getString(const std::string& key) const override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override;
  void checkpoint() override;
  std::vector<std::string> keys() const override;

  // Runs after every write that reached the file and after every checkpoint: where the
  // file lives in memory (the browser), this is the moment to copy it to lasting storage.
  void setOnCommitted(std::function<void()> hook) { onCommitted_ = std::move(hook); }

  const std::string& path() const { return path_; }
  // Rows written through this connection since it was opened (sqlite3_total_changes).
  std::int64_t totalChanges() const;

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
  using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;
  struct Passkey {};  // only open() constructs

 public:
  SqlitePrefs(Passkey, std::string path, DbPtr db, StmtPtr upsert, MemoryPrefs cache);

 private:
  void write(const std::string& key, const PrefValue& value);

  std::string path_;
  DbPtr db_;
  StmtPtr upsert_;  // declared after db_: finalized before the connection closes
  MemoryPrefs cache_;
  std::int64_t changesAtOpen_ = 0;
  // Keys whose last write did not reach the file: written again even when the value is
  // unchanged, and retried at every checkpoint.
  std::set<std::string, std::less<>> unsaved_;
  bool writeFailing_ = false;  // one error line per run of failures, not one per write
  std::function<void()> onCommitted_;
};

}  // namespace eng
