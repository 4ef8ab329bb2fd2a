#pragma once
// The sentence a lesson-edit dialog works on, taken when the dialog takes the sentence's text: the
// loaded lesson, the sentence's place in the shown list and in the whole lesson, and its record.
// The dialog's edit then rewrites exactly that sentence, and is refused once the main window holds
// another lesson or stands on another sentence.
//
// While the key-sentence filter is on, the shown list (BasicLabel) holds only the key sentences and
// Label2 every record of the lesson; an edit changes both, so the lesson file keeps all of them.

#include <QString>
#include <QStringList>

namespace sundrel {

class App;
class Form;
class Label;

class BoundSentence {
 public:
  // The main window's current sentence; an empty binding when there is none.
  static BoundSentence Current(App& app);

  const QString& Record() const { return record_; }
  int Shown() const { return shown_; }

  // The main window still shows the lesson and stands on the sentence as it was taken.
  bool SamePlace(App& app) const;
  // ... and the sentence's record is still the one taken.
  bool StillCurrent(App& app) const;
  // The sentence's record as the shown list holds it now.
  QString CurrentRecord(App& app) const;

  // The record replaced by `record` in the shown list and in the whole lesson's copy, and the
  // lesson saved; on a failed save both hold again what they held and false is returned.
  bool Replace(App& app, const QString& record) const;

  // Every record of the lesson in order, with this sentence's record replaced by `records`.
  QStringList WholeLessonWith(App& app, const QStringList& records) const;

 private:
  // Label2 holds every record of the lesson (the filtered view).
  static bool FullCopies(App& app);

  QString book_;
  int lessonIndex_ = 0;
  int node_ = 0;
  int shown_ = 0;
  int whole_ = 0;
  QString record_;
};

// After a saved edit: the lesson is loaded again with the edited sentence current, the dialog
// closes with its wait text hidden, and "句子修改完毕" says so.
void ConfirmSentenceEdit(App& app, Form& dialog, Label& waitText);

}  // namespace sundrel
