#include "words/word_library.h"

namespace sundrel {

namespace {

const QString kNoMeaning = QStringLiteral("暂无解释");

// A word with "$" or "[" in it can match across entries; only the text search answers that.
bool IndexCanAnswer(const QString& word) { return !word.contains(u'$') && !word.contains(u'['); }

}  // namespace

qsizetype FindEntryInText(const QString& data, const QString& word) {
  const qsizetype at = data.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive);
  return at < 0 ? 0 : at + 1;
}

WordEntry EntryAt(const QString& data, qsizetype pos) {
  WordEntry entry;
  if (pos < 1 || pos > data.size()) return entry;
  entry.pos = pos;
  const qsizetype close = data.indexOf(u'$', pos);  // 0-based search from the character after pos
  entry.endPos = close < 0 ? 0 : close + 1;
  entry.mid = data.mid(pos - 1, close < 0 ? -1 : close - (pos - 1));
  const qsizetype open = entry.mid.indexOf(u'[');
  entry.headword = entry.mid.mid(1, open < 0 ? -1 : open - 1);
  const qsizetype closeBracket = entry.mid.indexOf(u']');
  if (open >= 0) entry.pron = entry.mid.mid(open + 1, closeBracket < 0 ? -1 : closeBracket - open - 1);
  if (closeBracket >= 0) entry.meaning = entry.mid.mid(closeBracket + 1);
  return entry;
}

QStringList BaseFormCandidates(const QString& word) {
  // Each candidate: letters to drop, letters to add.
  struct Candidate {
    int drop;
    const char* add;
  };
  struct Rule {
    const char* suffix;
    std::initializer_list<Candidate> candidates;
  };
  static const Rule kRules[] = {
      {"ing", {{3, ""}, {3, "e"}, {4, ""}}},
      {"er", {{2, ""}, {2, "e"}, {3, "y"}, {3, ""}}},
      {"est", {{3, ""}, {2, ""}, {4, "y"}}},
      {"s", {{1, ""}, {2, ""}, {3, "y"}}},
      {"ed", {{2, ""}, {2, "e"}, {3, "y"}, {3, ""}}},
  };
  QStringList out;
  for (const Rule& rule : kRules) {
    if (!word.endsWith(QLatin1String(rule.suffix), Qt::CaseSensitive)) continue;
    for (const Candidate& c : rule.candidates) {
      if (c.drop >= word.size()) continue;
      out << word.left(word.size() - c.drop) + QLatin1String(c.add);
    }
    break;
  }
  return out;
}

QString NewEntryText(const QString& word) { return word + QStringLiteral("[]") + kNoMeaning + u'$'; }

void AppendNewEntry(QString& data, const QString& word) {
  if (!data.endsWith(u'$')) data += u'$';
  data += NewEntryText(word);
}

qsizetype WordLibraryIndex::Find(const QString& data, const QString& word) {
  if (!IndexCanAnswer(word)) return FindEntryInText(data, word);
  if (!Current(data)) Rebuild(data);
  return earliest_.value(word.toCaseFolded(), 0);
}

void WordLibraryIndex::Appended(const QString& data, qsizetype oldSize) {
  if (!built_ || oldSize != source_.size()) {
    Rebuild(data);
    return;
  }
  // The old last "$" now opens the first appended entry.
  const qsizetype from = oldSize > 0 ? data.lastIndexOf(u'$', oldSize - 1) : -1;
  AddKeysFrom(data, from < 0 ? 0 : from);
  source_ = data;
}

bool WordLibraryIndex::Current(const QString& data) const {
  // source_ shares the text it was built from, so any change of `data` gave it another buffer.
  return built_ && source_.constData() == data.constData() && source_.size() == data.size();
}

void WordLibraryIndex::Rebuild(const QString& data) {
  earliest_.clear();
  AddKeysFrom(data, 0);
  source_ = data;
  built_ = true;
}

void WordLibraryIndex::AddKeysFrom(const QString& data, qsizetype from) {
  const QChar* text = data.constData();
  const qsizetype n = data.size();
  qsizetype at = data.indexOf(u'$', from);
  while (at >= 0) {
    // The headword runs to the first "["; a "$" before it means this "$" opens no findable entry.
    qsizetype j = at + 1;
    while (j < n && text[j] != u'[' && text[j] != u'$') ++j;
    if (j < n && text[j] == u'[') {
      const QString key = data.mid(at + 1, j - at - 1).toCaseFolded();
      if (!earliest_.contains(key)) earliest_.insert(key, at + 1);
    }
    at = j < n ? data.indexOf(u'$', j) : -1;
  }
}

}  // namespace sundrel
