#pragma once
// The elements of the control arrays Form1::Label1 and Form1::Picture7 that the program reaches by
// index, named by what each shows. The indexes are the window design's; the object names stay
// "Label1(n)" and "Picture7(n)".

namespace sundrel::elements {

// ---- Label1
constexpr int kFullTextTitle = 1;               // full-text panel: the lesson title
constexpr int kNoteCaption = 2;                 // "注释：" beside the sentence note
constexpr int kEnglishCaption = 3;              // "英文：" of the sentence panel
constexpr int kDictationChineseCaption = 4;     // "中文：" of the dictation panel
constexpr int kSpellingCaption = 5;             // "拼写：" beside the dictation typing line
constexpr int kAnswerMark = 6;                  // "A:" just above kSpellingCaption
constexpr int kSentenceStudyTitle = 7;          // sentence-study panel: the lesson title
constexpr int kSentenceCounter = 9;             // sentence panel: current sentence " / " count
constexpr int kFreeSpellingCounter = 10;        // free spelling: current sentence " / " count
constexpr int kTextViewTitle = 13;              // text-view panel: the lesson title
constexpr int kOrderingCounter = 20;            // word ordering: current sentence " / " count
constexpr int kDictationProgressCount = 27;     // dictation: written " / " blanks, left of the progress bar
constexpr int kRecallCounter = 43;              // text recall: current sentence " / " count
constexpr int kVideoTitle = 45;                 // video panel: the lesson title
constexpr int kFillInWordDoneText = 46;         // word fill-in: the text of kFillInWordDoneBubble
constexpr int kFillInWordCounter = 49;          // sentence fill-in: current new word " / " count
constexpr int kVersionLabel = 52;               // "版本： 1.0" in the bottom bar
constexpr int kChineseLineReference = 53;       // never shown: measures one line of Chinese
constexpr int kEnglishLineReference = 57;       // never shown: measures one line of English
constexpr int kHintButtonTipText = 91;          // dictation: the text of the hint button's tip
constexpr int kWordHintTipText = 95;            // the text of the word-row tip "再次点击或直接双击将自动进行填写"
constexpr int kWordLabelTipText = 97;           // the text of the phrase tip "右键点击可查看词组单词解释"
constexpr int kTypedTextMeasure = 59;           // never shown: measures the typed text in the typing box's font
constexpr int kOneLetterMeasure = 60;           // never shown: "A", the least width of the typing and fill-in boxes
constexpr int kReverseTypingCaption = 62;       // reverse dictation: caption of the typing box
constexpr int kReverseCompletionText = 64;      // text of the sentence completion bubble
constexpr int kReverseChineseLine = 69;         // reverse dictation: the Chinese of the sentence
constexpr int kReverseTypingHint = 70;          // reverse dictation: the typing instructions
constexpr int kFillInCounter = 71;              // fill-in dictation: current sentence " / " count
constexpr int kRightEdgeStrip = 237;            // the window's right edge: drags the width
constexpr int kBottomEdgeStrip = 238;           // the window's bottom edge: drags the height
constexpr int kDividerStrip = 112;              // transparent strip over the left column's divider
constexpr int kReverseCounter = 83;             // reverse dictation: current sentence " / " count
constexpr int kReverseHelpLink = 109;           // "更多" help link after kReverseTypingHint
constexpr int kChinesePlaceholder = 114;        // masked Chinese line shown before it is revealed
constexpr int kWordBrowsingMeaning = 144;       // word browsing: the word's meaning, or its mask
constexpr int kWordBrowsingOriginTag = 150;     // word browsing: "用户指定", opens the tag's explanation
constexpr int kWordBrowsingChineseCover = 151;  // word browsing: covers the sentence's Chinese line until clicked
constexpr int kReverseChinese = 116;            // reverse dictation: the Chinese line
constexpr int kOrderingChinese = 120;           // word ordering: the Chinese line
constexpr int kVideoLessonEndText = 131;        // text of the video panel's end-of-lesson hint
constexpr int kWordBrowsingCounter = 147;       // word browsing: current new word " / " count
constexpr int kStudyTimeTotal = 66;             // statistics: study time, total, as a duration
constexpr int kReadAloudTimeTotal = 145;        // statistics: read-aloud time, total, as a duration
constexpr int kSentenceReadingsTotal = 164;     // statistics: sentence readings, total
constexpr int kNewSentencesTotal = 167;         // statistics: new sentences, total
constexpr int kNewWordsTotal = 171;             // statistics: new words, total
constexpr int kWordReadingsTotal = 172;         // statistics: word readings, total
constexpr int kWordReadingsToday = 199;         // statistics: word readings, today
constexpr int kNewWordsToday = 200;             // statistics: new words, today
constexpr int kNewSentencesToday = 201;         // statistics: new sentences, today
constexpr int kSentenceReadingsToday = 202;     // statistics: sentence readings, today
constexpr int kStudyTimeToday = 203;            // statistics: study time, today, as a duration
constexpr int kReadAloudTimeToday = 204;        // statistics: read-aloud time, today, as a duration
constexpr int kStudyScoreTotal = 173;          // statistics: study score, total
constexpr int kStatisticsTitle = 174;           // statistics panel: its title
constexpr int kStudyTimeAverage = 188;          // statistics: study time, average per day
constexpr int kReadAloudTimeAverage = 189;      // statistics: read-aloud time, average per day
constexpr int kSentenceReadingsAverage = 190;   // statistics: sentence readings, average per day
constexpr int kNewSentencesAverage = 191;       // statistics: new sentences, average per day
constexpr int kNewWordsAverage = 192;           // statistics: new words, average per day
constexpr int kWordReadingsAverage = 193;       // statistics: word readings, average per day
constexpr int kStudyScoreAverage = 194;         // statistics: study score, average per day
constexpr int kTotalHeading = 195;              // statistics: "合计"
constexpr int kAverageHeading = 196;            // statistics: "平均每天", from the second day "N天平均"
constexpr int kTodayHeading = 197;              // statistics: "今天"
constexpr int kStudyScoreToday = 198;           // statistics: study score, today
constexpr int kStarTipText = 225;               // statistics: the score a star stands for
constexpr int kSavedDate = 207;                 // hidden holder of the saved date
constexpr int kEnglishCover = 220;              // cover shade over the English, by its colour
constexpr int kChineseCover = 221;              // cover shade over the Chinese, by its colour
constexpr int kKnownBookList = 235;             // hidden: the "$"-enclosed names of the known books
constexpr int kSpellingMeasure = 67;            // never shown: measures the word typed in the word-browse spelling box
constexpr int kWordBrowsingHeadword = 142;      // word browsing: the word's base form, the spelling box's target
constexpr int kSpellingRightText = 148;         // word browsing: the text of kSpellingRightBubble

// ---- Picture7
constexpr int kFillInWordDoneBubble = 0;        // word fill-in: the word-done bubble, the other bubbles' template
constexpr int kOrderingBubble = 1;              // word ordering: the try's result, text kOrderingBubbleText
constexpr int kCompletionBubble = 2;            // reverse dictation: the sentence completion bubble
constexpr int kReverseTypingArea = 3;           // reverse dictation: the typing box and its bubbles
constexpr int kDictationDoneBubble = 5;         // dictation: "拼写完成，请按空格进入下一句或按F12键重做"
constexpr int kWordRightBubble = 6;             // reverse dictation: the word-right bubble
constexpr int kFillInCover = 14;                // covers the word fill-in panel while a lesson step reloads
constexpr int kEnginePanel = 12;                // the engine choice "选择发音引擎"
constexpr int kEngineFrame = 0;                 // Frame1: "发音引擎", holding Option4 and Option3
constexpr int kEngineClose = 4;                 // Command12: the panel's close icon
constexpr int kEngineTitle = 35;                // Label1: "选择发音引擎"
constexpr int kVideoLessonEndHint = 15;         // end-of-lesson hint of the video panel
constexpr int kFullTextTip = 16;                // tip bubble of the full-text page
constexpr int kVideoSubtitleTip = 18;           // video panel: tip on the English subtitles shown for now
constexpr int kLessonEndHint = 17;              // end-of-lesson hint
constexpr int kWordBrowseFirstNotice = 19;      // word browsing: "当前已是第1词"
constexpr int kStarTip = 21;                    // statistics: tip box under a rating star
constexpr int kStatisticsPanel = 46;            // the statistics panel
constexpr int kSentenceTiming = 20;             // sentence-timing panel
constexpr int kWordHintTip = 26;                // "再次点击或直接双击将自动进行填写"
constexpr int kFillInFirstNotice = 28;          // word fill-in: "当前已是第1词"
constexpr int kFirstSentenceNotice = 29;        // "当前已是第1句"
constexpr int kSentenceRightBubble = 31;        // "句子拼写正确" of the dictation panel
constexpr int kDictationTip = 33;               // dictation: "点击当前单词可提示，连续点击顺序提示"
constexpr int kDictationDoneBanner = 35;        // dictation: "本句已听写完成"
constexpr int kAbRepeatHint = 39;               // sentence panel: the A-B button's hint, text kAbRepeatHintText
constexpr int kReverseDoneBanner = 42;          // reverse dictation: "本句已听写完成"
constexpr int kWordLabelTip = 43;               // "右键点击可查看词组单词解释"
constexpr int kOrderingResults = 55;            // word ordering: the results panel
constexpr int kByEarEndBubble = 57;             // by-ear mode: every word uncovered, text kByEarEndText
constexpr int kFillInReturnTip = 59;            // word fill-in: "请点击页面空白处或按回车键返回"
constexpr int kWordBrowsingReturnTip = 63;      // word browsing: "请点击页面空白处或按回车键返回"
constexpr int kFillInExamTag = 65;              // word fill-in: the word's exam tag beside its level icon
constexpr int kSpellingRightBubble = 10;        // word browsing: "拼写正确，请按空格继续，或按删除键重写"
constexpr int kSpellingGroup = 11;              // word browsing: the spelling box and its caption
constexpr int kHintButtonTip = 32;              // dictation: the tip of the hint button "提示"

// ---- CurrentWordTextLabel: the word fill-in panel's hint row, by what each hint shows
enum Hint { kWholeWord = 0, kMeaning = 1, kPhonetic = 2, kLetters = 3, kReading = 4 };

// ---- Frame1
constexpr int kSummaryFrame = 1;                // statistics: "学习概况", the grid
constexpr int kRatingFrame = 2;                 // statistics: "积分评级", the stars

// ---- ModeShape
constexpr int kSpellingRightFrame = 26;         // word browsing: the frame of kSpellingRightBubble

// Groups that are set together.
// The current sentence " / " count, one per panel that shows it.
constexpr int kSentenceCounters[] = {kSentenceCounter, kReverseCounter, kFreeSpellingCounter,
                                     kRecallCounter,   kFillInCounter,  kOrderingCounter};
// The lesson title, one per panel that shows it.
constexpr int kLessonTitles[] = {kTextViewTitle, kSentenceStudyTitle, kFullTextTitle, kVideoTitle};
// The first-word and first-sentence notices.
constexpr int kFirstNotices[] = {kWordBrowseFirstNotice, kFillInFirstNotice, kFirstSentenceNotice};
// The tips and end hints a fresh sentence hides.
constexpr int kSentenceTips[] = {kWordBrowseFirstNotice, kFirstSentenceNotice, kFillInFirstNotice, kWordHintTip,
                                 kWordLabelTip,          kLessonEndHint,       kVideoLessonEndHint};

// ---- The notebook rename panel: Picture7, its Label1 captions, Text1 box and Command12 buttons
constexpr int kRenamePanel = 53;                // opens where kSentenceTiming stands
constexpr int kRenameTitle = 240;               // "重命名笔记本"
constexpr int kRenamePrompt = 241;              // "请输入当前笔记本名称："
constexpr int kRenameBox = 9;
constexpr int kRenameOk = 34;                   // "确定"
constexpr int kRenameCancel = 35;               // "取消"
constexpr int kRenameClose = 36;                // the close icon
// ---- The notebook import notice: Picture7, its Label1 captions and Command12 buttons
constexpr int kImportNotice = 23;
// Not named by the design; 242 and 243 are the ordering results panel's.
constexpr int kImportNoticeTitle = 276;         // "提示"
constexpr int kImportNoticeText = 277;          // "已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"
constexpr int kImportNoticeClose = 9;           // "关闭"
constexpr int kImportNoticeCloseIcon = 10;
constexpr int kImportNoticeOpen = 11;           // "打开笔记本"
// ---- The note panel: Picture7, its Label1 title and Command12 close icon
constexpr int kNotePanel = 22;                  // holds the note box AllNoteText
constexpr int kNoteTitle = 113;                 // "注释"
constexpr int kNoteClose = 12;                  // the close icon

// ---- The full-text page's lesson steps: Command12
constexpr int kPreviousLessonButton = 24;       // "上一课"
constexpr int kNextLessonButton = 25;           // "下一课"

// ---- Placed by the layout pass
// Label1
constexpr int kPreviewBackdrop = 51;            // the video preview's backdrop, 15 twips taller than it
constexpr int kSlotMarker = 68;                 // word ordering: the marker on the next slot
constexpr int kOrderingMask = 121;              // word ordering: the mask over the Chinese line
constexpr int kWordListBand = 134;              // new-word list: the header band
constexpr int kWordListCaptions = 135;          // new-word list: the caption row on the band
constexpr int kWordListRightEdge = 140;         // new-word list: the right-edge mark its width follows
// Picture7
constexpr int kReversePointerMark = 24;         // reverse dictation: the mark under the pointed word
constexpr int kDictationProgressStrip = 27;     // fill-in dictation: the progress strip
constexpr int kWordSpelledBubble = 38;          // dictation: "拼写正确，请按空格键继续，或按删除键重写"

// ---- The full-text page's switch hint, the sentence tip box and the new-word list's level tags
// Label1
constexpr int kEnglishOnlyHintText = 39;        // "双击英语句子查看译文" in kEnglishOnlyHint
constexpr int kSentenceTipChinese = 227;        // the Chinese line of kSentenceTipBox
constexpr int kWordBrowsingExamTagText = 272;   // the current word's exam tag, filled by the word levels
constexpr int kListExamTagText = 275;           // the exam tag in kListExamTag
// Picture7
constexpr int kEnglishOnlyHint = 8;             // shown after switching the page to English only
constexpr int kEngineTip = 30;                  // first-run tip "如果不能朗读请点击这里更换发音引擎"
constexpr int kLookUpTip = 41;                  // first-run tip "右键点击句中单词可以查词…"
constexpr int kSentenceTipBox = 49;             // the sentence tip box of a new-word list word
constexpr int kListLevelStrip = 61;             // new-word list: the clicked row's frequency level
constexpr int kWordBrowsingExamTag = 64;        // word browsing: the exam tag strip
constexpr int kListExamTag = 67;                // new-word list: the clicked row's exam tag
// IconImage
constexpr int kSentenceTipBackground = 69;      // the background picture of kSentenceTipBox
// ModeShape
constexpr int kListHoverFrame = 29;             // new-word list: the hover frame of list mode 3
constexpr int kSentenceTipFrame = 37;           // the frame of kSentenceTipBox

// ---- Word ordering (mode 10) and identification by ear (mode 8)
// Label1
constexpr int kOrderingBubbleText = 61;         // the text of kOrderingBubble
constexpr int kOrderingWordCount = 246;         // results: the words of the sentence, after "单词数："
constexpr int kOrderingClickCount = 247;        // results: the clicks, after "点击数："
constexpr int kOrderingScore = 248;             // results: the stored score with "%", or "-"
constexpr int kOrderingDoneCount = 249;         // results: the completed sentences of the lesson
constexpr int kOrderingSentenceCount = 251;     // results: the sentences of the lesson
constexpr int kOrderingAverage = 253;           // results: the average of the completed ones, "%"
constexpr int kOrderingStatus = 255;            // results: "（已完成）" or "（未完成）"
constexpr int kOrderingBarFill = 257;           // results: the fill of kOrderingBar
constexpr int kByEarInstruction = 41;           // by ear: the bottom hint line, set by ClickText
constexpr int kByEarEndText = 261;              // the text of kByEarEndBubble
// Picture7
constexpr int kOrderingBar = 56;                // results: the progress bar's frame
// IconImage
constexpr int kOrderingDoneMark = 58;           // results: the current sentence is completed
constexpr int kOrderingAllDoneMark = 59;        // results: every sentence of the lesson is
// ModeShape
constexpr int kOrderingBubbleFrame = 12;        // the frame of kOrderingBubble
constexpr int kByEarWordFrame = 31;             // the frame round the word pointed at or pressed
constexpr int kByEarEndFrame = 32;              // the frame of kByEarEndBubble

// ---- Sentence study (mode 2) and the word-browse spelling box (mode 6)
// Label1
constexpr int kAbRepeatHintText = 84;           // the text of kAbRepeatHint: what the next A-B press does
// Picture7
constexpr int kSpellingStrip = 40;              // word browsing: the strip under the spelling box, as wide as it
// IconImage
constexpr int kSpellingBoxIcon = 32;            // word browsing: the icon at the spelling box's right end

}  // namespace sundrel::elements
