#include "ide/app/CodeEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "common/LineList.h"
#include "ide/app/Abbreviations.h"
#include "ide/app/WindowLook.h"
#include "ide/compiler/BuildPipeline.h"

namespace tavix::ide {
namespace {

constexpr int TabWidth = 8;
constexpr int ColonIndent = 4;
constexpr int FixedGutterDigits = 4;

bool IsBlank(QChar c) { return c == ' ' || c == '\t'; }

// A character of a word for caret moves and word selection: every code above the blank.
bool IsWordCharacter(QChar c) { return c.unicode() > 0x20; }

// The leading blanks of a text.
QString LeadingBlanks(const QString& text) {
  qsizetype count = 0;
  while (count < text.size() && IsBlank(text[count])) ++count;
  return text.left(count);
}

// The text without its trailing blanks.
QString TrimmedRight(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.left(end);
}

}  // namespace

CodeEditor::CodeEditor(Kind kind, QWidget* parent)
    : QPlainTextEdit(parent), kind_(kind), gutter_(*this), gutterFont_(CourierNew(8)) {
  setFont(CourierNew(10));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabStopDistance(TabWidth * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) { UpdateGutter(rect, dy); });
  UpdateGutterWidth();
}

std::vector<std::string> CodeEditor::Lines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    lines.push_back(EncodeText(block.text(), encoding));
  }
  return lines;
}

QString CodeEditor::Joined(const std::vector<std::string>& lines) const {
  QString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += DecodeText(lines[i], encoding);
  }
  return text;
}

void CodeEditor::SetLines(const std::vector<std::string>& lines) { setPlainText(Joined(lines)); }

void CodeEditor::ReplaceLines(const std::vector<std::string>& lines) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(Joined(lines));
  cursor.endEditBlock();
}

void CodeEditor::TakeBackLastStep() {
  undo();
  document()->clearUndoRedoStacks(QTextDocument::RedoStack);
}

std::string CodeEditor::Text() const { return compiler::EditorText(Lines()); }

void CodeEditor::SetText(std::string_view text) { SetLines(SplitLines(text)); }

CodeEditor::Place CodeEditor::CurrentPlace() const {
  return {textCursor().anchor(), textCursor().position(), verticalScrollBar()->value()};
}

void CodeEditor::RestoreText(std::string_view text, Place place) {
  const std::vector<std::string> lines = SplitLines(text);
  if (lines != Lines()) ReplaceLines(lines);
  const Place now = CurrentPlace();
  if (now.anchor == place.anchor && now.caret == place.caret && now.scroll == place.scroll) return;
  const int end = document()->characterCount() - 1;
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::min(place.anchor, end));
  cursor.setPosition(std::min(place.caret, end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  verticalScrollBar()->setValue(place.scroll);
}

int CodeEditor::GutterWidth() const {
  int digits = FixedGutterDigits;
  if (kind_ == Kind::Source) {
    digits = 1;
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10) ++digits;
    digits = std::max(digits, 2);
  }
  return 8 + QFontMetrics(gutterFont_).horizontalAdvance(QLatin1Char('9')) * digits;
}

void CodeEditor::UpdateGutterWidth() { setViewportMargins(GutterWidth(), 0, 0, 0); }

void CodeEditor::UpdateGutter(const QRect& rect, int dy) {
  if (dy != 0) {
    gutter_.scroll(0, dy);
  } else {
    gutter_.update(0, rect.y(), gutter_.width(), rect.height());
  }
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  gutter_.setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

// Paints the numbers of the visible lines, counted from 1.
void CodeEditor::PaintGutter(QPaintEvent* event) {
  QPainter painter(&gutter_);
  painter.fillRect(event->rect(), palette().color(QPalette::Button));
  painter.setFont(gutterFont_);
  painter.setPen(palette().color(QPalette::ButtonText));
  const int lineHeight = fontMetrics().height();  // the number stands beside the line's first row
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    if (block.isVisible() && top + height >= event->rect().top()) {
      painter.drawText(0, top, gutter_.width() - 4, lineHeight, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.blockNumber() + 1));
    }
    block = block.next();
    top += height;
  }
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool tab = event->key() == Qt::Key_Tab && !command;
  const bool wordMove = (event->modifiers() & Qt::ControlModifier) &&
                        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
  if (kind_ == Kind::Source && wordMove) {
    MoveByWord(event->key() == Qt::Key_Right, event->modifiers() & Qt::ShiftModifier);
    return;
  }
  const QString typed = event->text();
  const bool otherCharacter = !command && typed.size() == 1 && typed[0].isPrint() && !typed[0].isLetterOrNumber();
  if (kind_ == Kind::Source && (enter || tab || otherCharacter)) ExpandAbbreviationBeforeCaret();
  if (enter) {
    InsertLineBreak();  // also with Shift: every line break starts a new line
  } else if (tab) {
    InsertTabBlanks();
  } else {
    QPlainTextEdit::keyPressEvent(event);
  }
}

// Ctrl+Right: to the start of the next word, or of the next line at a line end; Ctrl+Left:
// to the start of this or the previous word, or to the end of the previous line at a line
// start. With Shift the selection follows.
void CodeEditor::MoveByWord(bool forward, bool select) {
  QTextCursor cursor = textCursor();
  const QString text = cursor.block().text();
  qsizetype column = cursor.positionInBlock();
  const QTextCursor::MoveMode mode = select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
  if (forward && column == text.size()) {
    cursor.movePosition(QTextCursor::NextBlock, mode);
  } else if (!forward && column == 0) {
    cursor.movePosition(QTextCursor::PreviousBlock, mode);
    cursor.movePosition(QTextCursor::EndOfBlock, mode);
  } else {
    if (forward) {
      while (column < text.size() && IsWordCharacter(text[column])) ++column;
      while (column < text.size() && !IsWordCharacter(text[column])) ++column;
    } else {
      while (column > 0 && !IsWordCharacter(text[column - 1])) --column;
      while (column > 0 && IsWordCharacter(text[column - 1])) --column;
    }
    cursor.setPosition(cursor.block().position() + static_cast<int>(column), mode);
  }
  setTextCursor(cursor);
}

// A double click selects the run of non-blank characters under the pointer.
void CodeEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  if (kind_ != Kind::Source || event->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  QTextCursor cursor = cursorForPosition(event->position().toPoint());
  const QString text = cursor.block().text();
  qsizetype start = cursor.positionInBlock();
  qsizetype end = start;
  while (start > 0 && IsWordCharacter(text[start - 1])) --start;
  while (end < text.size() && IsWordCharacter(text[end])) ++end;
  cursor.setPosition(cursor.block().position() + static_cast<int>(start));
  cursor.setPosition(cursor.block().position() + static_cast<int>(end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

// Replaces the run of non-blank characters right before the caret by its expansion when
// the whole run is an abbreviation.
void CodeEditor::ExpandAbbreviationBeforeCaret() {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) return;
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  qsizetype start = before.size();
  while (start > 0 && IsWordCharacter(before[start - 1])) --start;
  const std::optional<QString> expansion = ExpandAbbreviation(before.mid(start));
  if (!expansion) return;
  cursor.setPosition(cursor.block().position() + static_cast<int>(start), QTextCursor::KeepAnchor);
  cursor.insertText(*expansion);
  setTextCursor(cursor);
}

// Enter: a new line that takes over the leading blanks of the line before it, and in the
// source editor four blanks more after a line that ends with ":" (trailing blanks aside).
// One undoable step.
void CodeEditor::InsertLineBreak() {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const QString before = cursor.block().text().left(cursor.positionInBlock());
  QString indent = LeadingBlanks(before);
  const QString content = TrimmedRight(before);
  if (kind_ == Kind::Source && content.endsWith(QLatin1Char(':'))) {
    indent += QString(ColonIndent, QLatin1Char(' '));
  }
  cursor.insertBlock();
  cursor.insertText(indent);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

// Tab: blanks up to the next tab stop.
void CodeEditor::InsertTabBlanks() {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const int column = cursor.positionInBlock();
  cursor.insertText(QString(TabWidth - column % TabWidth, QLatin1Char(' ')));
  cursor.endEditBlock();
  setTextCursor(cursor);
}

}  // namespace tavix::ide
