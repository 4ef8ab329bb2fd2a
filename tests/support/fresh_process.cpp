#include "support/fresh_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace sundrel::testing {

FreshRun RunInFreshProcess(const char* filter, const char* mark) {
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(mark), QStringLiteral("1"));
  // The one test runs whichever part of its program the run that asks for it is.
  environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(filter)});
  FreshRun result;
  const bool ended = run.waitForFinished(120000);
  result.output = run.readAll();
  result.passed = ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                  result.output.contains("[  PASSED  ] 1 test");
  return result;
}

bool InFreshProcess(const char* mark) { return qEnvironmentVariableIsSet(mark); }

}  // namespace sundrel::testing
