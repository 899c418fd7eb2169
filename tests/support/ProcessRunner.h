// Runs a program in a folder with a given standard input and collects what it writes.
#pragma once

#include <string>
#include <vector>

namespace tavix::test {

struct ProcessResult {
  std::string out;
  std::string err;
  int exitCode = -1;  // -1 when the process did not exit normally
  int signal = 0;
  std::string unreadInput;  // what the process left of its standard input
};

// Starts program with args (args[0] is the program's name as it sees it) in folder. With an
// outputPath (such as /dev/full), the standard output goes to that file instead of out.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder, const std::string& input, const std::string& outputPath = "");

// A fresh empty folder under the system's temporary folder; removed by the destructor.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace tavix::test
