#pragma once
// The elements of the control arrays Form1::Label1 and Form1::Picture7 that the program reaches by
// index, named by what each shows. The indexes are the window design's; the object names stay
// "Label1(n)" and "Picture7(n)".

namespace sundrel::elements {

// ---- Label1
constexpr int kNoteCaption = 2;                 // "注释：" beside the sentence note
constexpr int kEnglishCaption = 3;              // "英文：" of the sentence panel
constexpr int kDictationChineseCaption = 4;     // "中文：" of the dictation panel
constexpr int kDictationEnglishCaption = 5;     // caption beside the dictation typing line
constexpr int kDictationEnglishCaptionMark = 6; // mark above kDictationEnglishCaption
constexpr int kSentenceCounter = 9;             // sentence panel: current sentence " / " count
constexpr int kDictationProgressCount = 27;     // dictation: written " / " blanks, left of the progress bar
constexpr int kFillInWordCounter = 49;          // sentence fill-in: current new word " / " count
constexpr int kChineseLineReference = 53;       // never shown: measures one line of Chinese
constexpr int kEnglishLineReference = 57;       // never shown: measures one line of English
constexpr int kReverseTypingCaption = 62;       // reverse dictation: caption of the typing box
constexpr int kReverseCompletionText = 64;      // text of the sentence completion bubble
constexpr int kReverseChineseLine = 69;         // reverse dictation: the Chinese of the sentence
constexpr int kReverseTypingHint = 70;          // reverse dictation: the typing instructions
constexpr int kReverseHelpLink = 109;           // "更多" help link after kReverseTypingHint
constexpr int kChinesePlaceholder = 114;        // masked Chinese line shown before it is revealed
constexpr int kReverseChinese = 116;            // reverse dictation: the Chinese line
constexpr int kOrderingChinese = 120;           // word ordering: the Chinese line
constexpr int kVideoLessonEndText = 131;        // text of the video panel's end-of-lesson hint
constexpr int kWordBrowsingCounter = 147;       // word browsing: current new word " / " count
constexpr int kNewSentencesTotal = 167;         // statistics: new sentences, total
constexpr int kNewWordsTotal = 171;             // statistics: new words, total
constexpr int kWordReadingsTotal = 172;         // statistics: word readings, total
constexpr int kSavedDate = 207;                 // hidden holder of the saved date
constexpr int kEnglishCover = 220;              // cover shade over the English, by its colour
constexpr int kKnownBookList = 235;             // hidden list of the known books
constexpr int kVideoCourseList = 236;           // hidden list of the video courses

// ---- Picture7
constexpr int kOrderingBubble = 1;              // word ordering: "拼写正确！请按空格进入下一词"
constexpr int kCompletionBubble = 2;            // reverse dictation: the sentence completion bubble
constexpr int kReverseTypingArea = 3;           // reverse dictation: the typing box and its bubbles
constexpr int kDictationDoneBubble = 5;         // dictation: "拼写完成，请按空格进入下一句或按F12键重做"
constexpr int kWordRightBubble = 6;             // reverse dictation: the word-right bubble
constexpr int kLessonChangeCover = 14;          // shown while the word modes move to the next lesson
constexpr int kEnginePanel = 12;               // the engine choice "发音引擎"
constexpr int kVideoLessonEndHint = 15;         // end-of-lesson hint of the video panel
constexpr int kFullTextTip = 16;                // tip bubble of the full-text page
constexpr int kLessonEndHint = 17;              // end-of-lesson hint
constexpr int kSentenceTiming = 20;             // sentence-timing panel
constexpr int kFirstSentenceNotice = 29;        // "当前已是第1句"
constexpr int kSentenceRightBubble = 31;        // "句子拼写正确" of the dictation panel
constexpr int kDictationTip = 33;               // dictation: "点击当前单词可提示，连续点击顺序提示"
constexpr int kDictationDoneBanner = 35;        // dictation: "本句已听写完成"
constexpr int kSentenceWordRight = 39;          // sentence panel: "单词拼写正确"
constexpr int kReverseDoneBanner = 42;          // reverse dictation: "本句已听写完成"
constexpr int kOrderingResults = 55;            // word ordering: the results panel
constexpr int kByEarFirstNotice = 57;           // by-ear mode: "当前已是第1句"

}  // namespace sundrel::elements
