#pragma once
// Data files read once per process: a later level load that finds a file's bytes unchanged
// takes what was read from them before instead of parsing the JSON again, which was most of
// a level's build. Only clean reads are kept, so a file with errors reports them on every
// load as before, and a file that changed (a mod, a test) is read again.

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/data/DataReader.h"

namespace scenes::gp {

template <class T>
class ParsedFiles {
 public:
  // `read` makes the value from a reader that has loaded the file.
  template <class Read>
  T load(const std::string& fullPath, const std::string& file, Read&& read) {
    std::string bytes;
    const bool have = contents(fullPath, bytes);
    if (have) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (auto it = kept_.find(fullPath); it != kept_.end() && it->second.bytes == bytes)
        return it->second.value;
    }
    eng::DataReader r(file);
    const bool loaded = r.load(fullPath);  // `read` gives the fallback when it did not
    T value = read(r);
    if (have && loaded && r.errorCount() == 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      kept_[fullPath] = {std::move(bytes), value};
    }
    return value;
  }

 private:
  // Anything odd (missing, not a regular file, too large) is left to the reader to report.
  [[nodiscard]] static bool contents(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > eng::DataReader::kMaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // In one read, not a character at a time. A file that grew or shrank meanwhile is left to
    // the reader, as are the odd ones above.
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) return false;
    return in.peek() == std::ifstream::traits_type::eof() && !in.bad();
  }

  struct Kept {
    std::string bytes;
    T value;
  };
  std::mutex mutex_;
  std::map<std::string, Kept> kept_;
};

}  // namespace scenes::gp
