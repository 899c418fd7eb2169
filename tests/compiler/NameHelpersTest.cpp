// The name and argument helpers as tables, on the name table of their examples: i in slot
// 20, the array a in 21 (slots 22 and 23 unnamed), x in 24, the next free slot 25.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ide/compiler/NameHelpers.h"

namespace tavix::compiler {
namespace {

NameTable ExampleTable() {
  NameTable names;
  names.VarNames.Set(20, "i");
  names.VarNames.Set(21, "a");
  names.VarNames.Set(24, "x");
  names.VarCount = 25;
  return names;
}

struct KeywordCase {
  std::string line;
  std::string search;
  int position;
};

TEST(KeywordPos, FindsTheKeywordOutsideTheFirstLiteral) {
  const std::vector<KeywordCase> cases = {
      {"endif", "end", 1},
      {"$sender=1", "end", 3},
      {"x end y", "end", 2},          // the blank in front of the blank-surrounded occurrence
      {"interval=1", "int", 1},
      {"$diff=1", "if", 3},
      {"end x end y", "end", 1},      // beginning wins over a later blank-surrounded one
      {"xend end y", "end", 5},       // blank-surrounded wins over an earlier bare one
      {"$s=\"the end\"", "end", 0},   // inside the first literal
      {"$s=\"the end\"", "=\"", 3},   // the closing quote moves up behind "="
      {"$s=\"a\" \"the end\"", "end", 11},  // inside a second literal: found, counted in the copy
      {"a\"b end", "end", 5},         // a single quote: searched whole
      {"\"x\"end", "end", 2},         // the literal's removal shifts positions
      {"abc", "x", 0},
  };
  for (const KeywordCase& c : cases) {
    EXPECT_EQ(KeywordPos(c.line, c.search), c.position) << c.line << " / " << c.search;
  }
}

TEST(VarRef, GivesReferencesIndexedReferencesOrTheTrimmedText) {
  const NameTable names = ExampleTable();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  i  ", "$14"},
      {"a[i]", "$15?$14"},
      {"a[2]", "$15?2"},
      {"a[a[1]]", "$15?$15?1"},
      {"a[a[a[x]]]", "$15?$15?$15?$18"},
      {"a[]", "$15?$19"},
      {"a[ i ]", "$15?$14"},
      {"a[q[1]]", "$15?q[1]"},  // an undeclared inner array comes back whole behind the outer base
      {"5", "5"},
      {"q", "q"},
      {"q[1]", "q[1]"},
      {"", "$19"},  // the highest unnamed slot up to VarCount: the next free one
      {"   ", "$19"},
      {"a [i]", "a [i]"},
      {"[5]", "$19?5"},  // an empty base is the empty name
      {"$b", "$b"},
      {"I", "I"},  // case-sensitive
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(VarRef(names, text), result) << text;
}

TEST(VarRef, TakesTheHighestSlotUpToVarCount) {
  NameTable names = ExampleTable();
  names.VarNames.Set(22, "i");
  EXPECT_EQ(VarRef(names, "i"), "$16");
  names.VarNames.Set(30, "i");  // beyond VarCount: not searched
  EXPECT_EQ(VarRef(names, "i"), "$16");
  names.VarNames.Set(25, "late");  // the free slot named: the empty name falls back to slot 23
  EXPECT_EQ(VarRef(names, ""), "$17");
}

TEST(VarRef, ElementNamesNestAsDeepAsTheTextGoes) {
  NameTable names = ExampleTable();
  std::string text = "x";
  std::string expected = "$18";
  for (int level = 0; level < 5000; ++level) {
    text = "a[" + text + "]";
    expected = "$15?" + expected;
  }
  EXPECT_EQ(VarRef(names, text), expected);
}

TEST(TranslateExpr, ReplacesTheOperandsBetweenOperatorCharacters) {
  const NameTable names = ExampleTable();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x + 1", "$18+1"},
      {"i*x+a[2]", "$14*$18+$15?2"},
      {"-x", "$19-$18"},
      {"x*-1", "$18*$19-1"},
      {"(x+1", "(x+1"},
      {"x  y", "xy"},
      {"x", "$18"},
      {"", ""},
      {"   ", ""},
      {"x%i^2/a[i]<1>q", "$18%$14^2/$15?$14<1>q"},
      {"x+", "$18+$19"},  // a trailing operator gets the empty operand behind it
      {"x\t+ 1", "$18+1"},
  };
  for (const auto& [expression, result] : cases) EXPECT_EQ(TranslateExpr(names, expression), result) << expression;
}

TEST(ArgPushes, WritesOnePushLineAnArgument) {
  const NameTable names = ExampleTable();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"foo", "PUSH 1\r\n"},
      {"foo()", "PUSH $19\r\n"},
      {"foo(x, 2)", "PUSH $18\r\nPUSH 2\r\n"},
      {"foo(x,)", "PUSH $18\r\n"},
      {"foo(,x)", "PUSH $19\r\nPUSH $18\r\n"},
      {"foo(x,,2)", "PUSH $18\r\nPUSH $19\r\nPUSH 2\r\n"},
      {"foo(x", "PUSH $18\r\n"},
      {"foo(a[i])", "PUSH $15?$14\r\n"},
      {"name(3)", "PUSH 3\r\n"},
      {"foo(g(x))", "PUSH g(x\r\n"},
      {"$c=f(x) + 1", "PUSH $18\r\n"},
      {"f(\"a,b\")", "PUSH \"a\r\nPUSH b\"\r\n"},  // a comma in a literal separates too
      // 1000 characters go at the first ")": what lies beyond them stays in the last argument.
      {"f(x)" + std::string(999, 'y') + "q,r", "PUSH xq\r\nPUSH r\r\n"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(ArgPushes(names, text), result) << text;
}

}  // namespace
}  // namespace tavix::compiler
