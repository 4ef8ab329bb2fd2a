#pragma once
// The elements of the main window's control arrays that the program reaches by index, named by what
// each shows. The indexes are the window design's; the object names stay "Label1(n)", "Picture7(n)".
// Each name has its array's index type (element_indexes.h): Form1::Picture7 takes a Picture7 index
// (or a plain number, for the design's loops over a range), so a name of one array's element used on
// another does not compile; tests/window/design/element_index_test.cpp holds that.

#include "window/design/element_indexes.h"

namespace sundrel::elements {

// ---- Label1
constexpr Label1 kFullTextTitle{1};             // full-text panel: the lesson title
constexpr Label1 kNoteCaption{2};               // "注释：" beside the sentence note
constexpr Label1 kEnglishCaption{3};            // "英文：" of the sentence panel
constexpr Label1 kDictationChineseCaption{4};   // "中文：" of the dictation panel
constexpr Label1 kSpellingCaption{5};           // "拼写：" beside the dictation typing line
constexpr Label1 kAnswerMark{6};                // "A:" just above kSpellingCaption
constexpr Label1 kSentenceStudyTitle{7};        // sentence-study panel: the lesson title
constexpr Label1 kSentenceCounter{9};           // sentence panel: current sentence " / " count
constexpr Label1 kFreeSpellingCounter{10};      // free spelling: current sentence " / " count
constexpr Label1 kTextViewTitle{13};            // text-view panel: the lesson title
constexpr Label1 kOrderingCounter{20};          // word ordering: current sentence " / " count
constexpr Label1 kDictationProgressCount{27};   // dictation: written " / " blanks, left of the progress bar
constexpr Label1 kRecallCounter{43};            // text recall: current sentence " / " count
constexpr Label1 kVideoTitle{45};               // video panel: the lesson title
constexpr Label1 kSegmentTipText{56};           // video panel: the text of kSegmentTip
constexpr Label1 kFillInWordDoneText{46};       // word fill-in: the text of kFillInWordDoneBubble
constexpr Label1 kFillInWordCounter{49};        // sentence fill-in: current new word " / " count
constexpr Label1 kVersionLabel{52};             // "版本： 1.0" in the bottom bar
constexpr Label1 kChineseLineReference{53};     // never shown: measures one line of Chinese
constexpr Label1 kEnglishLineReference{57};     // never shown: measures one line of English
constexpr Label1 kCaptionChineseMeasure{55};    // never shown: measures one line of the caption bar's Chinese font
constexpr Label1 kMiniChineseLineReference{76}; // never shown: one line of the mini strip's wrapped Chinese line
constexpr Label1 kHintButtonTipText{91};        // dictation: the text of the hint button's tip
constexpr Label1 kWordHintTipText{95};          // the text of the word-row tip "再次点击或直接双击将自动进行填写"
constexpr Label1 kWordLabelTipText{97};         // the text of the phrase tip "右键点击可查看词组单词解释"
constexpr Label1 kTypedTextMeasure{59};         // never shown: measures the typed text in the typing box's font
constexpr Label1 kOneLetterMeasure{60};         // never shown: "A", the least width of the typing and fill-in boxes
constexpr Label1 kReverseTypingCaption{62};     // reverse dictation: caption of the typing box
constexpr Label1 kReverseCompletionText{64};    // text of the sentence completion bubble
constexpr Label1 kDictationDoneText{72};        // dictation: the text of kDictationDoneBubble
constexpr Label1 kReverseChineseLine{69};       // reverse dictation: the Chinese of the sentence
constexpr Label1 kReverseTypingHint{70};        // reverse dictation: the typing instructions
constexpr Label1 kFillInCounter{71};            // fill-in dictation: current sentence " / " count
constexpr Label1 kRightEdgeStrip{237};          // the window's right edge: drags the width
constexpr Label1 kBottomEdgeStrip{238};         // the window's bottom edge: drags the height
constexpr Label1 kDividerStrip{112};            // transparent strip over the left column's divider
// The hint rows at the panels' bottoms
constexpr Label1 kRecallHint{8};                // text recall: the hint line, set by the cover operations
constexpr Label1 kCurrentWordCaption{11};       // word browsing: "当前单词：", the first of its hint row
constexpr Label1 kFreeSpellingHint{14};         // free spelling: "F9复读，F10英文提示，F11中文提示，回车检查"
constexpr Label1 kSentenceHint{38};             // sentence panel: "点击句中单词查词，按住查看详细解释"
constexpr Label1 kDictationKeyHints{42};        // dictation: the F1-F6 key hints
constexpr Label1 kFillInKeyHints{48};           // word fill-in: the F1-F6 key hints
constexpr Label1 kOrderingInstruction{65};      // word ordering: "点击乱序的的单词，将其按句子顺序排列"
constexpr Label1 kFullTextHint{266};            // full-text panel: "点击句子朗读，右键点击查词"
constexpr Label1 kVideoRule{50};                // video panel: the rule under the video area
constexpr Label1 kReverseCounter{83};           // reverse dictation: current sentence " / " count
constexpr Label1 kReverseHelpLink{109};         // "更多" help link after kReverseTypingHint
constexpr Label1 kDictationHelpLink{74};        // "更多" help link of the dictation panel's key hints
constexpr Label1 kFillInHelpLink{85};           // "更多" help link of the word fill-in panel's key hints
constexpr Label1 kFreeSpellingHelpLink{155};    // "更多" help link of the free-spelling panel's hint
constexpr Label1 kFullTextHelpLink{267};        // "更多" help link of the full-text panel's hint
constexpr Label1 kChinesePlaceholder{114};      // masked Chinese line shown before it is revealed
constexpr Label1 kDictationMask{115};           // dictation: the mask over its panel's Chinese line
constexpr Label1 kReverseMask{117};             // reverse dictation: the mask over kReverseChinese
constexpr Label1 kFillInChinese{118};           // word fill-in: the Chinese line
constexpr Label1 kFillInMask{119};              // word fill-in: the mask over kFillInChinese
constexpr Label1 kByEarMask{122};               // by ear: the mask over its panel's Chinese line
constexpr Label1 kWordBrowsingMeaning{144};     // word browsing: the word's meaning, or its mask
constexpr Label1 kWordBrowsingPhonetic{143};    // word browsing: the word's phonetic
constexpr Label1 kWordBrowsingOriginTag{150};   // word browsing: "用户指定", opens the tag's explanation
constexpr Label1 kWordBrowsingChineseCover{151}; // word browsing: covers the sentence's Chinese line until clicked
constexpr Label1 kReverseChinese{116};          // reverse dictation: the Chinese line
constexpr Label1 kOrderingChinese{120};         // word ordering: the Chinese line
constexpr Label1 kVideoLessonEndText{131};      // text of the video panel's end-of-lesson hint
constexpr Label1 kLessonEndHintText{127};       // text of kLessonEndHint "点击    或按Home键返回首句"
constexpr Label1 kLessonEndHintLink{128};       // the link "这里" in the gap of kLessonEndHintText
constexpr Label1 kTimingStartCaption{124};      // sentence-timing panel: "开始点：", takes the playing position
constexpr Label1 kTimingEndCaption{123};        // sentence-timing panel: "结束点：", takes the playing position
constexpr Label1 kWordBrowsingCounter{147};     // word browsing: current new word " / " count
constexpr Label1 kStudyTimeTotal{66};           // statistics: study time, total, as a duration
constexpr Label1 kReadAloudTimeTotal{145};      // statistics: read-aloud time, total, as a duration
constexpr Label1 kSentenceReadingsTotal{164};   // statistics: sentence readings, total
constexpr Label1 kNewSentencesTotal{167};       // statistics: new sentences, total
constexpr Label1 kNewWordsTotal{171};           // statistics: new words, total
constexpr Label1 kWordReadingsTotal{172};       // statistics: word readings, total
constexpr Label1 kWordReadingsToday{199};       // statistics: word readings, today
constexpr Label1 kNewWordsToday{200};           // statistics: new words, today
constexpr Label1 kNewSentencesToday{201};       // statistics: new sentences, today
constexpr Label1 kSentenceReadingsToday{202};   // statistics: sentence readings, today
constexpr Label1 kStudyTimeToday{203};          // statistics: study time, today, as a duration
constexpr Label1 kReadAloudTimeToday{204};      // statistics: read-aloud time, today, as a duration
constexpr Label1 kStudyScoreTotal{173};        // statistics: study score, total
constexpr Label1 kStatisticsTitle{174};         // statistics panel: its title
constexpr Label1 kStudyTimeAverage{188};        // statistics: study time, average per day
constexpr Label1 kReadAloudTimeAverage{189};    // statistics: read-aloud time, average per day
constexpr Label1 kSentenceReadingsAverage{190}; // statistics: sentence readings, average per day
constexpr Label1 kNewSentencesAverage{191};     // statistics: new sentences, average per day
constexpr Label1 kNewWordsAverage{192};         // statistics: new words, average per day
constexpr Label1 kWordReadingsAverage{193};     // statistics: word readings, average per day
constexpr Label1 kStudyScoreAverage{194};       // statistics: study score, average per day
constexpr Label1 kTotalHeading{195};            // statistics: "合计"
constexpr Label1 kAverageHeading{196};          // statistics: "平均每天", from the second day "N天平均"
constexpr Label1 kTodayHeading{197};            // statistics: "今天"
constexpr Label1 kStudyScoreToday{198};         // statistics: study score, today
constexpr Label1 kStarTipText{225};             // statistics: the score a star stands for
constexpr Label1 kSavedDate{207};               // hidden holder of the saved date
constexpr Label1 kEnglishCover{220};            // cover shade over the English, by its colour
constexpr Label1 kChineseCover{221};            // cover shade over the Chinese, by its colour
constexpr Label1 kKnownBookList{235};           // hidden: the "$"-enclosed names of the known books
constexpr Label1 kSpellingMeasure{67};          // never shown: measures the word typed in the word-browse spelling box
constexpr Label1 kWordBrowsingHeadword{142};    // word browsing: the word's base form, the spelling box's target
constexpr Label1 kSpellingRightText{148};       // word browsing: the text of kSpellingRightBubble
constexpr Label1 kWordSpelledText{82};          // dictation: the text of kWordSpelledBubble
constexpr Label1 kWordRightText{73};            // reverse dictation: the text of kWordRightBubble
constexpr Label1 kSentenceRightText{92};        // the text of kSentenceRightBubble
constexpr Label1 kResultsBookSummary{34};       // dictation results, book page: "本册共有…课，已听写完成…课"
constexpr Label1 kFillInExamTagText{273};       // word fill-in: the exam tag in kFillInExamTag
constexpr Label1 kHintRowExamTagText{274};      // dictation hint panel: the exam tag in kHintRowExamTag

// ---- Picture7
constexpr Picture7 kFillInWordDoneBubble{0};    // word fill-in: the word-done bubble, the other bubbles' template
constexpr Picture7 kOrderingBubble{1};          // word ordering: the try's result, text kOrderingBubbleText
constexpr Picture7 kCompletionBubble{2};        // reverse dictation: the sentence completion bubble
constexpr Picture7 kReverseTypingArea{3};       // reverse dictation: the typing box and its bubbles
constexpr Picture7 kDictationDoneBubble{5};     // dictation: "拼写完成，请按空格进入下一句或按F12键重做"
constexpr Picture7 kWordRightBubble{6};         // reverse dictation: the word-right bubble
constexpr Picture7 kFillInCover{14};            // covers the word fill-in panel while a lesson step reloads
constexpr Picture7 kEnginePanel{12};            // the engine choice "选择发音引擎"
constexpr Frame1 kEngineFrame{0};               // Frame1: "发音引擎", holding Option4 and Option3
constexpr Command12 kEngineClose{4};            // Command12: the panel's close icon
constexpr Label1 kEngineTitle{35};              // Label1: "选择发音引擎"
constexpr Picture7 kVideoLessonEndHint{15};     // end-of-lesson hint of the video panel
constexpr Picture7 kFullTextTip{16};            // tip bubble of the full-text page
constexpr Picture7 kVideoSubtitleTip{18};       // video panel: tip on the English subtitles shown for now
constexpr Picture7 kSegmentTip{36};             // video panel: the segment bar's hover tip, text kSegmentTipText
constexpr Picture7 kLessonEndHint{17};          // end-of-lesson hint
constexpr Picture7 kWordBrowseFirstNotice{19};  // word browsing: "当前已是第1词"
constexpr Picture7 kStarTip{21};                // statistics: tip box under a rating star
constexpr Picture7 kStatisticsPanel{46};        // the statistics panel
constexpr Picture7 kSentenceTiming{20};         // sentence-timing panel
constexpr Picture7 kWordHintTip{26};            // "再次点击或直接双击将自动进行填写"
constexpr Picture7 kFillInFirstNotice{28};      // word fill-in: "当前已是第1词"
constexpr Picture7 kFirstSentenceNotice{29};    // "当前已是第1句"
constexpr Picture7 kSentenceRightBubble{31};    // "句子拼写正确" of the dictation panel
constexpr Picture7 kDictationTip{33};           // dictation: "点击当前单词可提示，连续点击顺序提示"
constexpr Picture7 kRewriteStrip{37};           // dictation: the strip right of the typed text, holding the rewrite icon
constexpr Picture7 kDictationDoneBanner{35};    // dictation: "本句已听写完成"
constexpr Picture7 kAbRepeatHint{39};           // sentence panel: the A-B button's hint, text kAbRepeatHintText
constexpr Picture7 kReverseDoneBanner{42};      // reverse dictation: "本句已听写完成"
constexpr Picture7 kWordLabelTip{43};           // "右键点击可查看词组单词解释"
constexpr Picture7 kOrderingResults{55};        // word ordering: the results panel
constexpr Picture7 kByEarEndBubble{57};         // by-ear mode: every word uncovered, text kByEarEndText
constexpr Picture7 kFillInReturnTip{59};        // word fill-in: "请点击页面空白处或按回车键返回"
constexpr Picture7 kWordBrowsingReturnTip{63};  // word browsing: "请点击页面空白处或按回车键返回"
constexpr Picture7 kFillInExamTag{65};          // word fill-in: the word's exam tag beside its level icon
constexpr Picture7 kSpellingRightBubble{10};    // word browsing: "拼写正确，请按空格继续，或按删除键重写"
constexpr Picture7 kSpellingGroup{11};          // word browsing: the spelling box and its caption
constexpr Picture7 kDictionaryFrame{62};        // word browsing: the frame of the dictionary box, under the meaning
constexpr Picture7 kHintButtonTip{32};          // dictation: the tip of the hint button "提示"
constexpr Picture7 kWrongWordBubble{34};        // dictation: "拼写错误，按F2可以查看输错字母（可连按），F5显示单词"
constexpr Picture7 kHintRowExamTag{66};         // dictation hint panel: the word's exam tag in its last row
constexpr Picture7 kTopRightStrip{7};           // the strip under the title buttons at the window's top right, "迷你模式"
constexpr Picture7 kResultsBookPage{9};         // dictation results: the book page, laid over the lesson page
constexpr Picture7 kReverseBoxBackdrop{44};     // reverse dictation: never shown, as wide as the typing box

// ---- Text1
constexpr Text1 kDictationSentenceBox{2};       // dictation test: the whole-sentence typing box
constexpr Text1 kSpellingBox{3};                // word browsing: the spelling box
constexpr Text1 kTimingStartBox{0};             // sentence-timing panel: the start point in seconds
constexpr Text1 kTimingEndBox{1};               // sentence-timing panel: the end point in seconds
constexpr Text1 kTimingOffsetBox{7};            // sentence-timing panel: the offset for this sentence to the last

// ---- IconImage
constexpr IconImage kFullTextBarTopEnd{9};      // full-text page: the scroll-bar column's top end, while no bar shows
constexpr IconImage kFullTextBarBottomEnd{10};  // full-text page: the scroll-bar column's bottom end
constexpr IconImage kRecallBarTopEnd{12};       // text recall: the scroll-bar column's top end, while no bar shows
constexpr IconImage kRecallBarBottomEnd{11};    // text recall: the scroll-bar column's bottom end
constexpr IconImage kDictationResultsIcon{26};  // dictation: right of the progress bar, opens the results panel
constexpr IconImage kKeySentenceIcon{28};       // sentence panel: shown while the sentence is a key sentence
constexpr IconImage kHintRowLevelIcon{68};      // dictation hint panel: the word's frequency stars in its last row
constexpr IconImage kFillInLevelIcon{66};       // word fill-in: the word's frequency stars
constexpr IconImage kListLevelIcon{67};         // new-word list: the clicked row's frequency stars
constexpr IconImage kModeTabMark{16};           // the mark under the selected mode tab
constexpr IconImage kTitleDragImage{20};        // in the video tab's place outside video mode: drags and maximises the window
constexpr IconImage kDictationRewriteIcon{23};  // dictation: the rewrite icon in kRewriteStrip
constexpr IconImage kReverseRewriteIcon{13};    // reverse dictation: the rewrite icon at the typing box's right end
constexpr IconImage kReversePointIcon{14};      // reverse dictation: the pointer picture right of the typing box, hidden
constexpr IconImage kWordBrowsingPointIcon{31}; // word browsing: the pointer picture right of the speaker, hidden
constexpr IconImage kDictionaryFrameIcon{70};   // word browsing: the icon at the right end of kDictionaryFrame
// The hint icon at the head of each panel's bottom hint row
constexpr IconImage kByEarHintIcon{0};
constexpr IconImage kSentenceHintIcon{1};
constexpr IconImage kWordBrowsingHintIcon{2};   // after kWordBrowsingOriginTag
constexpr IconImage kDictationHintIcon{3};
constexpr IconImage kRecallHintIcon{4};
constexpr IconImage kFreeSpellingHintIcon{5};
constexpr IconImage kFillInHintIcon{6};
constexpr IconImage kOrderingHintIcon{8};
constexpr IconImage kReverseHintIcon{15};
constexpr IconImage kFullTextHintIcon{65};

// ---- CurrentWordTextLabel: the word fill-in panel's hint row, by what each hint shows
enum Hint { kWholeWord = 0, kMeaning = 1, kPhonetic = 2, kLetters = 3, kReading = 4 };

// ---- Frame1
constexpr Frame1 kSummaryFrame{1};              // statistics: "学习概况", the grid
constexpr Frame1 kRatingFrame{2};               // statistics: "积分评级", the stars

// ---- ModeShape
constexpr ModeShape kSpellingRightFrame{26};    // word browsing: the frame of kSpellingRightBubble
constexpr ModeShape kSentenceTextArea{3};       // sentence panel: the text-area shape; the other panels' take its size
constexpr ModeShape kCompletionFrame{14};       // reverse dictation: the frame of kCompletionBubble
constexpr ModeShape kSelectedTabOuter{18};      // the outer of the two shapes that mark the selected mode tab
constexpr ModeShape kSelectedTabInner{27};      // the inner one, 15 twips right of kSelectedTabOuter
constexpr ModeShape kRecallPageFrame{9};        // text recall: the frame round the scrolled page
constexpr ModeShape kFullTextPageFrame{6};      // full-text page: the frame round the scrolled page
constexpr ModeShape kFillInWordDoneFrame{11};   // word fill-in: the frame of kFillInWordDoneBubble
constexpr ModeShape kHintPanelInnerFrame{17};   // dictation hint panel: the light inner frame
constexpr ModeShape kWordRightFrame{22};        // reverse dictation: the frame of kWordRightBubble
constexpr ModeShape kSentenceRightFrame{25};    // the frame of kSentenceRightBubble
// The text-area shapes of the other single-sentence panels, sized like kSentenceTextArea
constexpr ModeShape kByEarTextArea{8};
constexpr ModeShape kOrderingTextArea{10};
constexpr ModeShape kWordBrowsingTextArea{4};
constexpr ModeShape kFreeSpellingTextArea{7};
constexpr ModeShape kDictationTextArea{5};
constexpr ModeShape kFillInTextArea{0};
constexpr ModeShape kReverseTextArea{13};

// Groups that are set together.
// The current sentence " / " count, one per panel that shows it.
constexpr Label1 kSentenceCounters[] = {kSentenceCounter, kReverseCounter, kFreeSpellingCounter,
                                        kRecallCounter,   kFillInCounter,  kOrderingCounter};
// The lesson title, one per panel that shows it.
constexpr Label1 kLessonTitles[] = {kTextViewTitle, kSentenceStudyTitle, kFullTextTitle, kVideoTitle};
// The first-word and first-sentence notices.
constexpr Picture7 kFirstNotices[] = {kWordBrowseFirstNotice, kFillInFirstNotice, kFirstSentenceNotice};
// The tips and end hints a fresh sentence hides.
constexpr Picture7 kSentenceTips[] = {kWordBrowseFirstNotice, kFirstSentenceNotice, kFillInFirstNotice, kWordHintTip,
                                      kWordLabelTip,          kLessonEndHint,       kVideoLessonEndHint};

// ---- The notebook rename panel: Picture7, its Label1 captions, Text1 box and Command12 buttons
constexpr Picture7 kRenamePanel{53};            // opens where kSentenceTiming stands
constexpr Label1 kRenameTitle{240};             // "重命名笔记本"
constexpr Label1 kRenamePrompt{241};            // "请输入当前笔记本名称："
constexpr Text1 kRenameBox{9};
constexpr Command12 kRenameOk{34};              // "确定"
constexpr Command12 kRenameCancel{35};          // "取消"
constexpr Command12 kRenameClose{36};           // the close icon
// ---- The notebook import notice: Picture7, its Label1 captions and Command12 buttons
constexpr Picture7 kImportNotice{23};
// Not numbered by the design; 242 and 243 are the ordering results panel's, 276 the word-browse
// exam tip's.
constexpr Label1 kImportNoticeTitle{277};       // "提示"
constexpr Label1 kImportNoticeText{278};        // "已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"
constexpr Command12 kImportNoticeClose{9};      // "关闭"
constexpr Command12 kImportNoticeCloseIcon{10};
constexpr Command12 kImportNoticeOpen{11};      // "打开笔记本"
// ---- The note panel: Picture7, its Label1 title and Command12 close icon
constexpr Picture7 kNotePanel{22};              // holds the note box AllNoteText
constexpr Label1 kNoteTitle{113};               // "注释"
constexpr Command12 kNoteClose{12};             // the close icon

// ---- The full-text page's lesson steps: Command12
constexpr Command12 kPreviousLessonButton{24};  // "上一课"
constexpr Command12 kNextLessonButton{25};      // "下一课"

// ---- The mini strip's title buttons: Command12
constexpr Command12 kMiniCloseButton{2};        // "×"
constexpr Command12 kMiniMinimiseButton{3};     // "—"

// ---- Placed by the layout pass
// Label1
constexpr Label1 kPreviewBackdrop{51};          // the video preview's backdrop, 15 twips taller than it
constexpr Label1 kSlotMarker{68};               // word ordering: the marker on the next slot
constexpr Label1 kOrderingMask{121};            // word ordering: the mask over the Chinese line
constexpr Label1 kWordListBand{134};            // new-word list: the header band
constexpr Label1 kWordListCaptions{135};        // new-word list: the caption row on the band
constexpr Label1 kWordListRightEdge{140};       // new-word list: the right-edge mark its width follows
constexpr Label1 kWordListRowReference{152};    // new-word list: never shown, its height sets the first row's top
constexpr Label1 kWordListWordHeader{130};      // new-word list: the column caption "单词"
constexpr Label1 kWordListPhoneticHeader{132};  // new-word list: the column caption "音标"
constexpr Label1 kWordListMeaningHeader{133};   // new-word list: the column caption "词义"
constexpr Label1 kWordListSettingsHeader{141};  // new-word list: the column caption "设置", never shown
// The new-word list's column rules, never shown: the font steps give them the list's height and
// put them 60 twips left of row 1's phonetic, meaning and menu icon (the first rule keeps its left).
constexpr Label1 kWordListFirstRule{136};
constexpr Label1 kWordListPhoneticRule{137};
constexpr Label1 kWordListMeaningRule{138};
constexpr Label1 kWordListSettingsRule{139};
// Picture7
constexpr Picture7 kReversePointerMark{24};     // reverse dictation: the mark under the pointed word
constexpr Picture7 kDictationProgressStrip{27}; // fill-in dictation: the progress strip
constexpr Picture7 kFreeSpellingEdgeBox{13};    // free spelling: the box at the right end of kFreeSpellingTextArea, never shown
constexpr Picture7 kWordSpelledBubble{38};      // dictation: "拼写正确，请按空格键继续，或按删除键重写"

// ---- The full-text page's switch hint, the sentence tip box and the new-word list's level tags
// Label1
constexpr Label1 kEnglishOnlyHintText{39};      // "双击英语句子查看译文" in kEnglishOnlyHint
constexpr Label1 kSentenceTipChinese{227};      // the Chinese line of kSentenceTipBox
constexpr Label1 kWordBrowsingExamTagText{272}; // the current word's exam tag, filled by the word levels
constexpr Label1 kWordBrowsingLevelTipText{265}; // word browsing: the text of kWordBrowsingLevelTip
constexpr Label1 kWordBrowsingExamTipText{276}; // word browsing: the text of kWordBrowsingExamTip
constexpr Label1 kListExamTagText{275};         // the exam tag in kListExamTag
constexpr Label1 kFullTextTipText{129};         // the text of kFullTextTip
constexpr Label1 kListLevelText{270};           // new-word list: the text of kListLevelStrip
// Picture7
constexpr Picture7 kEnglishOnlyHint{8};         // shown after switching the page to English only
constexpr Picture7 kEngineTip{30};              // first-run tip "如果不能朗读请点击这里更换发音引擎"
constexpr Picture7 kLookUpTip{41};              // first-run tip "右键点击句中单词可以查词…"
constexpr Picture7 kSentenceTipBox{49};         // the sentence tip box of a new-word list word
constexpr Picture7 kListLevelStrip{61};         // new-word list: the clicked row's frequency level
constexpr Picture7 kWordBrowsingExamTag{64};    // word browsing: the exam tag strip
constexpr Picture7 kWordBrowsingLevelTip{60};   // word browsing: the frequency level, under the level icon
constexpr Picture7 kWordBrowsingExamTip{68};    // word browsing: "四级词汇" and the like, under the exam tag strip
constexpr Picture7 kListExamTag{67};            // new-word list: the clicked row's exam tag
constexpr Picture7 kListResetPanel{45};         // new-word list: the reset strip over the menu-icon column
// IconImage
constexpr IconImage kSentenceTipBackground{69}; // the background picture of kSentenceTipBox
constexpr IconImage kWordBrowsingLevelIcon{64}; // word browsing: the current word's frequency stars
// ModeShape
constexpr ModeShape kListHoverFrame{29};        // new-word list: the hover frame of list mode 3
constexpr ModeShape kSentenceTipFrame{37};      // the frame of kSentenceTipBox

// ---- Word ordering (mode 10) and identification by ear (mode 8)
// Label1
constexpr Label1 kOrderingBubbleText{61};       // the text of kOrderingBubble
constexpr Label1 kOrderingWordCount{246};       // results: the words of the sentence, after "单词数："
constexpr Label1 kOrderingClickCount{247};      // results: the clicks, after "点击数："
constexpr Label1 kOrderingScore{248};           // results: the stored score with "%", or "-"
constexpr Label1 kOrderingDoneCount{249};       // results: the completed sentences of the lesson
constexpr Label1 kOrderingSentenceCount{251};   // results: the sentences of the lesson
constexpr Label1 kOrderingAverage{253};         // results: the average of the completed ones, "%"
constexpr Label1 kOrderingStatus{255};          // results: "（已完成）" or "（未完成）"
constexpr Label1 kOrderingBarFill{257};         // results: the fill of kOrderingBar
constexpr Label1 kByEarInstruction{41};         // by ear: the bottom hint line, set by ClickText
constexpr Label1 kByEarEndText{261};            // the text of kByEarEndBubble
// Picture7
constexpr Picture7 kOrderingBar{56};            // results: the progress bar's frame
// IconImage
constexpr IconImage kOrderingDoneMark{58};      // results: the current sentence is completed
constexpr IconImage kOrderingAllDoneMark{59};   // results: every sentence of the lesson is
// ModeShape
constexpr ModeShape kOrderingBubbleFrame{12};   // the frame of kOrderingBubble
constexpr ModeShape kOrderingResultsShape{33};  // the shape filling kOrderingResults, in kOrderingTextArea's colour
constexpr ModeShape kByEarWordFrame{31};        // the frame round the word pointed at or pressed
constexpr ModeShape kByEarEndFrame{32};         // the frame of kByEarEndBubble

// ---- Sentence study (mode 2) and the word-browse spelling box (mode 6)
// Label1
constexpr Label1 kAbRepeatHintText{84};         // the text of kAbRepeatHint: what the next A-B press does
// Picture7
constexpr Picture7 kSpellingStrip{40};          // word browsing: the strip under the spelling box, as wide as it
// IconImage
constexpr IconImage kSpellingBoxIcon{32};       // word browsing: the icon at the spelling box's right end
constexpr IconImage kWordBrowsingSpeaker{33};   // word browsing: the word's speaker

}  // namespace sundrel::elements
