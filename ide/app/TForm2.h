// The Opcodes window: the opcode text of the last complete compile on the left, the
// variable and class lists on the right. Hidden at start; closing it only hides it.
#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "ide/app/AsmHighlighter.h"
#include "ide/app/CodeEditor.h"

namespace tavix::ide {

class TForm2 : public QWidget {
 private:
  QWidget right_;  // holds the labelled lists; outlives them

 public:
  TForm2();

  CodeEditor opcodes;
  AsmHighlighter SynAsmSyn1;
  QListWidget ListBox1;
  QLabel Label1;
  QLabel Label2;
  QListWidget ListBox2;

 private:
  QHBoxLayout layout_;
  QVBoxLayout rightLayout_;
};

}  // namespace tavix::ide
