// What a user sees and keeps after the commands, offscreen: where the keyboard focus is,
// what Ctrl+Z undoes after a build, and which line of the compile log is in sight.
#include <QApplication>
#include <QtTest>

#include "tests/ide/IdeFixture.h"

using namespace tavix::ide;
using namespace tavix::ide::test;

namespace {

// Shows the main window and waits until it takes the keyboard.
bool ShowActive(TForm1& form) {
  form.show();
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}

}  // namespace

class IdeAfterCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void TheEditorHasTheFocusAtStartAndAfterTheCommands();
  void UndoAfterABuild_data();
  void UndoAfterABuild();
  void TheLogShowsItsNewestEntry();
};

void IdeAfterCommandTest::TheEditorHasTheFocusAtStartAndAfterTheCommands() {
  Ide ide;
  TForm1& form = ide.form1;
  QVERIFY(ShowActive(form));
  QCOMPARE(QApplication::focusWidget(), &form.code);
  QCOMPARE(form.code.focusPolicy(), Qt::ClickFocus);  // still out of the Tab key's order

  ide.program.Write("p.tav", "int $a");
  ide.services.openAnswers = {ide.program.File("p.tav"), std::nullopt};
  // Each command, whichever way it ends: a file opened, a cancel, a compile stop, an
  // unchecked error, a complete build.
  const std::pair<const char*, QAction*> commands[] = {
      {"New", form.New1},          {"Open", form.Open1},   {"Open, cancelled", form.Open1},
      {"Build", form.Build1},      {"Run", form.Run2},     {"Make executable", form.Makeexecutable1},
  };
  for (const auto& [name, action] : commands) {
    form.compilelog.setFocus();
    QCOMPARE(QApplication::focusWidget(), &form.compilelog);
    action->trigger();
    QVERIFY2(QApplication::focusWidget() == &form.code, name);
  }
  form.code.SetLines({"raise stop"});
  form.compilelog.setFocus();
  form.Build1->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{1});
  QCOMPARE(QApplication::focusWidget(), &form.code);
  form.code.SetLines({"proc f(x)"});
  form.compilelog.setFocus();
  form.Run2->trigger();
  QCOMPARE(ide.services.boxes.size(), size_t{2});
  QVERIFY(ide.services.boxes[1].error);
  QCOMPARE(QApplication::focusWidget(), &form.code);
}

void IdeAfterCommandTest::UndoAfterABuild_data() {
  QTest::addColumn<QString>("firstLine");
  QTest::newRow("without imports") << "int $a";
  QTest::newRow("an import") << "#import a.lib";
  QTest::newRow("an import of an empty file") << "#import e.lib";
}

void IdeAfterCommandTest::UndoAfterABuild() {
  QFETCH(QString, firstLine);
  Ide ide;
  ide.program.Write("a.lib", "int $x\r\nint $y");
  ide.program.Write("e.lib", "");
  TForm1& form = ide.form1;
  CodeEditor& code = form.code;
  code.SetLines({firstLine.toStdString()});
  QTextCursor cursor = code.textCursor();
  cursor.movePosition(QTextCursor::End);
  code.setTextCursor(cursor);
  QTest::keyClick(&code, Qt::Key_Return);
  QTest::keyClicks(&code, "int $b");
  const QStringList typed = {firstLine, "int $b"};
  QCOMPARE(EditorLines(code), typed);

  form.Build1->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(Items(form.compilelog), QStringList{"Builded!"});
  QCOMPARE(EditorLines(code), typed);
  QCOMPARE(code.textCursor().position(), code.document()->characterCount() - 1);  // the caret stayed at the end
  QVERIFY(!code.document()->isRedoAvailable());  // the merged text is nowhere in the history

  // Ctrl+Z takes back what was typed, then the line break, as before the build.
  QStringList seen;
  while (code.document()->isUndoAvailable()) {
    QTest::keyClick(&code, Qt::Key_Z, Qt::ControlModifier);
    seen = EditorLines(code);
    QVERIFY2(!seen.join('\n').contains("int $x"), qPrintable(seen.join('|')));
  }
  QCOMPARE(seen, QStringList{firstLine});
}

void IdeAfterCommandTest::TheLogShowsItsNewestEntry() {
  Ide ide;
  TForm1& form = ide.form1;
  form.code.SetLines({"int $a"});
  QVERIFY(ShowActive(form));
  for (int build = 1; build <= 6; ++build) {
    form.Build1->trigger();
    QCOMPARE(form.compilelog.count(), build);
    QCOMPARE(form.compilelog.currentRow(), build - 1);
    const QRect row = form.compilelog.visualItemRect(form.compilelog.item(build - 1));
    QVERIFY2(form.compilelog.viewport()->rect().contains(row), qPrintable(QString::number(build)));
  }
  // A compile stop adds nothing and leaves the newest entry in sight.
  form.code.SetLines({"raise stop"});
  form.Build1->trigger();
  QCOMPARE(form.compilelog.currentRow(), 5);
}

QTEST_MAIN(IdeAfterCommandTest)
#include "IdeAfterCommandTest.moc"
