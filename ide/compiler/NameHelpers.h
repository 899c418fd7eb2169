// The text routines that the statement rules share: keyword tests, name look-up, the
// operand of an EVAL line and the PUSH lines of a call. They read the name table and
// change nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ide/compiler/NameTable.h"

namespace tavix::compiler {

// 1 when line begins with search, else the position of the first blank-surrounded
// occurrence (of the blank in front), else of the first occurrence, else 0; the opening
// quote and text of the line's first string literal are left out of the search.
int KeywordPos(std::string_view line, std::string_view search);

// The variable reference of a declared name, an indexed reference for an element name
// such as a[i] (indexes nest), or the trimmed text itself. AppendVarRef writes it behind out.
std::string VarRef(const NameTable& names, std::string_view text);
void AppendVarRef(std::string& out, const NameTable& names, std::string_view text);

// The operand of an EVAL line: blanks removed, every operand between the operator
// characters replaced by its VarRef.
std::string TranslateExpr(const NameTable& names, std::string_view expression);
void AppendTranslatedExpr(std::string& out, const NameTable& names, std::string_view expression);

// The argument text of a call: what follows the first "(", less the 1000 characters from
// the first ")" on; nothing when the text holds no "(".
std::optional<std::string> ArgumentText(std::string_view text);

// The PUSH lines of a call's arguments, first argument first, each followed by CR LF;
// "PUSH 1" when the text holds no "(".
std::string ArgPushes(const NameTable& names, std::string_view text);
void AppendArgPushes(std::string& out, const NameTable& names, std::string_view text);

}  // namespace tavix::compiler
