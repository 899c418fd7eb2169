/*
 * Colours the source one line at a time, with the kind of comment still open at a line's end
 * passed on as the block state. A scan from left to right decides each token by its first
 * character, and by the second where needed, then jumps past its end. As tokens are consumed
 * whole, comment marks inside a string and quotes inside a comment have no effect.
 */
#include "ide/app/TavixHighlighter.h"

#include <QFont>
#include <array>

namespace tavix::ide {
namespace {

// The block states: which comment that runs across lines is open at the line end.
enum CommentState { NoComment = 0, SlashStar = 1, ParenStar = 2, Brace = 3 };

const std::array<QLatin1StringView, 14> Keywords = {
    QLatin1StringView("_SELF"),   QLatin1StringView("ARRAY"),  QLatin1StringView("CLASS"),
    QLatin1StringView("CLEARSTACK"), QLatin1StringView("END"),  QLatin1StringView("ENDIF"),
    QLatin1StringView("ENDLOOP"), QLatin1StringView("EXTERNAL"), QLatin1StringView("IF"),
    QLatin1StringView("INT"),     QLatin1StringView("OBJECT"), QLatin1StringView("PROC"),
    QLatin1StringView("RETURN"),  QLatin1StringView("UNTIL"),
};

// Compares the whole word, so "EndIf" is a keyword and "endifs" is not.
bool IsKeyword(const QString& word) {
  for (QLatin1StringView keyword : Keywords) {
    if (word.compare(keyword, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool IsAsciiLetter(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(QChar c) { return c >= '0' && c <= '9'; }
bool IsWordStart(QChar c) { return IsAsciiLetter(c) || c == '_'; }
bool IsWordChar(QChar c) { return IsWordStart(c) || IsAsciiDigit(c); }
bool IsHexDigit(QChar c) { return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Takes in the tab and the other control characters below the space.
bool IsBlank(QChar c) { return c.unicode() <= 0x20; }

// Gives an empty text for NoComment. Searching for that would match at once, so callers ask only
// while a comment is open.
QString CommentEnd(int state) {
  switch (state) {
    case SlashStar: return QStringLiteral("*/");
    case ParenStar: return QStringLiteral("*)");
    case Brace: return QStringLiteral("}");
  }
  return QString();
}

QTextCharFormat Look(const QColor& color, bool bold, bool italic) {
  QTextCharFormat format;
  format.setForeground(color);
  if (bold) format.setFontWeight(QFont::Bold);
  if (italic) format.setFontItalic(true);
  return format;
}

}  // namespace

TavixHighlighter::TavixHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

QTextCharFormat TavixHighlighter::KeywordFormat() { return Look(QColor(0x00, 0x80, 0x00), true, false); }
QTextCharFormat TavixHighlighter::IdentifierFormat() { return Look(Qt::black, false, false); }
QTextCharFormat TavixHighlighter::CommentFormat() { return Look(QColor(0x00, 0x80, 0x00), false, true); }
QTextCharFormat TavixHighlighter::StringFormat() { return Look(QColor(0x00, 0x00, 0xFF), true, false); }
QTextCharFormat TavixHighlighter::NumberFormat() { return Look(Qt::black, false, false); }
QTextCharFormat TavixHighlighter::SymbolFormat() { return Look(Qt::black, true, false); }

// Works on one line without its line break. The index i always stands at the first character not
// yet handled, and each branch must move it on, or the loop would not end.
void TavixHighlighter::highlightBlock(const QString& text) {
  const qsizetype length = text.size();
  // Qt gives -1 when there is no previous line or it has no state yet, which counts as no open
  // comment.
  int state = previousBlockState() < 0 ? NoComment : previousBlockState();
  qsizetype i = 0;
  // Closes the comment that is open at i, or runs it to the line end.
  auto continueComment = [&](qsizetype from) {
    const QString end = CommentEnd(state);
    const qsizetype found = text.indexOf(end, from);
    const qsizetype stop = found < 0 ? length : found + end.size();
    setFormat(static_cast<int>(i), static_cast<int>(stop - i), CommentFormat());
    if (found >= 0) state = NoComment;
    i = stop;
  };
  // A comment carried over from the line above has no opening mark here, so the search starts at
  // 0.
  if (state != NoComment) continueComment(0);
  while (i < length) {
    const QChar c = text[i];
    // At the last character this is a null QChar, which matches none of the marks and digits
    // tested below.
    const QChar next = i + 1 < length ? text[i + 1] : QChar();
    if (IsBlank(c)) {
      ++i;
    } else if (c == '/' && next == '/') {
      setFormat(static_cast<int>(i), static_cast<int>(length - i), CommentFormat());
      i = length;
    } else if ((c == '/' || c == '(') && next == '*') {
      state = c == '/' ? SlashStar : ParenStar;
      continueComment(i + 2);
    } else if (c == '{') {
      state = Brace;
      continueComment(i + 1);
    } else if (c == '#') {
      i = length;  // a "#" line keeps the plain look
    } else if (c == '"') {
      const qsizetype close = text.indexOf('"', i + 1);
      // A backslash does not escape the quote. In $filename="winver.exe"; the quotes stand at 10
      // and 21, so stop is 22 and 12 characters are coloured.
      const qsizetype stop = close < 0 ? length : close + 1;
      setFormat(static_cast<int>(i), static_cast<int>(stop - i), StringFormat());
      i = stop;
    } else if (IsWordStart(c)) {
      qsizetype stop = i + 1;
      while (stop < length && IsWordChar(text[stop])) ++stop;
      const bool keyword = IsKeyword(text.mid(i, stop - i));
      setFormat(static_cast<int>(i), static_cast<int>(stop - i), keyword ? KeywordFormat() : IdentifierFormat());
      i = stop;
    } else if (IsAsciiDigit(c) || (c == '$' && IsHexDigit(next))) {
      // "$" takes hexadecimal digits; a digit runs on through letters, digits and points
      // ("12", "0x1F", "1.5").
      qsizetype stop = i + 1;
      // "$1Fz" gives the number "$1F" and then the word "z". A "$" without a hexadecimal digit
      // behind it does not get here and is coloured as a symbol.
      if (c == '$') {
        while (stop < length && IsHexDigit(text[stop])) ++stop;
      } else {
        while (stop < length && (IsAsciiLetter(text[stop]) || IsAsciiDigit(text[stop]) || text[stop] == '.')) ++stop;
      }
      setFormat(static_cast<int>(i), static_cast<int>(stop - i), NumberFormat());
      i = stop;
    } else {
      // Symbols are taken singly, so "<=" is two of them.
      setFormat(static_cast<int>(i), 1, SymbolFormat());
      ++i;
    }
  }
  setCurrentBlockState(state);
}

}  // namespace tavix::ide
