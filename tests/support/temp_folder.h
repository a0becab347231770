// Fresh temporary folders for the tests that read and write the program's
// files, and small helpers to put and look at those files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plyrupt::test {

// A new empty folder under the system's temporary folder, removed with all
// it holds (read-only parts included) when the object goes.
class TempFolder {
 public:
  TempFolder();
  // The same under `parent` (another file system, say).
  explicit TempFolder(const std::string& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Works in a fresh temporary folder for its lifetime, then goes back to the
// folder it came from: the in-process runs read and write their files in the
// current folder.
class InTempFolder {
 public:
  InTempFolder();
  ~InTempFolder();
  InTempFolder(const InTempFolder&) = delete;
  InTempFolder& operator=(const InTempFolder&) = delete;

  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::string previous_;
};

void write_file(const std::string& path, const std::string& bytes);
// The whole content, or nothing when the file cannot be read.
std::optional<std::string> read_file(const std::string& path);
bool file_exists(const std::string& path);
// The names in the folder, sorted.
std::vector<std::string> folder_entries(const std::string& folder);

}  // namespace plyrupt::test
