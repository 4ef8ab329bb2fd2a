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

# The program's library takes the same list. SUNDREL_PCH_PROGRAM adds to it, and to the tests',
# the program's two most-read headers, the App and the main window, with the platform layer they
# include: about 30 headers that 340 of the 620 sources read, and which take Clang about 1 s to
# parse in each of them, 60 % of such a compile. A build made once from nothing gains (a Clang
# build without the benches: 0.75x the CPU time); a developer's build would lose, since a change
# to any of those headers would rebuild every source. CI's two Clang builds turn it on; the default
# build keeps it off, and so still checks that every source includes what it uses. The media
# module never reads them.
set(SUNDREL_CORE_PCH_HEADERS ${SUNDREL_PCH_HEADERS})
option(SUNDREL_PCH_PROGRAM "Precompile the program's most-read headers too (for one-off builds)" OFF)
if(SUNDREL_PCH_PROGRAM)
  set(program_headers "${CMAKE_SOURCE_DIR}/src/app/app.h" "${CMAKE_SOURCE_DIR}/src/window/design/form1.h")
  list(APPEND SUNDREL_CORE_PCH_HEADERS ${program_headers})
  list(APPEND SUNDREL_TEST_PCH_HEADERS ${program_headers})
endif()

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
