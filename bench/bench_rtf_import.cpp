// Showing grammar topics: a large formatted topic read into a document, and the grammar tutorial
// loaded with its whole tree and the first topic.
//
//   BM_RtfImport   a 200 KB topic (GBK pairs, bold, sizes, colours, centred titles) read into a
//                  QTextDocument
//   BM_Form5Load   one load of Form5: 219 nodes added and expanded, the first topic ("名词") shown
//                  and selected (the previous window unloaded outside the timing)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringEncoder>
#include <QTextDocument>

#include "app/app.h"
#include "app/fake_platform.h"
#include "platform/rtf.h"
#include "support/program_folder.h"
#include "tutorials/form5.h"

namespace {

using namespace sundrel;

QByteArray Gbk(const char* text) { return QStringEncoder("GB18030").encode(QString::fromUtf8(text)); }

QByteArray Hex(const QByteArray& bytes) {
  QByteArray out;
  for (const char b : bytes) out += "\\'" + QByteArray::number(static_cast<unsigned char>(b), 16).rightJustified(2, '0');
  return out;
}

// A topic as a word processor saves one: a title, headings and paragraphs of Chinese with
// English examples in colour, until it is `size` bytes long.
QByteArray LargeTopic(qsizetype size) {
  QByteArray doc =
      "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red31\\green73\\blue125;\\red0\\green112\\blue60;}\r\n"
      "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs21 \\qc{\\b\\fs32\\cf1 " +
      Hex(Gbk("名词复数的规则变化")) + "}\\par\\pard\r\n";
  const QByteArray heading = "{\\b\\fs24 " + Hex(Gbk("一、以 s, x, ch, sh 结尾的词加 -es")) + "}\\par\r\n";
  const QByteArray body = Hex(Gbk("可数名词有单数和复数两种形式，复数一般在词尾加")) + " {\\b -s}" +
                          Hex(Gbk("，例如")) + " {\\cf2\\f1 book \\u8594? books}" + Hex(Gbk("。")) + "\\par\r\n";
  while (doc.size() < size) doc += heading + body + body + body;
  return doc + "}\r\n";
}

void BM_RtfImport(benchmark::State& state) {
  const QByteArray topic = LargeTopic(200 * 1024);
  QTextDocument document;
  for (auto _ : state) {
    rtf::ReadDocument(topic, document);
    benchmark::DoNotOptimize(document.characterCount());
  }
  state.counters["KB"] = static_cast<double>(topic.size()) / 1024;
  state.counters["blocks"] = document.blockCount();
}
BENCHMARK(BM_RtfImport)->Unit(benchmark::kMillisecond);

void BM_Form5Load(benchmark::State& state) {
  testing::ProgramFolder folder;
  folder.WriteBytes(QString::fromUtf8("SETTING/Grammar/名词.txt"), LargeTopic(8 * 1024));
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  app.state.GraLesson = QString::fromUtf8("名词");
  for (auto _ : state) {
    state.PauseTiming();
    app.Form5.Unload();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    Form5& tutorial = app.Form5.Get();
    benchmark::DoNotOptimize(&tutorial);
  }
  state.counters["nodes"] = app.Form5->TreeView1->NodeCount();
  state.counters["selected"] = app.Form5->TreeView1->SelectedItem().Index();
}
BENCHMARK(BM_Form5Load)->Unit(benchmark::kMillisecond);

}  // namespace
