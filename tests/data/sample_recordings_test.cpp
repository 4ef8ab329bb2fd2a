// The lesson recordings of the sample program folder, decoded as a player decodes them: each
// sentence's speech lies between its start and end time, and the audio between one sentence's end
// and the next one's start is silent.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>

#include "data/sample_files.h"

namespace sundrel::sample {
namespace {

constexpr int kVoiced = 1000;  // a 10 ms frame whose peak exceeds this holds speech
constexpr int kSilent = 200;   // every sample of a silent stretch stays below this
constexpr double kEdge = 0.3;  // speech must begin (end) within this many seconds of the start (end)

struct Pcm {
  int rate = 0;
  std::vector<qint16> samples;  // first channel
  double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
  qsizetype At(double seconds) const {
    return std::clamp<qsizetype>(qsizetype(seconds * rate), 0, qsizetype(samples.size()));
  }
  int Peak(double from, double to) const {
    int peak = 0;
    for (qsizetype i = At(from); i < At(to); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
  }
  // True when some 10 ms frame in [from, to) holds speech.
  bool Voiced(double from, double to) const {
    for (double t = from; t < to; t += 0.01) {
      if (Peak(t, std::min(t + 0.01, to)) > kVoiced) return true;
    }
    return false;
  }
};

std::optional<Pcm> ReadWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  Pcm pcm;
  int channels = 0, bits = 0;
  for (qsizetype pos = 12; pos + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(pos, 4);
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
    const char* body = bytes.constData() + pos + 8;
    const qsizetype available = std::min<qsizetype>(size, bytes.size() - pos - 8);
    if (id == "fmt " && available >= 16) {
      channels = qFromLittleEndian<quint16>(body + 2);
      pcm.rate = int(qFromLittleEndian<quint32>(body + 4));
      bits = qFromLittleEndian<quint16>(body + 14);
    } else if (id == "data" && channels > 0 && bits == 16) {
      for (qsizetype i = 0; i + 2 * channels <= available; i += 2 * channels) {
        pcm.samples.push_back(qFromLittleEndian<qint16>(body + i));
      }
    }
    pos += 8 + size + (size & 1);
  }
  if (pcm.rate <= 0 || pcm.samples.empty()) return std::nullopt;
  return pcm;
}

// The MP3 decoded to PCM by lame, the encoder that made it.
std::optional<Pcm> Decode(const QString& mp3, const QTemporaryDir& dir) {
  const QString lame = QStandardPaths::findExecutable("lame");
  if (lame.isEmpty()) return std::nullopt;
  const QString wav = dir.filePath("decoded.wav");
  QProcess process;
  process.start(lame, {"--quiet", "--decode", mp3, wav});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::nullopt;
  return ReadWav(wav);
}

TEST(SampleRecordings, EachSentenceIsSpokenBetweenItsTimesWithSilenceBetweenSentences) {
  ASSERT_FALSE(QStandardPaths::findExecutable("lame").isEmpty()) << "lame decodes the recordings";
  int lessons = 0;
  for (const ExpectedBook& book : ExpectedBooks()) {
    // A video's sound is the same measured speech, muxed into the video (lame cannot read it).
    if (!book.timed || book.video) continue;
    for (int n = 1; n <= book.lesson_files; ++n) {
      const QString lesson = QString("%1 lesson %2").arg(book.name).arg(n);
      SCOPED_TRACE(lesson.toStdString());
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      auto pcm = Decode(ProgramPath(QString("Sound\\%1\\%2.mp3").arg(book.name).arg(n)), dir);
      ASSERT_TRUE(pcm) << "the recording decodes";
      auto text = DocumentText(QString("Book\\%1\\%2.dat").arg(book.name).arg(n));
      ASSERT_TRUE(text);
      auto records = LessonRecords(*text);
      ASSERT_TRUE(records);
      ASSERT_THAT(*records, ::testing::SizeIs(book.sentences));

      double previous_end = 0;
      for (int i = 0; i < records->size(); ++i) {
        SCOPED_TRACE(QString("sentence %1").arg(i + 1).toStdString());
        const QStringList f = (*records)[i].split('#');
        const double start = f[2].toDouble(), end = f[3].toDouble();
        ASSERT_LT(start, end);
        ASSERT_LE(end, pcm->Seconds());
        EXPECT_LT(end - start, 8.0);
        // Speech begins shortly after the start and ends shortly before the end...
        EXPECT_TRUE(pcm->Voiced(start, start + kEdge)) << start;
        EXPECT_TRUE(pcm->Voiced(end - kEdge, end)) << end;
        // ...and the start and end themselves lie in silence, so no speech is cut off.
        EXPECT_LT(pcm->Peak(start - 0.005, start + 0.005), kSilent) << start;
        EXPECT_LT(pcm->Peak(end - 0.005, end + 0.005), kSilent) << end;
        // Nothing is heard between the previous sentence and this one.
        EXPECT_LT(pcm->Peak(previous_end, start), kSilent) << previous_end << " to " << start;
        previous_end = end;
      }
      EXPECT_LT(pcm->Peak(previous_end, pcm->Seconds()), kSilent) << "after the last sentence";
      ++lessons;
    }
  }
  EXPECT_EQ(lessons, 5);
}

}  // namespace
}  // namespace sundrel::sample
