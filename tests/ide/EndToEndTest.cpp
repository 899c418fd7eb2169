// The whole road: source built by the IDE, "tovm.txt" run on the machine, and a stand-alone
// program made by make.cmd, run by itself. The IDE's program folder holds copies of the
// machine and the script, as build/bin does.
#include <QtTest>

#include "tests/ide/IdeFixture.h"
#include "tests/support/ProcessRunner.h"

using namespace tavix::ide;
using namespace tavix::ide::test;

namespace {

const std::string BinFolder = BIN_DIR;
const std::string ExamplesFolder = EXAMPLES_DIR;

// Copies a file with its mode bits.
void Copy(const std::string& from, const std::string& to) {
  QVERIFY(QFile::copy(QString::fromStdString(from), QString::fromStdString(to)));
}

// Puts the machine, the script and the libraries into the program's folder, from which
// every build reads its imports.
void Install(const Ide& ide) {
  Copy(BinFolder + "/tavixvm", ide.program.File("tavixvm"));
  Copy(BinFolder + "/make.cmd", ide.program.File("make.cmd"));
  for (const char* name : {"vars.lib", "main.lib"}) Copy(ExamplesFolder + "/" + name, ide.program.File(name));
}

// Runs what the IDE started, as the shell would, in the program's folder.
tavix::test::ProcessResult RunStarted(const Ide& ide, const StartedProgram& started, const std::string& input) {
  std::vector<std::string> args = {started.file};
  args.insert(args.end(), started.arguments.begin(), started.arguments.end());
  return tavix::test::RunProcess(ide.program.File(started.file), args, ide.program.Path(), input);
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void TheExampleRunsOnTheMachineAndAsAStandAloneProgram();
  void TheInitialTextRuns();
};

void EndToEndTest::TheExampleRunsOnTheMachineAndAsAStandAloneProgram() {
  Ide ide(ExamplesFolder + "/countdown.tav");
  Install(ide);
  const std::string output = "count: 3\ncount: 2\ncount: 1\nPress Enter to go on.\n";

  ide.form1.Run2->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(ide.services.starts.size(), size_t{1});
  tavix::test::ProcessResult run = RunStarted(ide, ide.services.starts[0], "\n");
  QCOMPARE(QString::fromStdString(run.err), QString());
  QCOMPARE(QString::fromStdString(run.out), QString::fromStdString(output));
  QCOMPARE(run.exitCode, 0);

  ide.form1.DebugOff1->trigger();
  ide.form1.Run2->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(ide.services.starts.size(), size_t{2});
  QVERIFY((ide.services.starts[1] == StartedProgram{"tavixvm", {"tovm.txt", "-d"}}));
  tavix::test::ProcessResult traced = RunStarted(ide, ide.services.starts[1], "\n");
  QCOMPARE(traced.exitCode, 0);
  QVERIFY(traced.out.size() > output.size());
  QVERIFY(traced.out.find("GOTO ::c.show") != std::string::npos);

  ide.form1.Makeexecutable1->trigger();
  QCOMPARE(ide.services.starts.size(), size_t{3});
  tavix::test::ProcessResult made = RunStarted(ide, ide.services.starts[2], "");
  QCOMPARE(made.exitCode, 0);
  tavix::test::ProcessResult alone = tavix::test::RunProcess(ide.program.File("tovm"), {"tovm"}, ide.program.Path(), "\n");
  QCOMPARE(QString::fromStdString(alone.err), QString());
  QCOMPARE(QString::fromStdString(alone.out), QString::fromStdString(output));
  QCOMPARE(alone.exitCode, 0);
}

void EndToEndTest::TheInitialTextRuns() {
  Ide ide;
  Install(ide);
  ide.form1.Run2->trigger();
  QVERIFY(ide.services.boxes.empty());
  QCOMPARE(ide.services.starts.size(), size_t{1});
  // The class process hands "winver.exe" to the shell, which has no such program here.
  tavix::test::ProcessResult run = RunStarted(ide, ide.services.starts[0], "\n");
  QCOMPARE(QString::fromStdString(run.out), QStringLiteral("Press Enter to go on.\n"));
  QVERIFY(run.err.find("winver.exe") != std::string::npos);
  QCOMPARE(run.exitCode, 0);
}

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
