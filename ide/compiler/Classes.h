// Classes are text templates: a class header captures the class's text out of the program,
// and an object or inherit statement pastes a copy of it in its own place, "_self" read as
// the object's name. They write no opcode line themselves: the pasted text is compiled by
// the line loop like any other source.
#pragma once

#include <string>
#include <string_view>

#include "ide/compiler/CompilerState.h"

namespace tavix::compiler {

// Rule 7: captures the body behind the header line up to its "endclass".
void CaptureClass(CompilerState& s);
// Rule 8: an endclass line that the loop reaches passes over a class slot.
void EndClass(CompilerState& s);
// Rule 11: pastes an instance of the class and names the object and its members; ends the line.
void ObjectStatement(CompilerState& s);
// Rule 12: pastes an instance of the class under the name given; ends the line.
void InheritStatement(CompilerState& s);

// The body with every "_self" replaced by objectName; passes over the object's id and
// names the members that its "@MKVR " lines declare.
std::string Instantiate(CompilerState& s, std::string_view body, const std::string& objectName);

}  // namespace tavix::compiler
