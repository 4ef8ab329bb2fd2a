// The speed groups, the full-text playback options and the mini strip's menu, as the learner
// chooses them from the menus (fake players, manual clock).
#include <gtest/gtest.h>

#include <QAction>

#include "app/settings_slots.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/chinese_speech.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/study_mode.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

using testing::Choose;
using testing::Marked;

// The groups that must show the same speed. Both the choices and the checks run over this list, so
// a speed group missing here is neither clicked nor compared.
ControlArray<MenuItem> Form2::*const kSpeedGroups[] = {
    &Form2::PlaySpeedSet, &Form2::AllSpeedSet,   &Form2::SenSpeedSet,   &Form2::YlSpeedSet, &Form2::WriteSpeedSet,
    &Form2::VideoSpeedSet, &Form2::RecordSpeedSet, &Form2::PenSpeedSet, &Form2::ClickSpeedSet,
    &Form2::CurrentWordSpeedSet, &Form2::OrderSpeedSet, &Form2::BackSpeedSet, &Form2::MiniSpeedSet,
};

void ExpectEverySpeedGroupShows(Form2& menus, int index) {
  for (auto group : kSpeedGroups) {
    SCOPED_TRACE((menus.*group).Name().toStdString());
    EXPECT_EQ(Marked(menus.*group), std::vector<int>({index}));
  }
}

TEST(SpeedMenuTest, AChoiceInAnyGroupSetsTheRateEverywhereAndStartsTheSentenceAgain) {
  // A new session for each group, so that marks and rate start from the same state and the result
  // cannot come from the group clicked before.
  for (auto clicked : kSpeedGroups) {
    StudySession session(TimedLesson(3), StudyMode::DictationTest);
    Form2& menus = *session.app.Form2;
    SCOPED_TRACE((menus.*clicked).Name().toStdString());
    // Puts the session on sentence 2 with its start at 4 seconds; the seek back to 4 below shows
    // that the sentence restarts, not the lesson.
    session.state().f = 2;
    session.state().S1 = 4;
    session.Player().play();
    session.Advance(300);  // the second reading under way
    const qsizetype seeksBefore = session.Player().seeks().size();
    Choose((menus.*clicked)(1));
    ExpectEverySpeedGroupShows(menus, 1);
    EXPECT_DOUBLE_EQ(session.Player().rate(), 0.5);
    // Counts the seeks before looking at the last one, because an older seek could have gone to
    // the same place. Stopping here also avoids asking an empty list for its last element.
    ASSERT_GT(session.Player().seeks().size(), seeksBefore) << "the sentence was not started again";
    EXPECT_DOUBLE_EQ(session.Player().seeks().last(), 4);
    EXPECT_EQ(session.Player().state(), PlayState::Playing);
    EXPECT_TRUE(session.form().ReadTimer->enabled());
    // The repetition begins again too: a reading cut short by the change of speed is not counted.
    EXPECT_EQ(session.state().CurrentReadCount, 0);
    EXPECT_EQ(menus.LastChecked(menus.*clicked), 1);

    // The marked item again: the same rate, the sentence once more from its start.
    const qsizetype seeks = session.Player().seeks().size();
    Choose((menus.*clicked)(1));
    EXPECT_GT(session.Player().seeks().size(), seeks);
    // Item 1 stands for half speed and item 0 for normal speed, so going back has to move the
    // marks in all groups and not just the rate.
    Choose((menus.*clicked)(0));
    ExpectEverySpeedGroupShows(menus, 0);
    EXPECT_DOUBLE_EQ(session.Player().rate(), 1.0);
  }
}

TEST(SpeedMenuTest, TheBackupEngineRefusesAChoiceAndMovesNoMark) {
  StudySession session(TimedLesson(3), StudyMode::SentenceStudy, /*backupEngine=*/true);
  Form2& menus = *session.app.Form2;
  const double rate = session.app.media().WindowsMediaPlayer1().rate();
  // Keeps the marks of every group before the click, in the order of the list, to be compared one
  // by one afterwards.
  std::vector<std::vector<int>> marks;
  for (auto group : kSpeedGroups) marks.push_back(Marked(menus.*group));
  // Taken after the session is set up and just before the choice, so any play, seek or other call
  // caused by the refused click would raise it.
  const qsizetype calls = session.Player().calls().size();
  session.platform.dialogs.ClearLog();
  Choose(menus.SenSpeedSet(1));
  ASSERT_EQ(session.platform.dialogs.Log().size(), 1u);
  const auto& shown = session.platform.dialogs.Log().front();
  EXPECT_EQ(shown.title, QStringLiteral("提示"));
  EXPECT_EQ(shown.Icon(), vbInformation);
  EXPECT_TRUE(shown.prompt.contains(QStringLiteral("不支持变速播放")));
  EXPECT_EQ(session.app.media().WindowsMediaPlayer1().rate(), rate);
  EXPECT_EQ(session.Player().calls().size(), calls) << "nothing is played again";
  // No group, the clicked one included, shows a speed that is not in force.
  for (size_t g = 0; g < std::size(kSpeedGroups); ++g) EXPECT_EQ(Marked(menus.*kSpeedGroups[g]), marks[g]) << g;
  // The refusal also leaves the remembered index alone, so mark and index still agree with the
  // speed in force.
  EXPECT_EQ(menus.LastChecked(menus.SenSpeedSet), 0);
}

TEST(FullTextOptionsTest, ContinuousPlayReplaysWhenSwitchedOnAndOnlyStopsTheAdvanceWhenOff) {
  StudySession session(TimedLesson(3), StudyMode::FullText);
  Form2& menus = *session.app.Form2;
  SharedState& s = session.state();
  // Variable, mark and the dependent item hwt(0) are all put in the off state by hand, so that the
  // first click has to switch on all three.
  s.TM24 = QStringLiteral("0");
  menus.bjk(5).SetChecked(false);
  menus.hwt(0).SetEnabled(false);
  s.f = 2;
  s.S1 = 4;
  const qsizetype seeks = session.Player().seeks().size();
  Choose(menus.bjk(5));
  EXPECT_TRUE(menus.bjk(5).Checked());
  EXPECT_EQ(s.TM24, "1");
  EXPECT_TRUE(menus.hwt(0).Enabled());
  ASSERT_GT(session.Player().seeks().size(), seeks);
  EXPECT_DOUBLE_EQ(session.Player().seeks().last(), 4);
  EXPECT_EQ(session.Player().state(), PlayState::Playing);

  // Counted while the sentence is playing. Switching off changes the variable, the mark and
  // hwt(0), but must send the player nothing, so the count stays equal.
  const qsizetype calls = session.Player().calls().size();
  Choose(menus.bjk(5));
  EXPECT_FALSE(menus.bjk(5).Checked());
  EXPECT_EQ(s.TM24, "0");
  EXPECT_FALSE(menus.hwt(0).Enabled());
  EXPECT_EQ(session.Player().calls().size(), calls) << "what plays goes on";
  EXPECT_EQ(session.Player().state(), PlayState::Playing);
}

TEST(FullTextOptionsTest, ChineseReadAloudSwitchesWithItsCaptionAndOneNoticeWhenOn) {
  StudySession session(TimedLesson(2), StudyMode::FullText);
  Form2& menus = *session.app.Form2;
  SharedState& s = session.state();
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  session.platform.dialogs.ClearLog();
  Choose(menus.bjk(2));
  EXPECT_EQ(s.TM14, kChineseReadAloudOn);
  EXPECT_EQ(menus.bjk(2).Caption(), QStringLiteral("关闭中文朗读"));
  // IfLoaded looks without loading, so a pointer here means that the choice itself loaded the
  // form. Get() would load it and prove nothing.
  EXPECT_NE(session.app.Form16.IfLoaded(), nullptr);
  ASSERT_EQ(session.platform.dialogs.Log().size(), 1u);
  EXPECT_EQ(session.platform.dialogs.Log().front().Icon(), vbInformation);
  Choose(menus.bjk(2));
  EXPECT_EQ(s.TM14, kChineseReadAloudOff);
  EXPECT_EQ(menus.bjk(2).Caption(), QStringLiteral("开启中文朗读"));
  // The log was not cleared after switching on, so a size still at 1 means that the second click
  // added no notice.
  EXPECT_EQ(session.platform.dialogs.Log().size(), 1u) << "switching off says nothing";
}

TEST(FullTextOptionsTest, SingleChoiceGroupsWriteTheirVariableAndMarkOnlyTheChoice) {
  StudySession session(TimedLesson(2), StudyMode::FullText);
  Form2& menus = *session.app.Form2;
  SharedState& s = session.state();
  // The repeated 1 chooses an item that is already marked, which must keep its mark and value. The
  // two groups with two items take the remainder by 2, so they run through 0, 0, 1, 1.
  for (int i : {2, 0, 1, 1}) {
    SCOPED_TRACE(i);
    Choose(menus.ReadEnd(i));
    EXPECT_EQ(s.TM10, i);
    EXPECT_EQ(Marked(menus.ReadEnd), std::vector<int>({i}));
    Choose(menus.SenReadSet(i % 2));
    EXPECT_EQ(s.PlayMode, i % 2);
    EXPECT_EQ(Marked(menus.SenReadSet), std::vector<int>({i % 2}));
    Choose(menus.LessonReturnSet(i % 2));
    EXPECT_EQ(s.MiniNextLesson, i % 2);
    EXPECT_EQ(Marked(menus.LessonReturnSet), std::vector<int>({i % 2}));
  }
}

TEST(FullTextOptionsTest, BothLessonEndItemsKeepOneMarkAndRecaptionTheButtons) {
  StudySession session(TimedLesson(2), StudyMode::SentenceStudy);
  Form2& menus = *session.app.Form2;
  menus.AutoNextLesson->SetChecked(false);
  menus.htm(1).SetChecked(false);
  // Writes the button captions for the off state, which the next line keeps for comparison. The
  // marks have to be cleared first, or the kept caption could be the one for on.
  session.app.library().CommandCaption();
  const QString offCaption = session.form().SenBegainCommand->Caption();
  // The two items are two ways to one setting. The second step switches off through htm(1) what
  // AutoNextLesson switched on, and the last does the reverse, so each must see the change made by
  // the other.
  const struct {
    MenuItem* item;
    bool on;
  } clicks[] = {{menus.AutoNextLesson, true}, {&menus.htm(1), false}, {&menus.htm(1), true}, {menus.AutoNextLesson, false}};
  for (const auto& click : clicks) {
    Choose(*click.item);
    EXPECT_EQ(menus.AutoNextLesson->Checked(), click.on);
    EXPECT_EQ(menus.htm(1).Checked(), click.on);
    // Both sides are truth values: the button must show the off caption when the setting is off
    // and a different one when it is on.
    EXPECT_EQ(session.form().SenBegainCommand->Caption() == offCaption, !click.on);
  }
  // The separators do nothing.
  Choose(menus.htm(0));
  Choose(menus.bjk(1));
  EXPECT_FALSE(menus.AutoNextLesson->Checked());
}

TEST(MiniMenuTest, PauseAndGoOnFollowTheCaption) {
  StudySession session(TimedLesson(3), StudyMode::Mini);
  Form2& menus = *session.app.Form2;
  Form1& form = session.form();
  // The click decides by the caption and not by the state of the player, so the caption is set to
  // match the playing state that follows.
  menus.MiniPause->SetCaption(QStringLiteral("暂停"));
  session.Player().play();
  form.ReadTimer->setEnabled(true);
  form.Timer12->setEnabled(true);
  Choose(*menus.MiniPause);
  EXPECT_EQ(menus.MiniPause->Caption(), QStringLiteral("继续"));
  // Pausing has to stop both timers as well as the player; a timer still running could start the
  // next reading during the pause.
  EXPECT_FALSE(form.Timer12->enabled());
  EXPECT_FALSE(form.ReadTimer->enabled());
  EXPECT_EQ(session.Player().state(), PlayState::Paused);

  // Reading again leaves the caption; the next click keeps the reading going.
  Choose(*menus.MiniPlay);
  EXPECT_EQ(menus.MiniPause->Caption(), QStringLiteral("继续"));
  // The sentence is already playing while the caption still says 继续, so this click takes the go-on
  // branch: it changes the caption back to 暂停 and does not pause.
  Choose(*menus.MiniPause);
  EXPECT_EQ(menus.MiniPause->Caption(), QStringLiteral("暂停"));
  EXPECT_EQ(session.Player().state(), PlayState::Playing);
  EXPECT_TRUE(form.ReadTimer->enabled());
}

TEST(MiniMenuTest, NextActsByItsCaption) {
  struct Case {
    const char* caption;
    int f;       // shown before
    int after;   // the sentence shown after the click (and 600 ms)
  };
  // Each row starts where a wrong branch would show: 首句 and 下一课 start from sentence 3 and must end
  // on 1, while 下一句 goes from 1 to 2. A caption that fits none of them does nothing, so sentence 2
  // stays.
  const Case cases[] = {{"下一句", 1, 2}, {"首句", 3, 1}, {"下一课", 3, 1}, {"其他", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    StudySession session(TimedLesson(3), StudyMode::Mini);
    Form2& menus = *session.app.Form2;
    session.SetLesson(TimedLesson(3), c.f);
    menus.AutoNextLesson->SetChecked(false);
    // Set last, directly before the click, so that this is the caption the click reads, whatever
    // the lesson set-up wrote there.
    menus.MiniNext->SetCaption(QString::fromUtf8(c.caption));
    Choose(*menus.MiniNext);
    // Gives a move that waits on a timer time to finish, and in the row with no matching caption
    // shows that nothing follows later either.
    session.Advance(600);
    EXPECT_EQ(session.state().f, c.after);
  }
}

TEST(MiniMenuTest, ExitPutsTheCaptionBarOnTheVideosLowerEdge) {
  StudySession session(TimedLesson(2), StudyMode::Mini);
  Form2& menus = *session.app.Form2;
  const VideoForm& video = session.app.VideoForm.Get();
  Choose(menus.MiniExit(1));
  const Form15& bar = *session.app.Form15;
  // Top plus height is the lower edge, so the two windows must end on the same line, whatever
  // their heights. The comparison allows for rounding in the floating-point sums.
  EXPECT_FLOAT_EQ(bar.Top() + bar.Height(), video.Top() + video.Height());
}

}  // namespace
}  // namespace sundrel
