// How the running IDE starts the machine and make.cmd: the command line that a terminal
// gets when x-terminal-emulator is on the PATH, the start without one, and the script
// hold-on-failure that keeps a failed program's window open.
#include <QtTest>

#include "ide/app/QtPlatformServices.h"
#include "tests/ide/IdeFixture.h"
#include "tests/support/ProcessRunner.h"

using namespace tavix::ide;
using namespace tavix::ide::test;

namespace {

const std::string HoldOnFailure = HOLD_ON_FAILURE_PATH;

// A script that writes its folder and then its arguments, one a line, into the file
// "started" of the folder it lies in.
void WriteRecorder(const Folder& folder, const std::string& name) {
  folder.Write(name, "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > \"${0%/*}/started\"\n");
  QFile::setPermissions(QString::fromStdString(folder.File(name)),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What the recorder in folder wrote, once it has written it; empty until then.
QStringList Recorded(const Folder& folder) {
  QFile file(QString::fromStdString(folder.File("started")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Sets the PATH for as long as it lives.
class SearchPath {
 public:
  explicit SearchPath(const QByteArray& path) { qputenv("PATH", path); }
  ~SearchPath() { qputenv("PATH", old_); }
  SearchPath(const SearchPath&) = delete;
  SearchPath& operator=(const SearchPath&) = delete;

 private:
  QByteArray old_ = qgetenv("PATH");
};

}  // namespace

class TerminalStartTest : public QObject {
  Q_OBJECT

 private slots:
  void ATerminalRunsTheProgramUnderHoldOnFailure_data();
  void ATerminalRunsTheProgramUnderHoldOnFailure();
  void WithoutATerminalTheProgramStartsDirectly();
  void HoldOnFailureWaitsOnlyAfterAFailure_data();
  void HoldOnFailureWaitsOnlyAfterAFailure();
};

void TerminalStartTest::ATerminalRunsTheProgramUnderHoldOnFailure_data() {
  QTest::addColumn<bool>("holderThere");
  QTest::newRow("the script beside the IDE") << true;
  QTest::newRow("no script: the program alone") << false;
}

void TerminalStartTest::ATerminalRunsTheProgramUnderHoldOnFailure() {
  QFETCH(bool, holderThere);
  Folder terminal;
  Folder current;
  WriteRecorder(terminal, "x-terminal-emulator");
  const SearchPath path(QByteArray::fromStdString(terminal.Path()) + ":" + qgetenv("PATH"));
  const CurrentFolder inCurrent(current);
  const std::string holder = holderThere ? HoldOnFailure : current.File("missing");
  DetachedProgramStarter starter(holder);
  starter.Start("tavixvm", {"tovm.txt", "-d"});
  QStringList expected = {QString::fromStdString(current.Path()), "-e", "./tavixvm", "tovm.txt", "-d"};
  if (holderThere) expected.insert(2, QString::fromStdString(holder));
  QTRY_COMPARE(Recorded(terminal), expected);
}

void TerminalStartTest::WithoutATerminalTheProgramStartsDirectly() {
  Folder current;
  WriteRecorder(current, "make.cmd");
  const SearchPath path(QByteArray::fromStdString(current.File("no-such-folder")));
  const CurrentFolder inCurrent(current);
  DetachedProgramStarter starter(HoldOnFailure);
  starter.Start("make.cmd", {"tovm.txt"});
  QTRY_COMPARE(Recorded(current), (QStringList{QString::fromStdString(current.Path()), "tovm.txt"}));
}

void TerminalStartTest::HoldOnFailureWaitsOnlyAfterAFailure_data() {
  QTest::addColumn<int>("exitCode");
  QTest::newRow("exit 0") << 0;
  QTest::newRow("exit 1") << 1;
  QTest::newRow("exit 3") << 3;
}

void TerminalStartTest::HoldOnFailureWaitsOnlyAfterAFailure() {
  QFETCH(int, exitCode);
  Folder folder;
  // A program under a name full of shell words, which must never be evaluated.
  const std::string name = "my prog $(touch pwned) `touch pwned2`;x";
  folder.Write(name, "#!/bin/sh\nprintf 'ran with %s\\n' \"$1\"\nexit \"$2\"\n");
  QFile::setPermissions(QString::fromStdString(folder.File(name)),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // What the script leaves of the input shows whether it waited for Enter (a line read).
  const std::string then = "code=$?; printf 'left:'; cat; exit $code";
  tavix::test::ProcessResult run =
      tavix::test::RunProcess("/bin/sh",
                              {"sh", "-c", "\"$0\" \"$@\"; " + then, HoldOnFailure, "./" + name,
                               "a b", std::to_string(exitCode)},
                              folder.Path(), "\nrest\n");
  QCOMPARE(run.exitCode, exitCode);
  if (exitCode == 0) {
    QCOMPARE(QString::fromStdString(run.out), QStringLiteral("ran with a b\nleft:\nrest\n"));
    QCOMPARE(QString::fromStdString(run.err), QString());
  } else {
    QCOMPARE(QString::fromStdString(run.out), QStringLiteral("ran with a b\nleft:rest\n"));
    QCOMPARE(QString::fromStdString(run.err),
             QString::fromStdString("./" + name + " ended with exit code " + std::to_string(exitCode) +
                                    ". Press Enter to close.\n"));
  }
  QVERIFY(!folder.Has("pwned"));
  QVERIFY(!folder.Has("pwned2"));
}

QTEST_MAIN(TerminalStartTest)
#include "TerminalStartTest.moc"
