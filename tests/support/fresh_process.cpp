#include "support/fresh_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace sundrel::testing {

namespace {

// How long a fresh process may go without printing before it is taken for hung.
constexpr int kQuietLimitMs = 120000;

// Every thread's backtrace of the running process `pid`, by gdb; empty where gdb is not installed.
QByteArray Backtraces(qint64 pid) {
  const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
  if (gdb.isEmpty()) return {};
  QProcess trace;
  trace.setProcessChannelMode(QProcess::MergedChannels);
  trace.start(gdb, {QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid), QStringLiteral("-ex"),
                    QStringLiteral("thread apply all bt")});
  if (!trace.waitForFinished(60000)) trace.kill();
  return trace.readAll();
}

}  // namespace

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
  bool ended = run.waitForStarted();
  while (ended && run.state() != QProcess::NotRunning) {
    if (!run.waitForReadyRead(kQuietLimitMs) && run.state() != QProcess::NotRunning) {
      ended = false;
      result.output += run.readAll();
      result.output += "\n[fresh process] nothing printed for " + QByteArray::number(kQuietLimitMs / 1000) +
                       " s: taken for hung, its threads:\n" + Backtraces(run.processId());
      run.kill();
    }
    result.output += run.readAll();
  }
  run.waitForFinished();
  result.output += run.readAll();
  result.passed = ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                  result.output.contains("[  PASSED  ] 1 test");
  return result;
}

bool InFreshProcess(const char* mark) { return qEnvironmentVariableIsSet(mark); }

}  // namespace sundrel::testing
