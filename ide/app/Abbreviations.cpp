#include "ide/app/Abbreviations.h"

namespace tavix::ide {

const char* const AbbreviationItems[6] = {
    "obj\tobject", "pro\tproc", "cla\tclass", "ret\treturn 0", "endcl\tendclass;", "endl\tendloop",
};

namespace {

// Whether every letter of text is of the case that test picks out.
template <typename Test>
bool AllLetters(const QString& text, Test test) {
  for (QChar c : text) {
    if (c.isLetter() && !test(c)) return false;
  }
  return true;
}

// The expansion in the case pattern of the typed run.
QString InCaseOf(const QString& typed, const QString& expansion) {
  auto isUpper = [](QChar c) { return c.isUpper(); };
  auto isLower = [](QChar c) { return c.isLower(); };
  if (AllLetters(typed, isUpper)) return expansion.toUpper();
  if (AllLetters(typed, isLower)) return expansion.toLower();
  if (typed.front().isUpper() && AllLetters(typed.mid(1), isLower)) {
    return expansion.left(1).toUpper() + expansion.mid(1).toLower();
  }
  return expansion;
}

}  // namespace

std::optional<QString> ExpandAbbreviation(const QString& run) {
  if (run.isEmpty()) return std::nullopt;
  for (const char* item : AbbreviationItems) {
    const QString text = QString::fromLatin1(item);
    const qsizetype tab = text.indexOf('\t');
    if (run.compare(text.left(tab), Qt::CaseInsensitive) == 0) return InCaseOf(run, text.mid(tab + 1));
  }
  return std::nullopt;
}

}  // namespace tavix::ide
