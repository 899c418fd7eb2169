// The highlighter of the source editor: the token table of the Tavix language.
//
//   keyword     a word (letter or "_", then letters, digits, "_") that is one of the
//               language's keywords, without regard to case      green, bold
//   identifier  any other word                                     black
//   comment     "//" to the line end; "/*" .. "*/", "(*" .. "*)", "{" .. "}" also across
//               lines                                              green, italic
//   "#" line    "#" to the line end                                plain
//   string      '"' to the next '"' on the line, or the line end   blue, bold
//   number      a digit, or "$" with hexadecimal digits            black
//   symbol      any other character that is not a blank            black, bold
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace tavix::ide {

class TavixHighlighter : public QSyntaxHighlighter {
 public:
  explicit TavixHighlighter(QTextDocument* document);

  // The formats of the tokens, for the tests and the editor.
  static QTextCharFormat KeywordFormat();
  static QTextCharFormat IdentifierFormat();
  static QTextCharFormat CommentFormat();
  static QTextCharFormat StringFormat();
  static QTextCharFormat NumberFormat();
  static QTextCharFormat SymbolFormat();

 protected:
  void highlightBlock(const QString& text) override;
};

}  // namespace tavix::ide
