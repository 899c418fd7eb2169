/*
 * Colours x86 assembly one text block at a time. Qt calls highlightBlock for a block that needs
 * formatting, and a single scan from left to right cuts it into quoted texts, words and single
 * other characters. The first character of a piece decides its kind, and a word is then looked up
 * in a set of names shared by all highlighters. Nothing is carried from block to block, so an open
 * quote colours only to the end of its own line.
 */
#include "ide/app/AsmHighlighter.h"

#include <QFont>
#include <QSet>

namespace tavix::ide {
namespace {

// The instruction names of the i386 and its floating-point unit.
const char* const Mnemonics =
    "aaa aad aam aas adc add and arpl bound bsf bsr bswap bt btc btr bts call cbw cdq clc cld cli clts "
    "cmc cmp cmps cmpsb cmpsd cmpsw cmpxchg cwd cwde daa das dec div enter esc hlt idiv imul in inc ins "
    "insb insd insw int into invd invlpg iret iretd ja jae jb jbe jc jcxz je jecxz jg jge jl jle jmp jna "
    "jnae jnb jnbe jnc jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe jpo js jz lahf lar lds lea leave "
    "les lfs lgdt lgs lidt lldt lmsw lock lods lodsb lodsd lodsw loop loope loopne loopnz loopz lsl lss "
    "ltr mov movs movsb movsd movsw movsx movzx mul neg nop not or out outs outsb outsd outsw pop popa "
    "popad popf popfd push pusha pushad pushf pushfd rcl rcr rep repe repne repnz repz ret retf retn rol "
    "ror sahf sal sar sbb scas scasb scasd scasw seta setae setb setbe setc sete setg setge setl setle "
    "setna setnae setnb setnbe setnc setne setng setnge setnl setnle setno setnp setns setnz seto setp "
    "setpe setpo sets setz sgdt shl shld shr shrd sidt sldt smsw stc std sti stos stosb stosd stosw str "
    "sub test verr verw wait wbinvd xadd xchg xlat xlatb xor "
    "f2xm1 fabs fadd faddp fbld fbstp fchs fclex fcom fcomp fcompp fcos fdecstp fdiv fdivp fdivr fdivrp "
    "ffree fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit fist fistp fisub fisubr fld fld1 "
    "fldcw fldenv fldl2e fldl2t fldlg2 fldln2 fldpi fldz fmul fmulp fnclex fninit fnop fnsave fnstcw "
    "fnstenv fnstsw fpatan fprem fprem1 fptan frndint frstor fsave fscale fsin fsincos fsqrt fst fstcw "
    "fstenv fstp fstsw fsub fsubp fsubr fsubrp ftst fucom fucomp fucompp fwait fxam fxch fxtract fyl2x "
    "fyl2xp1";

// Built on the first call and kept for later ones. Names enter the set as they are written, while
// highlightBlock looks up lower-case words, so a new name must be in lower case. It also needs a
// blank on both sides, even where two string literals join, or it merges with its neighbour.
const QSet<QString>& MnemonicSet() {
  static const QSet<QString> set = [] {
    QSet<QString> names;
    for (const QString& name : QString::fromLatin1(Mnemonics).split(' ', Qt::SkipEmptyParts)) names.insert(name);
    return names;
  }();
  return set;
}

// ASCII only, unlike QChar::isLetter: an accented letter ends a word and gets no format.
bool IsAsciiLetter(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(QChar c) { return c >= '0' && c <= '9'; }
// Digits and "_" belong to a word, so "push_all" is looked up whole and does not show "push" as a
// keyword.
bool IsWordChar(QChar c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; }

}  // namespace

// The base class makes the document the parent, so the document deletes the highlighter along with
// itself.
AsmHighlighter::AsmHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

QTextCharFormat AsmHighlighter::KeywordFormat() {
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  return format;
}

QTextCharFormat AsmHighlighter::NumberFormat() {
  QTextCharFormat format;
  format.setForeground(QColor(0x00, 0x00, 0x80));
  return format;
}

QTextCharFormat AsmHighlighter::StringFormat() {
  QTextCharFormat format;
  format.setForeground(QColor(0x00, 0x80, 0x00));
  format.setFontWeight(QFont::Bold);
  return format;
}

void AsmHighlighter::highlightBlock(const QString& text) {
  const qsizetype length = text.size();
  qsizetype i = 0;
  while (i < length) {
    const QChar c = text[i];
    // stop lies behind the current piece and is at least i + 1, so the scan moves on at every
    // character. In "mov eax, 10" the pieces 0 to 3 and 9 to 11 get a format; "eax" is a word but
    // no listed name.
    qsizetype stop = i + 1;
    if (c == '"' || c == '\'') {
      const qsizetype close = text.indexOf(c, i + 1);
      // The closing quote is part of the string. Only the same quote character ends it, so an
      // apostrophe between double quotes is plain content.
      stop = close < 0 ? length : close + 1;
      setFormat(static_cast<int>(i), static_cast<int>(stop - i), StringFormat());
    } else if (IsWordChar(c)) {
      while (stop < length && IsWordChar(text[stop])) ++stop;
      // Tested before the lookup: "0FFh" is a number as a whole, while "FFh" is looked up as a
      // word and stays plain.
      if (IsAsciiDigit(c)) {
        setFormat(static_cast<int>(i), static_cast<int>(stop - i), NumberFormat());
      } else if (MnemonicSet().contains(text.mid(i, stop - i).toLower())) {
        setFormat(static_cast<int>(i), static_cast<int>(stop - i), KeywordFormat());
      }
    }
    i = stop;
  }
}

}  // namespace tavix::ide
