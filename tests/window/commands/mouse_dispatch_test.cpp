// The shared mouse handlers of the icon array IconImage, the floating panels Picture7 and the label
// array Label1, driven through the arrays' events as the controls raise them: each index acts as
// listed, any other index does nothing; the panel drags keep a grab strip inside the window; the
// timing captions take the engine's position into the lesson file.
#include <gtest/gtest.h>

#include <vector>

#include "app/app.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;

// Runs the handlers against a three-sentence lesson in a copy of the sample folder. Message boxes
// are read from the scripted dialogs' log and popup menus from a hook, so a test can tell what an
// event set off without anyone answering a window.
class MouseDispatchTest : public ::testing::Test {
 protected:
  explicit MouseDispatchTest(bool backupEngine = false)
      : session(QStringList(), StudyMode::SentenceStudy, backupEngine,
                std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample())) {
    // The lesson is saved at once so that SavedRecords has a file to read and a later save can be
    // compared with it. The check is an EXPECT because a fatal ASSERT returns from its function,
    // which a constructor does not allow.
    session.SetLesson(testing::TimedLesson(3), 1);
    EXPECT_TRUE(session.app.library().SaveData());
    // The hook notes the menu's name. It captures this fixture, so it must not outlive it.
    SetPopupHook([this](MenuItem& menu, const QPoint&) { popups.push_back(menu.Name()); });
    // Prompts raised while the session was being set up must not count as a test's own.
    dialogs().ClearLog();
  }
  // The hook is taken off before the members are destroyed, so no late popup can write into a list
  // that is gone.
  ~MouseDispatchTest() override { SetPopupHook(nullptr); }

  Form1& form() { return session.form(); }
  SharedState& state() { return session.state(); }
  ScriptedDialogs& dialogs() { return session.platform.dialogs; }
  std::vector<QString> Messages() {
    std::vector<QString> shown;
    for (const auto& box : dialogs().Log()) shown.push_back(box.prompt);
    return shown;
  }
  // Reads the lesson back from disk, not from the state, so it shows what was really saved. A file
  // that cannot be read counts as empty text.
  QStringList SavedRecords() {
    const QString path = session.app.library().LessonPath(state().CurrentBook, state().LessonIndex);
    return lesson::SplitRecords(lesson::ReadLessonFile(path).value_or(QString()));
  }

  StudySession session;
  std::vector<QString> popups;
};

// ---- IconImage

TEST_F(MouseDispatchTest, IconPressesAndReleasesActOnlyForTheirIndexes) {
  // One event on one icon, with the prompts and menu names it should leave behind; empty lists
  // mean that nothing may happen.
  struct Case {
    int icon;
    bool press;
    std::vector<QString> messages;
    std::vector<QString> menus;
  };
  const Case cases[] = {
      {17, true, {}, {QStringLiteral("MiniSet")}},  // the mini strip's settings icon, any button
      {55, true, {QStringLiteral("该句已拼写完成")}, {}},
      {56, true, {QStringLiteral("该句已拼写完成")}, {}},
      {28, false, {QStringLiteral("当前句为重点句")}, {}},
      {28, true, {}, {}},   // the key-sentence mark answers its release only
      {17, false, {}, {}},  // and the settings icon its press only
      {16, true, {}, {}},
      {16, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.icon << (c.press ? " press" : " release"));
    // Both records are emptied for each case, or the prompts and menus of an earlier icon would be
    // counted again.
    dialogs().ClearLog();
    popups.clear();
    if (c.press) {
      // The index is given twice, once to pick the element and once as the event's own argument,
      // which is how the handler learns the icon. Button 2, the right one, is used for presses and
      // releases alike, so no listed action may depend on the left button.
      emit form().IconImage(c.icon).MouseDown(c.icon, 2, 0, 10, 10);
    } else {
      emit form().IconImage(c.icon).MouseUp(c.icon, 2, 0, 10, 10);
    }
    std::vector<QString> messages = Messages();
    // Finishing the spelling raises further boxes after this prompt, so only the first is
    // compared. Cases that expect no message are not shortened and still fail on any box.
    if (!messages.empty() && messages[0] == QStringLiteral("该句已拼写完成")) messages.resize(1);  // the results panel's own
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(popups, c.menus);
  }
}

TEST_F(MouseDispatchTest, TheLevelIconsPauseAndExplainTheLevelsAndOnlyTheTitleIconDoubleClickToggles) {
  // One box for each icon is required; its wording is left open.
  for (int icon : {64, 66, 67}) {
    SCOPED_TRACE(icon);
    dialogs().ClearLog();
    emit form().IconImage(icon).MouseDown(icon, 1, 0, 10, 10);
    EXPECT_EQ(dialogs().Log().size(), 1u);
  }
  // The window state is read from the maximise button, which is hidden while the window is
  // maximised. Comparing with the starting value lets the test begin in either state.
  const bool maximised = !form().MaxCommand->Visible();
  // Icon 17 answers a press with a menu, but its double click must leave the window as it is; icon
  // 20 then has to flip it.
  emit form().IconImage(17).DblClick(17);
  EXPECT_EQ(!form().MaxCommand->Visible(), maximised);
  emit form().IconImage(20).DblClick(20);
  EXPECT_EQ(!form().MaxCommand->Visible(), !maximised);
}

TEST_F(MouseDispatchTest, TheReverseRewriteIconClearsTheBoxOnlyWhileTheWordRightBubbleShows) {
  form().BackText->SetText(QStringLiteral("word"));
  state().BackFillCount = 2;
  // With the bubble hidden the release must leave both the text and the fill count. With it shown
  // both are reset together, since a count of 2 beside an empty box would not match.
  form().Picture7(elements::kWordRightBubble).SetVisible(false);
  emit form().IconImage(13).MouseUp(13, 1, 0, 1, 1);
  EXPECT_EQ(form().BackText->Text(), QStringLiteral("word"));
  EXPECT_EQ(state().BackFillCount, 2);
  form().Picture7(elements::kWordRightBubble).SetVisible(true);
  emit form().IconImage(13).MouseUp(13, 1, 0, 1, 1);
  EXPECT_EQ(form().BackText->Text(), QString());
  EXPECT_EQ(state().BackFillCount, 0);
}

// ---- Picture7

TEST_F(MouseDispatchTest, AMovablePanelFollowsTheLeftButtonOnlyAndKeepsAGrabStripInside) {
  const float r = state().DpiRatio;
  // The width of the strip that must remain inside the window on each side, scaled like the other
  // distances.
  const float grab = 300 * r;
  for (auto name : {elements::kStatisticsPanel, elements::kNotePanel, elements::kRenamePanel}) {
    const int index = elements::Number(name);
    SCOPED_TRACE(index);
    PictureBox& panel = form().Picture7(index);
    // Each panel starts from the same known place, so the expected positions below do not depend
    // on the design.
    panel.Move(1000, 1000);
    ControlArray<PictureBox, elements::Picture7>& events = form().Picture7;
    // A right press still takes the press point; only the left button alone drags.
    emit events(index).MouseDown(index, 2, 0, 100, 50);
    // Neither the right button nor both buttons together (1 + 2 = 3) may move the panel.
    emit events(index).MouseMove(index, 2, 0, 400, 250);
    emit events(index).MouseMove(index, 3, 0, 400, 250);
    EXPECT_FLOAT_EQ(panel.Left(), 1000);
    // The panel moves by the distance between pointer and press point: 1000 + (400 - 100) = 1300
    // across and 1000 + (250 - 50) = 1200 down. It uses the point taken by the right press above.
    emit events(index).MouseMove(index, 1, 0, 400, 250);
    EXPECT_FLOAT_EQ(panel.Left(), 1300);
    EXPECT_FLOAT_EQ(panel.Top(), 1200);
    // Far past the right and bottom edges, then past the left and top: a strip stays inside.
    emit events(index).MouseMove(index, 1, 0, 100 + form().ScaleWidth() * 2, 50 + form().ScaleHeight() * 2);
    // Without the limit the panel would go two window widths further right. Its left edge stops
    // one strip short of the window's right edge, and the top likewise at the bottom.
    EXPECT_FLOAT_EQ(panel.Left(), form().ScaleWidth() - grab);
    EXPECT_FLOAT_EQ(panel.Top(), form().ScaleHeight() - grab);
    emit events(index).MouseMove(index, 1, 0, -form().ScaleWidth() * 3, -form().ScaleHeight() * 3);
    // On this side the limit depends on the panel's size: a panel 3000 wide with a strip of 300
    // stops at -2700, leaving its last 300 in view.
    EXPECT_FLOAT_EQ(panel.Left(), grab - panel.Width());
    EXPECT_FLOAT_EQ(panel.Top(), grab - panel.Height());
  }
  // A panel that is not movable stays.
  PictureBox& tip = form().Picture7(elements::kFullTextTip);
  // The same press and move on the tip must have no effect, so the drag is tied to certain indexes
  // and not to the whole array.
  const float left = tip.Left();
  emit form().Picture7(elements::kFullTextTip).MouseDown(elements::Number(elements::kFullTextTip), 1, 0, 0, 0);
  emit form().Picture7(elements::kFullTextTip).MouseMove(elements::Number(elements::kFullTextTip), 1, 0, 500, 500);
  EXPECT_FLOAT_EQ(tip.Left(), left);
}

// A movable panel's title strip covers the top of its background: pressed there, the panel moves
// with the left button alone, as it does by the rest of its background.
TEST_F(MouseDispatchTest, AMovablePanelMovesByItsTitleStripToo) {
  // Pairs each panel with the label that lies over its top.
  struct Case {
    elements::Picture7 panel;
    elements::Label1 title;
  };
  for (const Case& c : {Case{elements::kStatisticsPanel, elements::kStatisticsTitle},
                        Case{elements::kImportNotice, elements::kImportNoticeTitle},
                        Case{elements::kNotePanel, elements::kNoteTitle},
                        Case{elements::kRenamePanel, elements::kRenameTitle}}) {
    SCOPED_TRACE(elements::Number(c.panel));
    PictureBox& panel = form().Picture7(c.panel);
    panel.Move(1000, 1000);
    const int title = elements::Number(c.title);
    // The title has to be a child of the panel it drags. It then travels along, and its events
    // reach the label's handler instead of the panel's.
    ASSERT_EQ(form().Label1(c.title).parentWidget(), &panel);
    ControlArray<Label, elements::Label1>& labels = form().Label1;
    // The press comes through Label1, yet the expected shift is that of the panel's own drag: 300
    // across and 200 down.
    emit labels(title).MouseDown(title, 1, 0, 100, 50);
    emit labels(title).MouseMove(title, 2, 0, 400, 250);
    EXPECT_FLOAT_EQ(panel.Left(), 1000) << "not with the right button";
    emit labels(title).MouseMove(title, 1, 0, 400, 250);
    EXPECT_FLOAT_EQ(panel.Left(), 1300);
    EXPECT_FLOAT_EQ(panel.Top(), 1200);
  }
}

TEST_F(MouseDispatchTest, TheReverseAnswerAreaStepsOnlyWithTheCompletionBubbleUp) {
  PictureBox& area = form().Picture7(elements::kReverseTypingArea);
  // The hint is shown first so that the click has something to close. Without the completion
  // bubble that is all the click does, and the sentence number stays at 1.
  form().Picture7(elements::kWordHintTip).SetVisible(true);
  form().Picture7(elements::kCompletionBubble).SetVisible(false);
  emit area.Click(elements::Number(elements::kReverseTypingArea));
  EXPECT_EQ(state().f, 1);
  EXPECT_FALSE(form().Picture7(elements::kWordHintTip).Visible());
  // The bubble is the only thing changed between the two clicks, so it alone decides whether the
  // sentence moves from 1 to 2.
  form().Picture7(elements::kCompletionBubble).SetVisible(true);
  emit area.Click(elements::Number(elements::kReverseTypingArea));
  EXPECT_EQ(state().f, 2);
  // A right press pops its settings menu up.
  emit area.MouseDown(elements::Number(elements::kReverseTypingArea), 2, 0, 0, 0);
  EXPECT_EQ(popups, std::vector<QString>{QStringLiteral("BackSet")});
}

// ---- Label1

TEST_F(MouseDispatchTest, HoversOverTipTextsCloseTheTipsAndTheListHeadingHonoursMenuWordSen) {
  using namespace elements;
  form().Picture7(kFullTextTip).SetVisible(true);
  emit form().Label1(129).MouseMove(129, 0, 0, 1, 1);
  EXPECT_FALSE(form().Picture7(kFullTextTip).Visible());
  // The timer is started by hand, so finding it stopped can only come from the move over the
  // caption.
  form().Timer25[Form1::kHideEndHints]->setEnabled(true);
  emit form().Label1(128).MouseMove(128, 0, 0, 1, 1);
  EXPECT_FALSE(form().Timer25[Form1::kHideEndHints]->enabled());
  PictureBox& tipBox = form().Picture7(kSentenceTipBox);
  tipBox.SetVisible(true);
  // While this flag is set a move over the list heading must leave the tip box open; once it is
  // cleared, the same move closes it.
  state().MenuWordSen = true;
  emit form().Label1(kWordListBand).MouseMove(Number(kWordListBand), 0, 0, 1, 1);
  EXPECT_TRUE(tipBox.Visible());
  state().MenuWordSen = false;
  emit form().Label1(kWordListBand).MouseMove(Number(kWordListBand), 0, 0, 1, 1);
  EXPECT_FALSE(tipBox.Visible());
  // The tip box's Chinese line drags the box with the left button alone.
  tipBox.Move(2000, 2000);
  // Pressed at 30 and moved to 130, the box shifts by 100, from 2000 to 2100. The move with the
  // right button in between must not shift it.
  emit form().Label1(kSentenceTipChinese).MouseDown(Number(kSentenceTipChinese), 1, 0, 30, 30);
  emit form().Label1(kSentenceTipChinese).MouseMove(Number(kSentenceTipChinese), 2, 0, 130, 130);
  EXPECT_FLOAT_EQ(tipBox.Left(), 2000);
  emit form().Label1(kSentenceTipChinese).MouseMove(Number(kSentenceTipChinese), 1, 0, 130, 130);
  EXPECT_FLOAT_EQ(tipBox.Left(), 2100);
}

// The word-browse panel's badges: the exam tag's tip reads the tag's vocabulary, the level icon's
// the frequency level; each stands under its badge and takes the other away, and a move over the
// panel takes both. The fill-in panel's tag has no tip.
TEST_F(MouseDispatchTest, TheWordBrowseBadgesTipsStandUnderTheirBadgesOneAtATime) {
  using namespace elements;
  PictureBox& examTip = form().Picture7(kWordBrowsingExamTip);
  PictureBox& levelTip = form().Picture7(kWordBrowsingLevelTip);
  const Label& examText = form().Label1(kWordBrowsingExamTipText);
  PictureBox& tagBox = form().Picture7(kWordBrowsingExamTag);
  Image& icon = form().IconImage(kWordBrowsingLevelIcon);
  // The tips must share the panel with their badges, because the positions below are compared
  // without any conversion.
  ASSERT_EQ(examTip.Container(), form().VoiceModePicture);
  ASSERT_EQ(levelTip.Container(), form().VoiceModePicture);
  // Fixed places and sizes for the two badges, so the tips' expected positions can be worked out
  // by hand.
  tagBox.Move(1500, 990, 600, 240);
  icon.Move(1200, 1005, 240, 165);
  // The level tip takes its text from this caption, not from the icon.
  form().Label7(0).SetCaption(QStringLiteral("四星级高频词"));
  // The tip drops the brackets and adds the word for vocabulary, for Latin and Chinese tags alike.
  const struct {
    const char* tag;
    const char* tip;
  } tags[] = {{"(GRE)", "GRE词汇"}, {"(四级)", "四级词汇"}, {"(初中)", "初中词汇"}};
  for (float r : {1.0f, 1.25f}) {
    // Set directly, so the next move has to read the ratio afresh. Only the gaps scale with it;
    // the badges stay where they were put.
    state().DpiRatio = r;
    for (const auto& c : tags) {
      SCOPED_TRACE(::testing::Message() << c.tag << " at " << r);
      form().Label1(kWordBrowsingExamTagText).SetCaption(QString::fromUtf8(c.tag));
      // Shown before the move to prove that the exam tip takes it away, not merely that it was
      // never up.
      levelTip.SetVisible(true);
      emit form().Label1(kWordBrowsingExamTagText).MouseMove(Number(kWordBrowsingExamTagText), 0, 0, 30, 30);
      EXPECT_EQ(examText.Caption(), QString::fromUtf8(c.tip));
      EXPECT_TRUE(examTip.Visible());
      EXPECT_FALSE(levelTip.Visible());
      EXPECT_FLOAT_EQ(examTip.Left(), 1500);
      // The tip stands 30 r under the badge: 990 + 240 + 30 = 1260 at ratio 1, and 1267.5 at 1.25.
      EXPECT_FLOAT_EQ(examTip.Top(), 990 + 240 + 30 * r);
      // A text of no width would pass the two width checks that follow, so it is ruled out first.
      EXPECT_GT(examText.Width(), 0);
      EXPECT_FLOAT_EQ(examTip.Width(), examText.Width() + 120 * r);
      EXPECT_LE(examText.Left() + examText.Width(), examTip.Width()) << "the text lies inside its tip";
    }
    // The exam tip is still up from the last tag, so this move has to swap the two.
    emit icon.MouseMove(Number(kWordBrowsingLevelIcon), 0, 0, 30, 30);
    EXPECT_TRUE(levelTip.Visible());
    EXPECT_FALSE(examTip.Visible());
    EXPECT_EQ(form().Label1(kWordBrowsingLevelTipText).Caption(), QStringLiteral("四星级高频词"));
    EXPECT_FLOAT_EQ(levelTip.Left(), 1200);
    // Measured from the icon's own bottom edge: 1005 + 165 + 30 = 1200 at ratio 1, and 1207.5 at
    // 1.25.
    EXPECT_FLOAT_EQ(levelTip.Top(), 1005 + 165 + 30 * r);
    const Label& levelText = form().Label1(kWordBrowsingLevelTipText);
    EXPECT_LE(levelText.Left() + levelText.Width(), levelTip.Width()) << "the longest level reads whole";
  }
  // The panel's own move takes both away.
  examTip.SetVisible(true);
  // The level tip is still up from the loop and the exam tip has just been shown again, so both
  // are there to be closed. The panel is no array element, hence the index -1.
  emit form().VoiceModePicture->MouseMove(-1, 0, 0, 100, 100);
  EXPECT_FALSE(levelTip.Visible());
  EXPECT_FALSE(examTip.Visible());
  // The fill-in panel's tag and the other level icons show neither.
  const QString before = examText.Caption();
  // A tag of the same form is put here, so a handler wrongly shared with this label would change
  // the tip's text. That is why the text is compared as well as the two tips' visibility.
  form().Label1(273).SetCaption(QStringLiteral("(六级)"));
  emit form().Label1(273).MouseMove(273, 0, 0, 30, 30);
  for (int other : {66, 67}) emit form().IconImage(other).MouseMove(other, 0, 0, 30, 30);
  EXPECT_FALSE(levelTip.Visible());
  EXPECT_FALSE(examTip.Visible());
  EXPECT_EQ(examText.Caption(), before);
}

TEST_F(MouseDispatchTest, APressOnTheWordBrowseHeadwordShowsItsCardAndCancelsAPendingHide) {
  // The first token is parsed so that a base form exists; the press takes the card's word from
  // there and not from the label's caption.
  state().ParseTokenIndex = 1;
  session.app.words().ParseSenWord();
  ASSERT_FALSE(state().ParsedBaseForm.isEmpty());
  // Edit mode and the hide timer are both switched on beforehand, so the press has to clear them.
  // A timer left running could close the card just after it opened.
  state().WordEditMode = true;
  form().Timer25[Form1::kHideWordCard]->setEnabled(true);
  emit form().Label1(elements::kWordBrowsingHeadword)
      .MouseDown(elements::Number(elements::kWordBrowsingHeadword), 2, 0, 1, 1);
  EXPECT_EQ(state().CurrentWord, state().ParsedBaseForm);
  EXPECT_FALSE(state().WordEditMode);
  EXPECT_FALSE(form().Timer25[Form1::kHideWordCard]->enabled());
  // The window may not have been created yet, so the pointer is checked before it is used.
  const WordPictureForm* card = session.app.wordCard().Window.IfLoaded();
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->isVisible());
}

// The same fixture with the backup engine chosen, whose player position a test can set directly.
class BackupEngineDispatchTest : public MouseDispatchTest {
 protected:
  BackupEngineDispatchTest() : MouseDispatchTest(true) {}
};

TEST_F(BackupEngineDispatchTest, TheStartCaptionTakesTheEnginesPositionInSecondsAndSavesTheLesson) {
  // The player counts in milliseconds and the lesson in seconds, so 1250 becomes 1.25.
  session.Player().setPosition(1250);
  // The end time is typed only into its box. Finding 3.5 in the file shows that the press saves
  // both boxes, not just the one it fills.
  form().Text1(1).SetText(QStringLiteral("3.5"));
  // Any button acts.
  emit form().Label1(124).MouseDown(124, 2, 0, 1, 1);
  EXPECT_EQ(form().Text1(0).Text(), QStringLiteral("1.25"));
  const QStringList saved = SavedRecords();
  ASSERT_EQ(saved.size(), 3);
  // Fields 3 and 4 of a record hold the start and end times, and record 0 is sentence 1, the
  // current one.
  EXPECT_EQ(lesson::Field(saved[0], 3), QStringLiteral("1.25"));
  EXPECT_EQ(lesson::Field(saved[0], 4), QStringLiteral("3.5"));
  // The next sentence must keep the start time it was given, so the save changes no neighbour.
  EXPECT_EQ(lesson::Field(saved[1], 3), lesson::Field(testing::TimedLesson(3)[1], 3));
  // The release does nothing more.
  form().Text1(0).SetText(QStringLiteral("9"));
  // The box now differs from the file, so a release that saved again would show up as 9 in the
  // record.
  emit form().Label1(124).MouseUp(124, 1, 0, 1, 1);
  EXPECT_EQ(lesson::Field(SavedRecords()[0], 3), QStringLiteral("1.25"));
}

}  // namespace
}  // namespace sundrel
