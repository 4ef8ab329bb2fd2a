// The help boxes behind the "更多" links of the study panels: one title and one list of lines per
// box, shown as they are, whatever keys and settings are in force.

#include "window/commands/help_texts.h"

#include "modes/study_mode.h"

namespace sundrel {

namespace {

// Only the full-text box takes this title. The other boxes take kActionsFirst, which has the same
// words the other way round.
const QString kKeysFirst = QStringLiteral("快捷键 & 操作说明");
const QString kActionsFirst = QStringLiteral("操作说明 & 快捷键");

// The sentence keys of the dictation boxes, in the order the test variants and free spelling list
// them.
QStringList SentenceKeyLines() {
  // The order matters beyond the display: DictationPracticeLines picks lines by position, 0 to 5
  // as a block, then 7, then 6. A line added or moved here shifts those picks and changes each box
  // that appends the whole list.
  return {
      QStringLiteral("F9： 朗读句子"),
      QStringLiteral("F10：英文句子提示"),
      QStringLiteral("F11：中文句子提示"),
      QStringLiteral("F12：重做当前句子"),
      QStringLiteral("PageUp或方向键上：上一句"),
      QStringLiteral("PageDown或方向键下：下一句"),
      QStringLiteral("Ctrl+F9：常速朗读-慢速朗读切换"),
      QStringLiteral("Alt键：A-B复读（朗读时连按选择AB点并复读）"),
  };
}
// Kept out of SentenceKeyLines because two practice boxes put the "\" line between the sentence
// keys and this closing line.
const QString kPauseLine = QStringLiteral("Pause Break键：暂停朗读");

// The empty strings set the three groups apart; Message() turns each into a blank line.
const HelpBox kFullTextHelp{kKeysFirst,
                            {
                                QStringLiteral("【主要快捷键 & 操作说明】"),
                                QString(),
                                QStringLiteral("点击句子：选择并朗读句子"),
                                QStringLiteral("右键点击句中单词：查词并朗读"),
                                QStringLiteral("双击英文句子：显示中文（英文模式下）"),
                                QStringLiteral("鼠标按住句中单词（或查词窗口中的单词）：查看单词详解"),
                                QStringLiteral("鼠标按住查词窗口中的文本图标：用该单词做填空"),
                                QStringLiteral("点击页面空白处：暂停朗读，右键点击弹出功能菜单"),
                                QString(),
                                QStringLiteral("【辅助快捷键 & 操作说明】"),
                                QString(),
                                QStringLiteral("Ctrl键+鼠标点击句子：添加或取消重点句"),
                                QStringLiteral("Ctrl键+鼠标右键点击句中单词：添加或取消生词"),
                                QStringLiteral("Shift键+鼠标点击句子：将当前句子导入笔记本"),
                                QStringLiteral("Alt键+鼠标点击句中单词：查词并朗读（同右键点击单词）"),
                                QString(),
                                QStringLiteral("【生词列表快捷键 & 操作说明】"),
                                QString(),
                                QStringLiteral("点击生词列表中的单词：朗读单词，右击弹出功能菜单"),
                                QStringLiteral("双击生词列表中的单词：查看并朗读单词所在句"),
                                QStringLiteral("按住生词列表中的单词：查看单词详细解释"),
                                QStringLiteral("按住生词列表中的文本图标：用该单词做填空"),
                            }};

// The practice box lists Alt before Ctrl+F9.
QStringList DictationPracticeLines() {
  const QStringList keys = SentenceKeyLines();
  // mid(0, 6) takes F9 to PageDown; keys[7] is the Alt line and keys[6] the Ctrl+F9 line. With 8
  // lines before them and 4 in the last group, the box has 8 + 6 + 4 = 18 lines.
  return QStringList{
             QStringLiteral("鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示"),
             QStringLiteral("鼠标点击句中已拼写的单词：查词并朗读"),
             QStringLiteral("鼠标按住“删除”按钮：快速删除单词/重置当前句子"),
             QStringLiteral("鼠标按住“填写”按钮：快速填写单词/显示整条句子"),
             QStringLiteral("鼠标按住“提示”按钮：提示整条句子"),
             QStringLiteral("F6：单词词义、字母、读音等顺序提示（连续按下）"),
             QStringLiteral("F7或方向键左：向前删除单词"),
             QStringLiteral("F8或方向键右：向后填写单词"),
         } +
         keys.mid(0, 6) + QStringList{keys[7], keys[6], QStringLiteral("“\\”键：逐字母填写单词"), kPauseLine};
}

// Built at program start, in the order of definition within the file, so the titles and kPauseLine
// it uses must stay above it. The same holds for the boxes below.
const HelpBox kDictationPracticeHelp{kActionsFirst, DictationPracticeLines()};

// QStringList is written out because a bare braced list cannot stand on the left of +. The box
// comes to 4 + 8 + 1 = 13 lines.
const HelpBox kDictationTestHelp{
    kActionsFirst,
    QStringList{
        QStringLiteral("鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。"),
        QStringLiteral("鼠标点击句中已拼写的单词：查词并朗读"),
        QStringLiteral("鼠标按住“提示”按钮：提示整条句子"),
        QStringLiteral("F6：单词词义、字母、读音等顺序提示（连续按下）"),
    } + SentenceKeyLines() + QStringList{kPauseLine}};

// Spells out its own keys instead of adding SentenceKeyLines, because PageUp and PageDown move by
// word here and by sentence there.
const HelpBox kFillInHelp{
    kActionsFirst,
    {
        QStringLiteral("鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示"),
        QStringLiteral("鼠标点击句中其它单词：指定填空词"),
        QStringLiteral("鼠标点击单词提示文本：查词并朗读"),
        QStringLiteral("F7或方向键左：删除当前单词"),
        QStringLiteral("F8或方向键右：填写当前单词"),
        QStringLiteral("F9： 朗读句子"),
        QStringLiteral("F11：中文句子提示"),
        QStringLiteral("PageUp或方向键上：上一词"),
        QStringLiteral("PageDown或方向键下：下一词"),
        QStringLiteral("“\\”键：逐字母填写单词"),
    }};

// Reverse dictation: the test box leaves out the lines of filling by mouse and by "\".
HelpBox ReverseHelp(bool test) {
  // Both variants grow from this one list, so a shared line is changed once for both. Practice
  // ends with 17 lines and the test with 15.
  QStringList lines{
      QStringLiteral("鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口"),
      QStringLiteral("鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态"),
  };
  // Appended at this point so that it stands third, right after the two lines on clicking words.
  if (!test) lines << QStringLiteral("鼠标点击拼写框：逐字母填写当前单词，右键点击可提示");
  lines << QStringLiteral("鼠标按住“提示”按钮：提示整条句子") << QStringLiteral("F6：单词词义、字母、读音等顺序提示（连续按下）")
        << QStringLiteral("F7或方向键左：前移需要拼写的单词") << QStringLiteral("F8或方向键右：后移需要拼写的单词")
        << SentenceKeyLines();
  if (!test) lines << QStringLiteral("“\\”键：逐字母填写单词");
  lines << kPauseLine;
  return {kActionsFirst, lines};
}

const HelpBox kReversePracticeHelp = ReverseHelp(false);
const HelpBox kReverseTestHelp = ReverseHelp(true);

const HelpBox kFreeSpellingHelp{kActionsFirst, QStringList{
                                                   QStringLiteral("鼠标点击隐藏状态的英文：显示英文句子"),
                                                   QStringLiteral("鼠标点击隐藏状态的中文：显示中文句子"),
                                                   QStringLiteral("鼠标右键点击显示的英文句子：查词并朗读"),
                                                   QStringLiteral("回车键：检查句子"),
                                                   QStringLiteral("F7：向前删除句子"),
                                                   QStringLiteral("F8：向后填写句子"),
                                               } + SentenceKeyLines() + QStringList{kPauseLine}};

}  // namespace

// An empty entry gives two breaks in a row: "a", "", "b" becomes a, CR LF, CR LF, b. An empty list
// gives an empty string.
QString HelpBox::Message() const { return lines.join(QStringLiteral("\r\n")); }

// The pointer is to a constant of this file that lives as long as the program, so the caller must
// not delete it. `test` changes the answer for two modes only and is ignored for the rest.
const HelpBox* ModeHelp(StudyMode mode, bool test) {
  switch (mode) {
    case StudyMode::FullText: return &kFullTextHelp;
    case StudyMode::DictationTest: return test ? &kDictationTestHelp : &kDictationPracticeHelp;
    case StudyMode::SentenceFillIn: return &kFillInHelp;
    case StudyMode::ReverseDictation: return test ? &kReverseTestHelp : &kReversePracticeHelp;
    case StudyMode::FreeSpelling: return &kFreeSpellingHelp;
    // ShowModeHelp relies on this null to do nothing for a mode without a box.
    default: return nullptr;
  }
}

}  // namespace sundrel
