// Looking words up in the word library and filling the word card from the entry found.

#include <QFileInfo>

#include "app/app.h"
#include "media/playback.h"
#include "platform/text_files.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

const QString kLibraryPath = QStringLiteral("SETTING\\lib.dll");
const QString kNoMeaning = QStringLiteral("暂无解释");

}  // namespace

void WordLookup::ReadWordLibrary() {
  auto& s = app.state;
  s.WordData.clear();
  WordLibraryWritable = true;
  const QString path = app.Path(kLibraryPath);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  const std::optional<QByteArray> bytes = ReadFileBytes(path);
  const QString text = bytes ? DecodePlainText(*bytes) : QString();
  // A library that is there but cannot be read, or not as text, is kept as it is: a save would
  // replace every word in it by the few looked up since.
  if (!bytes || text.contains(QChar::ReplacementCharacter)) {
    WordLibraryWritable = false;
    qCDebug(lcWords) << "ReadWordLibrary: the word library could not be read, it is not written over:" << path;
    return;
  }
  s.WordData = text;
}

bool WordLookup::SaveWordData() {
  const QString path = app.Path(kLibraryPath);
  if (path.isEmpty() || !WordLibraryWritable) {
    qCDebug(lcWords) << "SaveWordData: the word library is not written:" << path;
    return false;
  }
  if (SaveDocumentPlain(path, app.state.WordData)) return true;
  qCDebug(lcWords) << "SaveWordData: save failed:" << path;
  return false;
}

WordEntry WordLookup::LookUp(const QString& word) {
  const QString& data = app.state.WordData;
  WordEntry entry = EntryAt(data, index_.Find(data, word));
  WordPos = entry.pos;
  WordEndPos = entry.endPos;
  return entry;
}

void WordLookup::FillMeaning(const QString& meaning) {
  WordPictureForm& card = *app.wordCard().Window;
  card.WordChineseTextLabel->SetCaption(meaning);
  card.Text1(6).SetText(meaning);
  MeaningWrapWidth = 24 * card.Label5(0).Width() * app.state.DpiRatio;
  app.wordCard().bmr();
}

void WordLookup::FindCurrentWord() {
  auto& s = app.state;
  // 1. The same word again: the card keeps what it shows.
  if (s.CurrentWord != LastFindWord) {
    WordPictureForm& card = *app.wordCard().Window;
    WordEntry entry = LookUp(s.CurrentWord);
    // An inflected form the library lacks shows its base form's entry rather than gaining an
    // empty entry of its own.
    if (!entry.Found()) {
      InflectWord = s.CurrentWord;
      FindWinWord();
      if (WordPos > 0) entry = EntryAt(s.WordData, WordPos);
    }
    if (entry.Found()) {
      // 2.
      s.WordMid = entry.mid;
      card.WordEnglishTextLabel->SetCaption(entry.headword);
      card.WordPronTextLabel->SetCaption(entry.pron);
      FillMeaning(entry.meaning);
    } else {
      // 3.
      card.WordEnglishTextLabel->SetCaption(s.CurrentWord);
      app.wordCard().PlaceHeadwordRow();
      card.WordPronTextLabel->SetCaption(QString());
      app.wordCard().PlacePronBracket();
      const qsizetype oldSize = s.WordData.size();
      AppendNewEntry(s.WordData, s.CurrentWord);
      index_.Appended(s.WordData, oldSize);
      SaveWordData();
      FillMeaning(kNoMeaning);
      app.media().WordSoundStop();
    }
  }
  // 4.
  LastFindWord = s.CurrentWord;
}

void WordLookup::wb() {
  const WordEntry entry = LookUp(BaseWord);
  if (!entry.Found()) return;
  app.state.WordMid = entry.mid;
  BaseWord = entry.headword;
  BasePron = entry.pron;
  BaseChinese = entry.meaning;
}

void WordLookup::FindWinWord() {
  WordPos = 0;
  for (const QString& candidate : BaseFormCandidates(InflectWord)) {
    BaseWord = candidate;
    wb();
    if (WordPos > 0) return;
  }
  BaseWord = InflectWord;
}

void WordLookup::ShowWordEntry() {
  WordPictureForm& card = *app.wordCard().Window;
  // 1.
  const WordEntry entry = LookUp(card.WordEnglishTextLabel->Caption());
  if (!entry.Found()) return;
  // 2-5.
  app.state.WordMid = entry.mid;
  card.WordEnglishTextLabel->SetCaption(entry.headword);
  app.wordCard().PlaceHeadwordRow();
  card.WordPronTextLabel->SetCaption(entry.pron);
  app.wordCard().PlacePronBracket();
  FillMeaning(entry.meaning);
}

}  // namespace sundrel
