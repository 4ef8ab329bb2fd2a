/*
 * The CI variable alone decides between skip and failure; GTEST_FAIL returns from the function, so
 * the skip below it is not reached.
 */
#include "support/machine_needs.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace sundrel::testing {

bool RunsUnderCi() {
  const QByteArray ci = qgetenv("CI").trimmed().toLower();
  return ci == "true" || ci == "1";
}

void NotOnThisMachine(const std::string& reason) {
  if (RunsUnderCi()) GTEST_FAIL() << reason << " (under CI, CI=true, a failure and not a skip)";
  GTEST_SKIP() << reason;
}

}  // namespace sundrel::testing
