// The current sentence as word labels: one label per token in every single-sentence panel,
// flowed in lines in the sentence panel, new words coloured, blanks, covers and slots for the
// words only, and the word bank of word ordering.
#include <gtest/gtest.h>

#include <vector>

#include "support/study_fixture.h"
#include "media/caption_bar.h"
#include "modes/dictation/dictation.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;

QString English(const QString& field) { return field + "#中文#1#2#############"; }

QStringList Shown(DrawnArray<DrawnLabel>& labels, int n) {
  QStringList captions;
  for (int i = 1; i <= n; ++i) captions << (labels(i).Visible() ? labels(i).Caption() : QStringLiteral("<hidden>"));
  return captions;
}

TEST(WordLabelsTest, TokensGiveOneLabelEachAndOnlyWordsBecomeBlanks) {
  struct Case {
    QString field;
    int words;
    int blanks;
    QStringList bank;
  };
  const Case cases[] = {
      {"^Hello$hello$$$$$^, ^world$world$◆$$$$^.^", 4, 2, {"Hello", "world"}},
      {"^^", 1, 0, {}},
      {"^3$three$$$$$^ ^apples$apple$$$$$^", 3, 1, {"apples"}},
      {"^中文$zhongwen$$$$$^ ^I$i$$$$$^", 3, 1, {"I"}},
      {"", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.toStdString());
    StudySession session({English(c.field)});
    const SharedState& s = session.state();
    EXPECT_EQ(s.SenWordCount, c.words);
    EXPECT_EQ(s.SenBlankCount, c.blanks);
    Form1& form = session.form();
    QStringList bank;
    for (int k = 1; k <= c.blanks; ++k) bank << form.ShowClickLabel(k).Caption();
    EXPECT_EQ(bank, c.bank);
  }
}

TEST(WordLabelsTest, EachPanelShowsTheTokensItsOwnWay) {
  StudySession session({});
  session.state().WordColor = RGB(200, 30, 30);  // unlike every other text colour
  session.SetLesson({English("^Hello$hello$$$$$^, ^world$world$◆$$$$^.^")});
  Form1& form = session.form();
  const qint32 cover = form.Label1(220).BackColor();
  const qint32 theme = form.AllWordTextPicture->BackColor();
  const qint32 plain = form.SenWordLabel(0).ForeColor();

  EXPECT_EQ(Shown(form.SenWordLabel, 4), QStringList({"Hello", ", ", "world", "."}));
  // The new word is coloured in the sentence panel and the word-browsing panel only.
  EXPECT_EQ(form.SenWordLabel(1).ForeColor(), plain);
  EXPECT_EQ(form.SenWordLabel(3).ForeColor(), session.state().WordColor);
  EXPECT_EQ(form.RecordWordLabel(3).ForeColor(), session.state().WordColor);
  EXPECT_NE(form.CurrentWordSenLabel(3).ForeColor(), session.state().WordColor);
  // Words show the word pointer, the rest the arrow.
  EXPECT_EQ(form.SenWordLabel(1).MousePointer(), vbCustom);
  EXPECT_EQ(form.SenWordLabel(2).MousePointer(), vbArrow);
  EXPECT_EQ(form.ClickWordLabel(4).MousePointer(), vbArrow);

  // Identification by ear: words are blocks in the cover colour over their underline.
  EXPECT_EQ(form.ClickWordLabel(1).BackColor(), cover);
  EXPECT_EQ(form.ClickWordLabel(1).ForeColor(), cover);
  EXPECT_TRUE(form.ClickWordLine(1).Visible());
  EXPECT_EQ(form.ClickWordLine(1).BorderColor(), cover);
  EXPECT_EQ(form.ClickWordLabel(2).BackColor(), theme);
  EXPECT_FALSE(form.ClickWordLine(2).Visible());
  // Dictation: a word is invisible text over its blank.
  EXPECT_EQ(form.WriteWordLabel(3).ForeColor(), theme);
  EXPECT_TRUE(form.WriteWordLine(3).Visible());
  EXPECT_EQ(form.WriteWordLabel(4).ForeColor(), RGB(0, 0, 0));
  EXPECT_FALSE(form.WriteWordLine(4).Visible());
  // Word ordering: empty slots for the words, the separators shown.
  EXPECT_EQ(Shown(form.OrderLabel, 4), QStringList({"<hidden>", ", ", "<hidden>", "."}));
  EXPECT_TRUE(form.OrderLine(1).Visible());
  EXPECT_FALSE(form.OrderLine(2).Visible());
  // Reverse dictation: blocks, no underlines.
  EXPECT_EQ(form.BackLabel(3).BackColor(), cover);
  EXPECT_FALSE(form.BackLine(1).Visible());
  // Sentence fill-in: the underline is placed under the word but left to the fill-in code.
  EXPECT_FALSE(form.CurrentWordSenLine(1).Visible());
  EXPECT_EQ(form.CurrentWordSenLine(1).X2() - form.CurrentWordSenLine(1).X1(), form.SenWordLabel(1).Width());
  EXPECT_EQ(form.CurrentWordSenLine(1).Y1(), form.SenWordLabel(1).Top() + form.SenWordLabel(1).Height());

  // Every copy stands where the sentence panel's label stands.
  for (DrawnArray<DrawnLabel>* copy : {&form.ClickWordLabel, &form.WriteWordLabel, &form.OrderLabel, &form.BackLabel}) {
    EXPECT_EQ((*copy)(3).Left(), form.SenWordLabel(3).Left());
    EXPECT_EQ((*copy)(3).Top(), form.SenWordLabel(3).Top());
  }
  // The bank lies 140 twips under the slots; the marks follow the last token.
  EXPECT_EQ(form.ShowClickLabel(0).Top(), form.OrderLabel(4).Top() + form.OrderLabel(4).Height() + 140);
  EXPECT_EQ(form.Picture7(35).Left(), form.SenWordLabel(4).Left() + form.SenWordLabel(4).Width() + 30);
  EXPECT_EQ(form.IconImage(28).Left(), form.Picture7(35).Left());
  // The caption bar holds the tokens on one provisional line.
  Form15& bar = *session.app.Form15;
  EXPECT_EQ(bar.Label1(3).Caption(), "world");
  EXPECT_EQ(bar.Label1(2).Top(), bar.Label1(1).Top());
  EXPECT_EQ(session.state().CaptionLineWidth, bar.Label1(4).Left() + bar.Label1(4).Width() - bar.Label1(1).Left());
  // Only the text of the bar shows over the video: its blue background is keyed out.
  EXPECT_EQ(bar.BackColor(), RGB(0, 0, 255));
  EXPECT_EQ(bar.ColorKey(), bar.BackColor());
  EXPECT_EQ(bar.WordsPicture->BackColor(), bar.BackColor());
}

TEST(WordLabelsTest, WordsWrapAtThePanelMarginAndPunctuationStaysOnItsLine) {
  // Thirty words make several lines in the sentence panel.
  QString field = "^";
  for (int i = 0; i < 30; ++i) field += QStringLiteral("words%1$w$$$$$^ ^").arg(QChar(u'a' + i % 26));
  field += QStringLiteral("end$end$$$$$^.^");
  StudySession session({English(field)});
  Form1& form = session.form();
  const int n = session.state().SenWordCount;
  ASSERT_EQ(n, 62);
  const float right = form.SenModePicture->Width() - 300;
  const float firstLeft = form.SenWordLabel(1).Left();
  EXPECT_EQ(firstLeft, session.state().fwl) << "the first token starts at the word left margin";
  int lines = 1;
  for (int i = 2; i <= n; ++i) {
    const DrawnLabel& word = form.SenWordLabel(i);
    const DrawnLabel& before = form.SenWordLabel(i - 1);
    if (word.Top() != before.Top()) {
      ++lines;
      EXPECT_EQ(word.Left(), firstLeft);
      EXPECT_EQ(word.Top(), before.Top() + before.Height() + 60);
      EXPECT_TRUE(word.Caption().front().isLetter()) << "only a word starts a line";
    } else if (word.Caption().front().isLetter()) {
      EXPECT_LE(word.Left() + word.Width(), right) << "a word that passes the margin moves down whole";
    }
  }
  EXPECT_GE(lines, 3);

  // A short sentence after it leaves the surplus labels hidden.
  session.SetLesson({English("^Hi$hi$$$$$^!^")});
  EXPECT_EQ(session.state().SenWordCount, 2);
  for (int i = 3; i <= n; ++i) {
    EXPECT_FALSE(form.SenWordLabel(i).Visible()) << i;
    EXPECT_FALSE(form.OrderLine(i).Visible()) << i;
  }
  EXPECT_EQ(session.state().SenBlankCount, 1);
}

TEST(WordLabelsTest, AFirstWordWiderThanThePanelMovesOneLineDown) {
  StudySession session({English(QStringLiteral("^%1$x$$$$$^").arg(QString(120, u'x')))});
  Form1& form = session.form();
  const DrawnLabel& word = form.SenWordLabel(1);
  const DrawnLabel& model = form.SenWordLabel(0);
  EXPECT_EQ(word.Top(), model.Top() + model.Height() + 60);
  EXPECT_EQ(word.Left(), model.Left() + model.Width());
}

// What every per-word element of the single-sentence panels and the caption bar shows.
std::vector<QString> PanelWords(App& app) {
  Form1& form = *app.Form1;
  std::vector<QString> shown{QStringLiteral("words %1 blanks %2").arg(app.state.SenWordCount).arg(app.state.SenBlankCount)};
  const auto place = [](const ControlProperties& c) {
    return QStringLiteral("%1,%2 %3x%4 fore %5 back %6 font %7 pointer %8")
        .arg(c.Left()).arg(c.Top()).arg(c.Width()).arg(c.Height())
        .arg(c.ForeColor()).arg(c.BackColor()).arg(c.FontSize()).arg(c.MousePointer());
  };
  for (DrawnArray<DrawnLabel>* labels : {&form.SenWordLabel, &form.RecordWordLabel, &form.ClickWordLabel,
                                         &form.WriteWordLabel, &form.CurrentWordSenLabel, &form.OrderLabel,
                                         &form.BackLabel, &form.ShowClickLabel, &app.Form15->Label1}) {
    for (DrawnLabel* label : labels->Elements())
      if (label->Index() > 0 && label->Visible())
        shown.push_back(labels->Name() + QString::number(label->Index()) + u' ' + label->Caption() + u' ' + place(*label));
  }
  for (DrawnArray<DrawnLine>* lines : {&form.ClickWordLine, &form.WriteWordLine, &form.CurrentWordSenLine,
                                       &form.OrderLine, &form.BackLine}) {
    for (DrawnLine* line : lines->Elements())
      if (line->Index() > 0 && line->Visible()) shown.push_back(lines->Name() + QString::number(line->Index()) + u' ' + place(*line));
  }
  return shown;
}

// A sentence's panels show the same whatever sentence was shown before it: a longer one with new
// words, a shorter one, itself.
TEST(WordLabelsTest, ASentenceShowsTheSameWordsWhateverCameBefore) {
  QString longField = QStringLiteral("^");
  for (int i = 0; i < 12; ++i) longField += QStringLiteral("long%1$long%1$%2$$$$^ ^").arg(i).arg(i % 3 ? QString() : QStringLiteral("◆"));
  const QStringList records = {English(longField), English("^Hi$hi$$$$$^, ^you$you$$$$$^.^"),
                               English("^One$one$$$$$^ ^two$two$◆$$$$^ ^three$three$$$$$^ ^four$four$$$$$^")};
  StudySession session(records);
  session.state().WordColor = RGB(200, 30, 30);
  const auto show = [&](int f) {
    session.state().f = f;
    session.app.presentation().ShowCurrentSen();
    return PanelWords(session.app);
  };
  for (int sentence = 1; sentence <= 3; ++sentence) {
    show(sentence);
    const std::vector<QString> again = show(sentence);
    for (int before = 1; before <= 3; ++before) {
      SCOPED_TRACE(::testing::Message() << "sentence " << sentence << " after " << before);
      show(before);
      EXPECT_EQ(show(sentence), again);
    }
  }
}

// The per-word labels and underlines are drawn by their panels: a long sentence makes no widget
// per piece, and what the panels paint is still the words.
TEST(WordLabelsTest, ALongSentenceMakesNoWidgetPerPiece) {
  auto widgets = [](StudySession& session) {
    return session.form().findChildren<QWidget*>().size() + session.app.Form15->findChildren<QWidget*>().size();
  };
  StudySession oneWord({English("^Hi$hi$$$$$^")});
  QString field = "^";
  for (int i = 0; i < 300; ++i) field += QStringLiteral("word$word$$$$$^ ^");
  StudySession long600({English(field)});
  ASSERT_EQ(long600.state().SenWordCount, 600);
  ASSERT_EQ(long600.form().SenWordLabel.UBound(), 600);
  EXPECT_EQ(widgets(long600), widgets(oneWord));
}

TEST(WordLabelsTest, PanelsPaintTheirWordsAndTheCaptionBarItsChineseLine) {
  StudySession session({English("^Hello$hello$$$$$^^")});
  Form1& form = session.form();
  // A pixel other than the panel's own colour inside a label's place on the panel.
  auto inked = [](QWidget& panel, const ControlProperties& label, qint32 background) {
    const QColor ground = *ColorFromNumber(background);
    const QImage image = panel.grab().toImage();
    const QRect place(qRound(label.Left() / 15), qRound(label.Top() / 15), qRound(label.Width() / 15),
                      qRound(label.Height() / 15));
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        if (image.pixelColor(x, y) != ground) return true;
      }
    }
    return false;
  };
  const DrawnLabel& word = form.SenWordLabel(1);
  ASSERT_TRUE(word.Visible());
  EXPECT_TRUE(inked(*form.SenModePicture, word, form.SenModePicture->BackColor()));
  DrawnLabel& slot = form.BackLabel(1);
  ASSERT_TRUE(slot.Visible());
  EXPECT_TRUE(inked(*form.BackModePicture, slot, form.BackModePicture->BackColor())) << "the cover block";

  Form15& bar = *session.app.Form15;
  bar.Label2->SetCaption(QString::fromUtf8("你好你好"));
  EXPECT_TRUE(inked(bar, *bar.Label2, bar.BackColor())) << "the Chinese line shows over the word box";
}

}  // namespace
}  // namespace sundrel
