// The editor control of both windows: a plain-text editor with a line-number gutter. Its
// lines are the system's single-byte texts; the source editor also expands abbreviations
// and indents after a line that ends with ":".
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "ide/app/EditorFile.h"
#include "ide/app/TextEncoding.h"

namespace tavix::ide {

class CodeEditor : public QPlainTextEdit {
 public:
  enum class Kind {
    Source,   // gutter width follows the digits; abbreviations; indent after ":"; a word for
              // caret moves and selection is any run of non-blank characters
    Opcodes,  // gutter of fixed width
  };

  CodeEditor(Kind kind, QWidget* parent);

  // The editor's lines, each encoded as the editor's text encoding.
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);

  // The editor text: the lines joined with CR LF, no line break after the last. Set from a
  // text, the lines follow the line list rules.
  std::string Text() const;
  void SetText(std::string_view text);

  // Where the selection, the caret and the view stand.
  struct Place {
    int anchor = 0;
    int caret = 0;
    int scroll = 0;
  };
  Place CurrentPlace() const;

  // Sets the lines as one undoable step.
  void ReplaceLines(const std::vector<std::string>& lines);

  // Undoes the last undoable step so that it cannot be redone either.
  void TakeBackLastStep();

  // Sets the text, as one undoable step, when its lines differ from the editor's; then puts
  // the selection, the caret and the scroll position back at place, as far as the text
  // reaches. An editor that holds the text already is not touched.
  void RestoreText(std::string_view text, Place place);

  // The line-break style of the last file loaded (CR LF before any load).
  LineBreak lineBreak = LineBreak::CrLf;
  // How the lines map to bytes: the encoding of the last file loaded (UTF-8 before any).
  TextEncoding encoding = TextEncoding::Utf8;

  int GutterWidth() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Gutter : public QWidget {
   public:
    explicit Gutter(CodeEditor& editor) : QWidget(&editor), editor_(editor) {}
    QSize sizeHint() const override { return QSize(editor_.GutterWidth(), 0); }

   protected:
    void paintEvent(QPaintEvent* event) override { editor_.PaintGutter(event); }

   private:
    CodeEditor& editor_;
  };

  // The lines decoded and joined with the document's line break.
  QString Joined(const std::vector<std::string>& lines) const;
  void PaintGutter(QPaintEvent* event);
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  void ExpandAbbreviationBeforeCaret();
  void InsertLineBreak();
  void InsertTabBlanks();
  void MoveByWord(bool forward, bool select);

  Kind kind_;
  Gutter gutter_;
  QFont gutterFont_;
};

}  // namespace tavix::ide
