// The machine's console: buffered standard output for the trace, message boxes as lines
// on the standard error output, and the one read of the standard input.
#pragma once

#include <string>
#include <string_view>

namespace tavix::vm {

class Console {
 public:
  // title: the caption of message boxes; module: the executable's file name.
  static void Setup(std::string title, std::string module);
  static const std::string& Title();
  static const std::string& Module();

  // Writes text and a line end to the standard output (buffered).
  static void WriteLine(std::string_view text);
  // Writes out what the standard output has pending; EInOutError when that fails.
  static void Flush();
  // Writes to the standard error output as it stands (the caller flushes first).
  static void WriteError(std::string_view text);

  // The machine's modal message box: "title: text" on the standard error output, after
  // the pending standard output; when the standard input is a terminal, waits for Enter as
  // the box would.
  static void MessageBox(std::string_view text);

  // Reads one line from the standard input, up to and including its line feed, and
  // discards it; returns at once at its end. Reads no further, so the rest of the input is
  // left to whoever reads next.
  static void ReadLine();
};

}  // namespace tavix::vm
