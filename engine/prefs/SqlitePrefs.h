#pragma once
// The preferences file: SQLite in write-ahead-log mode, so every write is its own committed
// transaction (a killed process loses nothing it was told was saved) and costs tens of
// microseconds; batch() makes several writes one transaction. The log is folded into the main
// file in checkpoint(), which the runtime calls at scene changes and on pause; the automatic
// checkpoint (about 20 ms) runs only once the log passes kWalCheckpointPages, which a scene
// reaches only when it writes every frame for a long time.
//
// One game at a time owns the file: open() takes an exclusive lock on it, held until the
// store closes, and a second instance is told InUse. Each instance keeps its values in
// memory, so two writers would each write back their own balance and lose the other's coins.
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
#include <optional>
#include <set>
#include <string>
#include <utility>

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
    InUse,        // another running game holds the store
  };
  // The log's size, in pages of 4 KiB, past which a commit folds it into the main file.
  static constexpr int kWalCheckpointPages = 512;
  struct OpenResult {
    OpenStatus status = OpenStatus::Unavailable;
    std::unique_ptr<SqlitePrefs> prefs;  // set when Opened
    std::string detail;                  // why not, otherwise
  };

  // Opens or creates the store at path; the parent directory must exist. Never modifies a
  // file that turns out not to be ours.
  [[nodiscard]] static OpenResult open(const std::string& path);
  // Reads every value of the store without writing anything (a read-only file, or one that
  // another instance holds); nothing when the file is not a readable store of ours.
  [[nodiscard]] static std::optional<MemoryPrefs> readValues(const std::string& path,
                                                             std::string& why);

  ~SqlitePrefs() override;

  int getInt(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  std::string getString(const std::string& key) const override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override;
  void batch(const std::function<void()>& writes) override;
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
  // The exclusive lock on the store's file, released when the descriptor closes (a killed
  // process releases it too).
  class FileLock {
   public:
    explicit FileLock(int fd = -1) : fd_(fd) {}
    FileLock(FileLock&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    FileLock& operator=(FileLock&& o) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

   private:
    int fd_;
  };

  SqlitePrefs(Passkey, std::string path, FileLock lock, DbPtr db, StmtPtr upsert,
              MemoryPrefs cache);

 private:
  void write(const std::string& key, const PrefValue& value);
  void logUnsaved(const std::string& what, int rc);

  std::string path_;
  FileLock lock_;  // declared before db_: released only after the connection has closed
  DbPtr db_;
  StmtPtr upsert_;  // declared after db_: finalized before the connection closes
  MemoryPrefs cache_;
  std::int64_t changesAtOpen_ = 0;
  // Keys whose last write did not reach the file: written again even when the value is
  // unchanged, and retried at every checkpoint.
  std::set<std::string, std::less<>> unsaved_;
  bool writeFailing_ = false;  // one error line per run of failures, not one per write
  int batchDepth_ = 0;
  bool batchFailed_ = false;  // a write of the open batch failed: it rolls back whole
  std::set<std::string, std::less<>> batchKeys_;  // written by the open batch
  std::function<void()> onCommitted_;
};

}  // namespace eng
