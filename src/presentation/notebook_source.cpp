// A sentence of the notebook book plays from its source lesson: when the source named by the
// record's copy mark differs from the one last opened, its recording or video is opened.

#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "library/recording_choice.h"
#include "media/playback.h"
#include "media/video.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"

namespace sundrel {

namespace {

const QString kSelfBuilt = QStringLiteral("自建");
const QString kMissingVideoNotice = QStringLiteral(
    "本句所在课程的视频文件没有安装，请先下载并安装该课本的语音包，安装后本句即可使用真人发音。");
const QString kMissingAudioNotice =
    QStringLiteral("本句没有安装相对应的语音文件，请下载离线语音包，安装后本句即可使用真人发音。");

}  // namespace

void CurrentSentence::SetNoteSentenceSource() {
  auto& s = app.state;
  if (s.CurrentBook != kNoteBook) return;
  auto& f1 = form();
  // 1 - 3. The source from the copy mark; a record without one opens nothing new.
  const auto source = s.f >= 1 && s.f < LessonView(f1).recordSlots()
                          ? lesson::FindNotebookSource(LessonView(f1).record(s.f))
                          : std::nullopt;
  if (source) {
    s.NoteCurrentBook = source->book;
    app.library().DownLoadNote();
    s.NoteLessonIndex = Loose(source->lesson);
  }
  // 4 - 8. Opened once per change of source; the notice is given once with it.
  const QString opened = s.NoteCurrentBook + s.NoteLessonIndex.text();
  if (source && opened != s.LastSen) {
    app.media().NoteVoiceSet();
    const int n = s.NoteLessonIndex.toInt();
    const RecordingChoice choice = ChooseRecording(s.NoteCurrentBook, n, app.modes().videoRules);
    s.GetCurrentPath = app.data.Under({"Sound", s.NoteCurrentBook, choice.file}).value_or(QString());
    app.media().VoiceOpen();
    const bool missing = s.GetCurrentPath.isEmpty() || !QFileInfo(s.GetCurrentPath).isFile();
    using Kind = RecordingChoice::Kind;
    if (missing && choice.kind != Kind::SharedVideo) {
      if (choice.IsVideo()) {
        if (n > 1) MsgBox(kMissingVideoNotice, vbInformation, kNoticeTitle);
      } else if (!s.NoteCurrentBook.contains(kSelfBuilt)) {
        MsgBox(kMissingAudioNotice, vbInformation, kNoticeTitle);
      }
    }
    s.LastSen = opened;
  }
  // 9. The video window and the tree follow the source, chosen on a page.
  if (s.ViewMode == 1) {
    app.video().SetNoteVideo();
    app.modes().SetNoteTreeView();
  }
}

}  // namespace sundrel
