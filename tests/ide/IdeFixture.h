// One IDE with both windows and recording services, started in a scratch folder of its
// own; the IDE program's folder is a second scratch folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/FileText.h"
#include "ide/app/TForm1.h"
#include "ide/app/TForm2.h"
#include "tests/ide/RecordingServices.h"

namespace tavix::ide::test {

// A scratch folder with its files.
class Folder {
 public:
  std::string Path() const { return folder_.path().toStdString(); }
  std::string File(const std::string& name) const { return Path() + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const { WriteWholeFile(File(name), bytes); }
  std::string Read(const std::string& name) const { return ReadWholeFile(File(name)); }
  bool Has(const std::string& name) const { return QFile::exists(QString::fromStdString(File(name))); }

 private:
  QTemporaryDir folder_;
};

// Makes a folder current for as long as it lives.
class CurrentFolder {
 public:
  explicit CurrentFolder(const Folder& folder) { QDir::setCurrent(QString::fromStdString(folder.Path())); }
  ~CurrentFolder() { QDir::setCurrent(old_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  QString old_ = QDir::currentPath();
};

class Ide {
 public:
  explicit Ide(const std::string& commandLineFile = "")
      : form1(form2, services.Services(program.Path()), commandLineFile) {
    services.editorText = [this] { return form1.code.Text(); };
  }

  Folder start;    // the folder in which the IDE was started
  Folder program;  // the IDE program's folder

 private:
  CurrentFolder current_{start};

 public:
  RecordingServices services;
  TForm2 form2;
  TForm1 form1;
};

// The lines of a list box.
inline QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// The lines of an editor as text.
inline QStringList EditorLines(const CodeEditor& editor) {
  QStringList lines;
  for (const std::string& line : editor.Lines()) lines << QString::fromStdString(line);
  return lines;
}

}  // namespace tavix::ide::test
