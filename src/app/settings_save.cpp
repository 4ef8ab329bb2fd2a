// Saving the settings record and the two study logs, and the exit that saves.

#include <QCoreApplication>

#include "app/app.h"
#include "app/logging.h"
#include "app/settings_slots.h"
#include "app/settings_fields.h"
#include "app/start_up.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "platform/controls/form.h"
#include "platform/values.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

std::optional<QString> NonEmpty(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return text;
}

}  // namespace

void StartUp::SetDat() {
  auto& s = app.state;
  Form1* form = app.Form1.IfLoaded();
  if (!form) return;  // nothing was read, so there is nothing to save

  // 1 to 3. The mirror slots follow the state they copy.
  s.TM1 = s.PickIndex;
  s.TM4 = s.PickBook;
  s.TM6 = s.NewBook1;
  s.TM7 = s.NewBook2;
  s.TM8 = s.NewBook3;
  s.TM26 = s.OrderRightRes;
  s.TM28 = BoolText(app.Form2->nlf(2).Checked());
  s.TM29 = app.Form4->VideoSize(3).Caption() == QStringLiteral("关闭视频") ? kVideoWindowShown
                                                                           : kVideoWindowClosed;
  s.TM30 = s.LastWordColor;
  // 4.
  if (s.FristDay.isText()) s.FristDay = s.FristDay.text().replace(u'/', u'-');

  // 5. Field by field: a value that cannot be taken keeps the text it last had, so one
  // failure never costs the rest of the record.
  std::array<QString, SettingsRecord::kFieldCount> values;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) {
    auto value = SavedFieldText(k);
    // A field whose text could not be applied at start keeps that text until its state changes.
    if (const auto unread = unreadFields_.find(k); value && unread != unreadFields_.end()) {
      if (unread->second == *value) value.reset();
      else unreadFields_.erase(unread);
    }
    values[k] = value.value_or(lastFieldText_[k]);
  }
  // The place the start could not find (its lesson is missing for now: a title list or a folder
  // not found) stays saved until the learner opens a lesson of their own choosing.
  if (unfoundPlace_) {
    const int loaded = app.library().LoadedNodeIndex;
    if (loaded < 1 || loaded == unfoundPlace_->fallbackNode) {
      values[0] = unfoundPlace_->node;
      values[1] = unfoundPlace_->sentence;
    } else {
      unfoundPlace_.reset();
    }
  }
  const QString record = SettingsRecord::Build(values);
  form->SetRichTextBox->SetText(record);
  settings_ = SettingsRecord(record);
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k)
    lastFieldText_[k] = settings_.Field(k).value_or(QString());

  // 6. Replaced atomically: a save that fails leaves the old file whole.
  const QString settingsPath = app.Path(QStringLiteral("SETTING\\SetFile.dat"));
  if (!settingsPath.isEmpty() && !form->SetRichTextBox->SaveFile(settingsPath, rtfRTF))
    qCDebug(lcApp) << "SetDat: settings save failed:" << settingsPath;

  // 7 to 10. The logs exactly as held; a log that could not be read at start is left as it is.
  Form4& hidden = app.Form4.Get();
  hidden.RichTextBox1->SetText(s.StudyLogData);
  hidden.RichTextBox2->SetText(s.WordStudyLogData);
  const QString studyPath = app.Path(QStringLiteral("SETTING\\StudyData.dat"));
  if (!studyPath.isEmpty() && !studyLogLost_ && !hidden.RichTextBox1->SaveFile(studyPath, rtfText))
    qCDebug(lcApp) << "SetDat: study log save failed:" << studyPath;
  const QString wordPath = app.Path(QStringLiteral("SETTING\\WordData.dat"));
  if (!wordPath.isEmpty() && !wordLogLost_ && !hidden.RichTextBox2->SaveFile(wordPath, rtfText))
    qCDebug(lcApp) << "SetDat: word log save failed:" << wordPath;
}

std::optional<QString> StartUp::SavedFieldText(int k) {
  const auto& s = app.state;
  const auto& field = SettingsFields()[k];
  if (field.rule != SettingsRule::Own) return SettingsFieldText(app, field);
  switch (k) {
    case 33:
      // Set by the engine switches; until one has run (start-up does not restore it yet) the
      // field keeps the text it was read with.
      if (s.PlaybackEngineSetting.isEmpty()) return std::nullopt;
      return s.PlaybackEngineSetting.text();
    case 41:
      return NumberText(s.WriteTestMode);
    // Read as text; an empty one (hints off) is saved as the "0" it stands for.
    case 55:
      return s.AutoCueMode.isEmpty() || s.AutoCueMode.text().isEmpty() ? QStringLiteral("0") : s.AutoCueMode.text();
    case 67:
      return NumberText(s.WordReadCount);
    // The date of this run, whatever date the record was read with; an empty one keeps the field.
    case 79:
      return NonEmpty(s.LastDate);
    case 86:
      return NonEmpty(s.FristDay.text());
    case 104:
      return NumberText(s.ToolColor);
    case 105:
      return NumberText(s.CurrentVideoSize);
    // The video window's slot keeps its read text until the option it copies is restored at
    // start too.
    default:
      return std::nullopt;
  }
}

// The only way out that saves: the settings and study logs first, then the windows in the
// program's unload order (one not loaded is passed over). The program ends with its last window; a
// window that keeps itself loaded keeps the program running. Windows outside the order, and any
// an unload step loads again, are unloaded after it, so no hidden window keeps the program alive.
void StartUp::ExitCommand_Click() {
  // 1.
  SetDat();
  // 2.
  static const QStringList kUnloadOrder = {
      QStringLiteral("Form1"),  QStringLiteral("VideoForm"),    QStringLiteral("Form2"),
      QStringLiteral("AudioRecorder"), QStringLiteral("Form3"), QStringLiteral("Form4"),
      QStringLiteral("Form19"), QStringLiteral("Form5"),  QStringLiteral("Form6"),
      QStringLiteral("Form7"),  QStringLiteral("Form8"),  QStringLiteral("Form9"),
      QStringLiteral("Form10"), QStringLiteral("Form11"), QStringLiteral("Form12"),
      QStringLiteral("Form13"), QStringLiteral("Form14"), QStringLiteral("Form15"),
      QStringLiteral("Form16"), QStringLiteral("DownLoadForm"), QStringLiteral("WordPictureForm"),
  };
  if (Form::UnloadAll(kUnloadOrder)) QCoreApplication::quit();
}

}  // namespace sundrel
