// Build, Run and Make executable through the windows with the compiler: what the Opcodes
// window, its lists, the compile log and "tovm.txt" show after each way a compile ends.
#include <QtTest>

#include "tests/ide/IdeFixture.h"

using namespace tavix::ide;
using namespace tavix::ide::test;

// QtTest runs the private slots in the order in which they are declared. Each builds an Ide of its
// own, so no text, log entry or opcode file passes from one to the next. A failed QVERIFY or
// QCOMPARE leaves only its own slot.
class IdeBuildTest : public QObject {
  Q_OBJECT

 private slots:
  void ImportsCompileInTheOrderOfTheirLines();
  void ACompileStopShowsItsMessageAndRunGoesOn();
  void AnUncheckedCompileErrorEndsTheCommand();
  void TheInitialTextBuildsWithTheExampleLibraries();
  void TheOpcodesWindowShowsTheBytesOfASingleByteText();
  void AParagraphSeparatorStaysInItsLine();
};

void IdeBuildTest::ImportsCompileInTheOrderOfTheirLines() {
  Ide ide;
  ide.program.Write("a.lib", "int $a");
  ide.program.Write("b.lib", "int $b\r\n");
  TForm1& form = ide.form1;
  // a.lib ends without a line break and b.lib with one; neither may run into the line that follows
  // it in the merged text.
  form.code.SetLines({"#import a.lib", "#import b.lib", "int $c"});
  form.Build1->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(EditorLines(ide.form2.opcodes), (QStringList{"", "NEW", "NEW", "NEW"}));
  QCOMPARE(ide.program.Read("tovm.txt"), std::string("\r\nNEW\r\nNEW\r\nNEW\r\n"));
  // The numbers follow the order of declaration: the import lines come first, so $a, $b and $c get
  // $14 to $16 and the reserved entry the next number, $17.
  QCOMPARE(Items(ide.form2.ListBox1),
           (QStringList{"$14 [$a]", "$15 [$b]", "$16 [$c]", "$17 [ARRAY_OR_RESERVED]"}));
  // Without a class the list still has one entry, an empty one.
  QCOMPARE(Items(ide.form2.ListBox2), QStringList{""});
  QCOMPARE(Items(form.compilelog), QStringList{"Builded!"});
  QCOMPARE(EditorLines(form.code), (QStringList{"#import a.lib", "#import b.lib", "int $c"}));
}

void IdeBuildTest::ACompileStopShowsItsMessageAndRunGoesOn() {
  Ide ide;
  TForm1& form = ide.form1;
  form.code.SetLines({"int $a"});
  // This build leaves an opcode file, lists and a log entry behind, against which the stopped
  // build below is compared.
  form.Build1->trigger();
  QCOMPARE(ide.program.Read("tovm.txt"), std::string("\r\nNEW\r\n"));

  ide.program.Write("x.lib", "int $x");
  form.code.SetLines({"#import x.lib", "raise stop here"});
  form.Run2->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  const ShownBox& box = ide.services.boxes[0];
  QVERIFY(!box.error);
  // The number counts the lines of the merged text from 0: "int $x", an empty line and the import
  // line are 0 to 2, so the raise line is 3, although it is the second line in the editor.
  QCOMPARE(box.text, QStringLiteral("3: Exception: stop here"));
  // The box is shown while the editor holds the merged text; then the editor has its own back.
  QCOMPARE(box.editorText, std::string("int $x\r\n\r\n#import x.lib\r\nraise stop here"));
  QCOMPARE(EditorLines(form.code), (QStringList{"#import x.lib", "raise stop here"}));
  // Nothing of the earlier build changed, and Run started the machine all the same.
  QCOMPARE(ide.program.Read("tovm.txt"), std::string("\r\nNEW\r\n"));
  QCOMPARE(EditorLines(ide.form2.opcodes), (QStringList{"", "NEW"}));
  QCOMPARE(Items(ide.form2.ListBox1), (QStringList{"$14 [$a]", "$15 [ARRAY_OR_RESERVED]"}));
  QCOMPARE(Items(form.compilelog), QStringList{"Builded!"});
  // The text still stops the compile, yet make.cmd is started on the older file, just as the
  // machine was.
  form.Makeexecutable1->trigger();
  QVERIFY((ide.services.starts == std::vector<StartedProgram>{{"tavixvm", {"tovm.txt"}}, {"make.cmd", {"tovm.txt"}}}));
}

void IdeBuildTest::AnUncheckedCompileErrorEndsTheCommand() {
  Ide ide;
  TForm1& form = ide.form1;
  form.code.SetLines({"proc f(x)", "return 0"});
  form.Run2->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  // The error flag tells this end from a compile stop, after which Run still starts the machine;
  // here nothing is started, logged or written.
  QVERIFY(ide.services.boxes[0].error);
  QCOMPARE(ide.services.boxes[0].text, QStringLiteral("'x' is not a valid integer value."));
  QVERIFY(ide.services.starts.empty());
  QCOMPARE(form.compilelog.count(), 0);
  QVERIFY(!ide.program.Has("tovm.txt"));
  QCOMPARE(EditorLines(form.code), (QStringList{"proc f(x)", "return 0"}));
}

void IdeBuildTest::TheInitialTextBuildsWithTheExampleLibraries() {
  Ide ide;
  for (const char* name : {"vars.lib", "main.lib"}) {
    ide.program.Write(name, tavix::ReadWholeFile(std::string(EXAMPLES_DIR) + "/" + name));
  }
  ide.form1.Build1->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(Items(ide.form1.compilelog), QStringList{"Builded!"});
  QVERIFY(Items(ide.form2.ListBox2).contains("process"));
  const QStringList opcodes = EditorLines(ide.form2.opcodes);
  QVERIFY(opcodes.contains("::main"));
  QVERIFY(opcodes.contains("::p.create"));
  QVERIFY(ide.program.Has("tovm.txt"));
  QCOMPARE(ide.form1.code.Lines(), InitialText);
}

void IdeBuildTest::TheOpcodesWindowShowsTheBytesOfASingleByteText() {
  Ide ide;
  ide.start.Write("latin1.tav", "int $s\n$s=\"caf\xe9\"\n");  // not UTF-8: shown byte for byte
  ide.services.openAnswers = {ide.start.File("latin1.tav")};
  ide.form1.Open1->trigger();
  ide.form1.Build1->trigger();
  QVERIFY(ide.services.boxes.empty());
  const std::string file = ide.program.Read("tovm.txt");
  QVERIFY(file.find("caf\xe9") != std::string::npos);
  // The editor's text has no break after its last line. LineList ends every line with CR LF, which
  // gives the form of the file.
  QCOMPARE(QByteArray::fromStdString(tavix::LineList(ide.form2.opcodes.Text()).Text()),
           QByteArray::fromStdString(file));
}

void IdeBuildTest::AParagraphSeparatorStaysInItsLine() {
  Ide ide;
  // Valid UTF-8 with U+2029 inside a string: one source line, compiled as it stands.
  const std::string text = "int $s\n$s=\"a\xe2\x80\xa9" "b\"";
  ide.start.Write("p.tav", text);
  ide.services.openAnswers = {ide.start.File("p.tav")};
  ide.form1.Open1->trigger();
  // A text document splits its blocks at U+2029, which would make three lines of these two.
  QCOMPARE(ide.form1.code.Lines().size(), size_t{2});
  ide.form1.Build1->trigger();
  QVERIFY(ide.services.boxes.empty());
  // The literal is in two pieces because b is a hexadecimal digit and would otherwise be read as
  // part of the escape before it.
  QVERIFY(ide.program.Read("tovm.txt").find("\"a\xe2\x80\xa9" "b\"") != std::string::npos);
  QCOMPARE(ide.form1.code.Lines().size(), size_t{2});
  ide.services.saveAnswers = {ide.start.File("saved.tav")};
  ide.form1.SaveAs1->trigger();
  QCOMPARE(QByteArray::fromStdString(ide.start.Read("saved.tav")), QByteArray::fromStdString(text));
}

// The .moc file has to be included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(IdeBuildTest)
#include "IdeBuildTest.moc"
