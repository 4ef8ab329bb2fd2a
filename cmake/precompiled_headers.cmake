# Precompiled headers: the Qt and standard headers that nearly every source of a target reads.
# Parsing Qt's headers is most of a compile here (a source that includes only <QString> and
# <QColor> already reads about 100,000 lines), so each group of targets parses them once.
# Only system headers are listed: a change to a header of the program rebuilds what includes it,
# not everything, and a source that lacks an include of its own still fails to compile.
option(SUNDREL_PCH "Precompile the Qt and standard headers" ON)

set(SUNDREL_PCH_HEADERS
  <algorithm> <array> <functional> <map> <memory> <optional> <string> <vector> <cmath>
  <QString> <QStringList> <QByteArray> <QList> <QHash> <QSet> <QObject> <QPointer> <QTimer>
  <QDir> <QFile> <QFileInfo> <QUrl> <QLoggingCategory> <QElapsedTimer> <QCoreApplication>
  <QColor> <QFont> <QFontMetrics> <QPixmap> <QImage> <QPainter> <QCursor> <QScreen>
  <QGuiApplication> <QMouseEvent> <QKeyEvent> <QWidget> <QApplication> <QAction> <QMenu>
  <QAbstractButton> <QLineEdit> <QPlainTextEdit> <QTextEdit>)
# The tests and benches add their frameworks and Qt's test helpers.
set(SUNDREL_TEST_PCH_HEADERS ${SUNDREL_PCH_HEADERS} <gtest/gtest.h> <QTest> <QTemporaryDir>)
set(SUNDREL_BENCH_PCH_HEADERS ${SUNDREL_PCH_HEADERS} <benchmark/benchmark.h> <QTest> <QTemporaryDir>)

# sundrel_precompile(<target> <headers...>): <target> precompiles the headers for its sources.
function(sundrel_precompile target)
  if(SUNDREL_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# sundrel_share_precompiled(<target> <from>): <target>, whose compile options are <from>'s,
# uses <from>'s precompiled headers instead of making its own.
function(sundrel_share_precompiled target from)
  if(SUNDREL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# sundrel_link_qt_test(<target>): <target> and what links it use Qt's test library without the two
# macros its CMake target defines as this folder's absolute paths (QT_TESTCASE_BUILDDIR and
# QT_TESTCASE_SOURCEDIR, only for QFINDTESTDATA, which nothing here uses): with them on the command
# line no other clone's build could share the compiler cache of a compile with precompiled headers.
function(sundrel_link_qt_test target)
  target_link_libraries(${target} PUBLIC $<LINK_ONLY:Qt6::Test>)
  target_include_directories(${target} SYSTEM PUBLIC $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target} PUBLIC QT_TESTLIB_LIB)
endfunction()
