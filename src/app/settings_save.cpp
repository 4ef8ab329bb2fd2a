// Saving the settings record and the two study logs, and the exit that saves.

#include <QCoreApplication>

#include "app/app.h"
#include "app/logging.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "menus/form2.h"
#include "media/caption_bar.h"
#include "menus/form4.h"
#include "modes/mode_pacing.h"
#include "platform/controls/form.h"
#include "platform/values.h"
#include "window/form1.h"
#include "window/form1_elements.h"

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
  Form1* form = app.Form1.IfLoaded();
  switch (k) {
    case 0:
      return NumberText(s.NodeIndex);
    case 1:
      return NumberText(s.SavedSenIndex);
    case 2:
      return NumberText(s.ModeIndex);
    case 3:
      if (!form || !form->MainPicture) return std::nullopt;
      return SingleText(form->MainPicture->Top());
    case 4:
      if (!form || !form->MoveImage) return std::nullopt;
      return SingleText(form->MoveImage->Top());
    case 5:
      return s.WindowsMode.text();
    case 6:
      return s.AllChineseCheck.text();
    case 7:
      return s.ClickMode.text();
    case 8:
      return s.SetFraction.text();
    case 32:
      return s.WriteMode.text();
    case 33:
      // Set by the engine switches; until one has run (start-up does not restore it yet) the
      // field keeps the text it was read with.
      if (s.PlaybackEngineSetting.isEmpty()) return std::nullopt;
      return s.PlaybackEngineSetting.text();
    case 40:
      return NumberText(s.ShowLessonMode);
    case 48:
      return NumberText(s.MiniNextLesson);
    // The automatic hints, held only as marks.
    case 50:
      return BoolText(app.Form2->CueChinese->Checked());
    case 51:
      return BoolText(app.Form2->CueFrist->Checked());
    case 52:
      return BoolText(app.Form2->CueRead->Checked());
    case 53:
      return BoolText(app.Form2->CuePron->Checked());
    case 54:
      return BoolText(app.Form2->CueWord->Checked());
    // Read as text; an empty one (hints off) is saved as the "0" it stands for.
    case 55:
      return s.AutoCueMode.isEmpty() || s.AutoCueMode.text().isEmpty() ? QStringLiteral("0") : s.AutoCueMode.text();
    case 57:
      return NumberText(s.NoteBookIndex);
    case 45:
      return s.ReservedField45.text();
    case 46:
      return NumberText(s.StartCount);
    case 47:
      return s.ReservedField47.text();
    case 49:
      return NumberText(s.RecordMode);
    case 105:
      return NumberText(s.CurrentVideoSize);
    // The study figures: the counters as their captions stand, the rest from the state. An
    // empty value (a caption or date that was never set) keeps the field's text.
    case 78:
    case 80:
    case 81:
    case 82:
    case 83:
      return NonEmpty(form ? form->Label1(StudyCounterLabel(k)).Caption() : QString());
    case 79:
      return NonEmpty(s.LastDate);
    case 84:
      return NumberText(s.TodayStudyTime);
    case 85:
      return NumberText(s.TodaySpokenTime);
    case 86:
      return NonEmpty(s.FristDay.text());
    // The display switches.
    case 19:
      return NumberText(s.SenChineseCheck);
    case 20:
      return NumberText(s.ClickChineseCheck);
    case 21:
      return NumberText(s.WordChineseCheck);
    case 22:
      return NumberText(s.WriteEnglishCheck);
    case 23:
      return NumberText(s.WriteChineseCheck);
    case 24:
      return NumberText(s.PlayMode);
    case 25:
      return NumberText(s.VideoEnglishCheck);
    case 26:
      return NumberText(s.VideoChineseCheck);
    case 27:
      return NumberText(s.WordColor);
    case 28:
      return BoolText(app.Form2->CurrentWordChinese->Checked());
    case 29:
      return BoolText(app.Form2->CurrentWordPron->Checked());
    case 30:
      return BoolText(app.Form2->CurrentWordEnglish->Checked());
    case 31:
      return BoolText(app.Form2->CurrentWordRead->Checked());
    case 34:
      return s.SenNumberMode.text();
    case 44:
      return NumberText(s.MiniShowChinese);
    case 56:
      return BoolText(app.Form2->CurrentWordFrist->Checked());
    case 58:
      return NumberText(s.GetChineseCheck);
    case 59:
      return NumberText(s.OrderChineseCheck);
    case 60:
      return NumberText(s.BackChineseCheck);
    // The dictation and hint options and the study totals.
    case 39:
      return NumberText(s.SenColor);
    case 41:
      return NumberText(s.WriteTestMode);
    case 61:
      return NumberText(s.CueOrderMode);
    case 62:
      return NumberText(s.WordStudyIndex);
    case 63:
      return NumberText(s.CloseWord);
    case 71:
      return BoolText(app.Form2->WordLate->Checked());
    case 72:
      return BoolText(app.Form2->AutoNextLesson->Checked());
    case 73:
      return NumberText(s.StudyTime);
    case 74:
      return NumberText(s.SpokenTime);
    case 75:
      return NumberText(s.SpokenNum);
    // The word-browse, ordering and read-word options; the pause lives only in its timer.
    case 64:
      return BoolText(app.Form2->WriteReadWord->Checked());
    case 65:
      return BoolText(app.Form2->BackReadWord->Checked());
    case 66:
      return BoolText(s.WordAutoMode);
    case 67:
      return NumberText(s.WordReadCount);
    case 68:
      if (!form || form->Timer25.size() <= Form1::kNextWordReading) return std::nullopt;
      return NumberText(form->Timer25[Form1::kNextWordReading]->interval());
    case 76:
      return BoolText(app.Form2->WordOrderTab(0).Checked());
    case 77:
      return BoolText(app.Form2->ReadWordSen->Checked());
    // The page colour and the fonts, from the controls that hold them; the colours and the
    // choices of the same block from the state.
    case 87:
      if (!form || !form->AllWordTextPicture) return std::nullopt;
      return NumberText(form->AllWordTextPicture->BackColor());
    case 88:
    case 89:
    case 90:
    case 91:
    case 92:
    case 93:
    case 94:
    case 95:
    case 96:
    case 97:
    case 98:
    case 99:
    case 102:
    case 103:
      return FontFieldText(k);
    case 104:
      return NumberText(s.ToolColor);
    case 106:
      return form ? std::optional(NumberText(form->Label1(elements::kEnglishCover).BackColor())) : std::nullopt;
    case 107:
      return form ? std::optional(NumberText(form->Label1(elements::kChineseCover).BackColor())) : std::nullopt;
    case 108:
      return s.DicIndex.text();
    case 109:
      return s.GraLesson;
    // Every other field (the mini strip's word font, whose template comes with the mini strip's
    // word labels) keeps the text it was read with.
    default:
      for (const ModePacing& mode : ModePacings()) {
        if (k == mode.countField) return NumberText(s.*mode.count);
        if (k == mode.pauseField) return NumberText(s.*mode.pause);
      }
      // The slots are written from their state; the video window's keeps its read text until the
      // option it copies is restored at start too.
      if (k >= 110 && k <= 151) {
        static const QList<int> kNotRestored = {29};
        if (!kNotRestored.contains(k - 109)) return app.state.TM(k - 109)->text();
      }
      return std::nullopt;
  }
}

// The name (odd fields up to 91, even from 94) or size of the master font a field of the font
// block holds, as the master now stands.
std::optional<QString> StartUp::FontFieldText(int k) {
  Form1* form = app.Form1.IfLoaded();
  if (!form) return std::nullopt;
  const ControlProperties* master = nullptr;
  bool name = false;
  switch (k) {
    case 88: master = &form->AllWordTextLabel(0); break;
    case 89: master = &form->AllWordTextLabel(0); name = true; break;
    case 90: master = &form->AllChineseLabel(0); break;
    case 91: master = &form->AllChineseLabel(0); name = true; break;
    case 92: master = &form->SenWordLabel(0); name = true; break;
    case 93: master = &form->SenWordLabel(0); break;
    case 94: master = form->SenChineseLabel; break;
    case 95: master = form->SenChineseLabel; name = true; break;
    case 96: master = &app.Form15->Label1(0); break;
    case 97: master = &app.Form15->Label1(0); name = true; break;
    case 98: master = app.Form15->Label2; break;
    case 99: master = app.Form15->Label2; name = true; break;
    case 102: master = form->MiniChineseTextLabel; break;
    case 103: master = form->MiniChineseTextLabel; name = true; break;
    default: break;
  }
  if (!master) return std::nullopt;
  return name ? master->FontName() : SingleText(master->FontSize());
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
