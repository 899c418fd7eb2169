// The highlighter of the Opcodes window: x86 assembly. The x86 instruction names are its
// keywords, so opcode words such as PUSH, MOV, CMP, CALL and RET show as keywords.
//
//   keyword  a word that is an x86 instruction name, without regard to case   bold
//   number   a digit followed by letters and digits                          navy
//   string   a double or single quote to the same quote or the line end      green, bold
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace tavix::ide {

class AsmHighlighter : public QSyntaxHighlighter {
 public:
  explicit AsmHighlighter(QTextDocument* document);

  static QTextCharFormat KeywordFormat();
  static QTextCharFormat NumberFormat();
  static QTextCharFormat StringFormat();

 protected:
  void highlightBlock(const QString& text) override;
};

}  // namespace tavix::ide
