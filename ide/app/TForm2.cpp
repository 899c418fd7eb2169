/*
 * Lays out the Opcodes window, with the opcode editor beside a panel that stacks two labelled
 * lists. It fills in only a placeholder text; the main window writes the opcodes and both lists
 * after a complete compile.
 */
#include "ide/app/TForm2.h"

#include "ide/app/WindowLook.h"

namespace tavix::ide {

TForm2::TForm2()
    : right_(this),
      opcodes(CodeEditor::Kind::Opcodes, this),
      SynAsmSyn1(opcodes.document()),
      ListBox1(&right_),
      Label1(QStringLiteral("Variables"), &right_),
      Label2(QStringLiteral("Classes"), &right_),
      ListBox2(&right_),
      layout_(this),
      rightLayout_(&right_) {
  SetUpWindow(*this, QStringLiteral("Form2"), QStringLiteral("Opcodes"));
  // Closing the Opcodes window hides it; only the main window ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  opcodes.setObjectName(QStringLiteral("opcodes"));
  opcodes.SetText("opcodes");
  ListBox1.setObjectName(QStringLiteral("ListBox1"));
  ListBox2.setObjectName(QStringLiteral("ListBox2"));
  Label1.setObjectName(QStringLiteral("Label1"));
  Label2.setObjectName(QStringLiteral("Label2"));

  layout_.setContentsMargins(0, 0, 8, 8);
  layout_.setSpacing(7);
  // Stretch factors, not fixed widths. At the start width of 713, less the margin of 8 and the
  // spacing of 7, 698 remain, which is 353 + 345; a resized window keeps that proportion.
  layout_.addWidget(&opcodes, 353);
  layout_.addWidget(&right_, 345);
  rightLayout_.setContentsMargins(0, 8, 0, 0);
  rightLayout_.setSpacing(3);
  rightLayout_.addWidget(&Label1);
  // With the 289 below, shares out the height that the labels and gaps leave.
  rightLayout_.addWidget(&ListBox1, 169);
  rightLayout_.addSpacing(4);
  rightLayout_.addWidget(&Label2);
  rightLayout_.addWidget(&ListBox2, 289);

  resize(713, 555);
  move(323, 177);
}

}  // namespace tavix::ide
