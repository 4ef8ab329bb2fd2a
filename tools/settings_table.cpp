// Writes the sample program folder's settings table from the program's table of settings fields:
// one line per field, its number, the value a new installation ships with and what it holds.
// make_sample_folder.py writes SETTING\SetFile.dat from it, so that the sample folder's record is
// the program's built-in one and a new field is written down in one place, its row.
//
//     settings_table <table file>
//
// The file is written only when its text changes, so that a build after any other change of the
// program does not lay out the sample folder again.

#include <QFile>
#include <cstdio>

#include "app/settings_fields.h"

namespace sundrel {
namespace {

QByteArray TableText() {
  QString text = QStringLiteral(
      "# The settings record of a first start (SETTING\\SetFile.dat): 152 fields, one a line:\n"
      "#   field | value | what it holds\n"
      "# Written by the build from the program's table of settings fields (src/app/settings_fields.cpp),\n"
      "# whose rows are also its built-in default. Colours are red + 256 x green + 65536 x blue;\n"
      "# booleans are True/False.\n");
  for (const SettingsField& field : SettingsFields()) {
    text += QStringLiteral("%1 | %2 | %3\n")
                .arg(field.number)
                .arg(QString::fromUtf8(field.shipped), QString::fromUtf8(field.holds));
  }
  return text.toUtf8();
}

int Run(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_table <table file>\n");
    return 2;
  }
  const QByteArray text = TableText();
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (file.open(QIODevice::ReadOnly) && file.readAll() == text) return 0;
  file.close();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush()) {
    std::fprintf(stderr, "settings_table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace sundrel

int main(int argc, char** argv) { return sundrel::Run(argc, argv); }
