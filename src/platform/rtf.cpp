#include "platform/rtf.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sundrel::rtf {
namespace {

constexpr int kDefaultCodePage = 936;

// ---------------------------------------------------------------------------
// Code pages

const char* CodecName(int codePage) {
  switch (codePage) {
    case 936: case 54936: return "GB18030";
    case 950: return "Big5";
    case 932: return "Shift_JIS";
    case 949: return "windows-949";
    case 874: return "windows-874";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 65001: return "UTF-8";
    default: return nullptr;
  }
}

// The code page a font's \fcharset names. The ANSI character set (0) is Windows-1252 whatever
// the document's code page, as RTF defines it (an English font in a Chinese document holds
// curly quotes and accented letters as cp1252 bytes); the default character set (1) and
// unknown ones follow the document's code page.
int CodePageOfCharset(int charset) {
  switch (charset) {
    case 0: return 1252;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
  }
}

// Whether a codec reads the bytes of RTF's own syntax as themselves: the text between control
// words is ASCII, and a NUL ends a character begun before it (see DecodeInto).
bool AsciiCompatible(const char* name) {
  QStringDecoder probe(name, QStringConverter::Flag::Stateless);
  static constexpr char16_t kProbe[] = u"Az\0";
  return probe.isValid() && QString(probe.decode(QByteArrayView("Az\0", 3))) == QStringView(kProbe, 3);
}

// One decoder per codec that a document's code pages resolve to. A decoder keeps the first
// bytes of a character that a run of text has begun, so that a character written as two
// escapes with a formatting word between them decodes whole; the reader's EndRun ends a run.
// A code page without a codec here has none: its bytes are not guessed at in another
// language's codec.
class Decoders {
 public:
  // Null for a code page that this system has no codec for.
  QStringDecoder* For(int codePage) {
    if (const auto known = byCodePage_.find(codePage); known != byCodePage_.end()) return known->second;
    QStringDecoder* decoder = nullptr;
    if (const char* name = CodecName(codePage)) {
      decoder = Named(name);
    } else if (codePage > 0) {
      // The names ICU knows code pages by.
      const std::string number = std::to_string(codePage);
      decoder = Named("windows-" + number);
      if (!decoder) decoder = Named("cp" + number);
    }
    // A damaged document may name thousands: past the first few, an unseen one has no codec.
    if (byCodePage_.size() < kMostCodePages) byCodePage_.emplace(codePage, decoder);
    return decoder;
  }

 private:
  static constexpr std::size_t kMostCodePages = 64;

  QStringDecoder* Named(const std::string& name) {
    auto found = byName_.find(name);
    if (found == byName_.end()) {
      std::unique_ptr<QStringDecoder> decoder;
      if (AsciiCompatible(name.c_str())) decoder = std::make_unique<QStringDecoder>(name.c_str());
      found = byName_.emplace(name, std::move(decoder)).first;
    }
    return found->second.get();
  }

  std::unordered_map<int, QStringDecoder*> byCodePage_;
  std::unordered_map<std::string, std::unique_ptr<QStringDecoder>> byName_;  // null: no such codec
};

// Appends the text of `bytes` in `decoder` (null: a code page without a codec, whose bytes
// above ASCII are U+FFFD each) to `out`. With `end` the run of text ends here: a character
// that its bytes begin and do not finish is U+FFFD, and the next run starts afresh.
void DecodeInto(QStringDecoder* decoder, std::string& bytes, bool end, QString& out) {
  if (!decoder) {
    out.reserve(out.size() + static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes) out.append(static_cast<unsigned char>(b) < 0x80 ? QChar(b) : QChar(QChar::ReplacementCharacter));
    bytes.clear();
    return;
  }
  // A NUL is no part of any character in these codecs: one begun before it is given up as
  // U+FFFD, and the NUL itself (when it is not swallowed with it) is taken off again.
  if (end) bytes.push_back('\0');
  const QByteArrayView run(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const qsizetype used = out.size();
  out.resize(used + decoder->requiredSpace(run.size()));
  const QChar* last = decoder->appendToBuffer(out.data() + used, run);
  out.resize(last - out.constData());
  if (end && out.size() > used && out.back() == QChar(0)) out.chop(1);
  bytes.clear();
}

// ---------------------------------------------------------------------------
// Control words the reader acts on

enum class Word : std::uint8_t {
  kSkipDestination,  // a destination whose text is not document text
  kFontTable,
  kColorTable,
  kAnsiCodePage,
  kDefaultFont,
  kFont,
  kFontCharset,
  kFontCodePage,
  kUnicode,
  kUnicodeSkip,
  kParagraph,
  kPage,
  kLine,
  kTab,
  kCell,
  kBinary,
  kCharacter,  // a word that stands for one character (\emdash, \bullet, ...)
  // The formatting that a shown document keeps; plain-text reading passes over them.
  kBold,
  kItalic,
  kUnderline,
  kUnderlineNone,
  kFontSize,
  kColour,
  kPlain,
  kParagraphDefaults,
  kAlign,
  kRed,
  kGreen,
  kBlue,
};

struct WordInfo {
  Word word;
  char16_t character = 0;  // the character of kCharacter, the alignment of kAlign
};

const std::unordered_map<std::string_view, WordInfo>& Words() {
  static const std::unordered_map<std::string_view, WordInfo> words = [] {
    std::unordered_map<std::string_view, WordInfo> w;
    for (std::string_view d :
         {"stylesheet", "info", "pict", "object", "objdata", "objclass", "objname", "header",
          "footer", "headerl", "headerr", "headerf", "footerl", "footerr", "footerf", "footnote", "annotation",
          "atnid", "atnauthor", "atntime", "atnref", "atrfstart", "atrfend", "listtable", "listoverridetable",
          "listtext", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
          "datastore", "fldinst", "filetbl", "revtbl", "pntext", "pntxta", "pntxtb", "bkmkstart", "bkmkend",
          "nonshppict", "shpinst", "shppict", "sp", "sn", "sv", "picprop", "userprops", "docvar", "template",
          "xe", "tc", "txe", "rxe", "private", "pgdsctbl", "mhtmltag", "htmltag", "passwordhash", "ftnsep",
          "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "comment", "title", "subject", "author",
          "operator", "keywords", "doccomm", "company", "category", "manager", "hlinkbase", "printim",
          "buptim", "revtim", "creatim", "nextfile", "password", "wgrffmtfilter", "mmathPict", "falt",
          "panose", "fontemb", "fontfile"})
      w.emplace(d, WordInfo{Word::kSkipDestination});
    w.emplace("fonttbl", WordInfo{Word::kFontTable});
    w.emplace("colortbl", WordInfo{Word::kColorTable});
    w.emplace("b", WordInfo{Word::kBold});
    w.emplace("i", WordInfo{Word::kItalic});
    w.emplace("ul", WordInfo{Word::kUnderline});
    w.emplace("ulnone", WordInfo{Word::kUnderlineNone});
    w.emplace("fs", WordInfo{Word::kFontSize});
    w.emplace("cf", WordInfo{Word::kColour});
    w.emplace("plain", WordInfo{Word::kPlain});
    w.emplace("pard", WordInfo{Word::kParagraphDefaults});
    w.emplace("ql", WordInfo{Word::kAlign, char16_t{Qt::AlignLeft}});
    w.emplace("qc", WordInfo{Word::kAlign, char16_t{Qt::AlignHCenter}});
    w.emplace("qr", WordInfo{Word::kAlign, char16_t{Qt::AlignRight}});
    w.emplace("qj", WordInfo{Word::kAlign, char16_t{Qt::AlignJustify}});
    w.emplace("red", WordInfo{Word::kRed});
    w.emplace("green", WordInfo{Word::kGreen});
    w.emplace("blue", WordInfo{Word::kBlue});
    w.emplace("ansicpg", WordInfo{Word::kAnsiCodePage});
    w.emplace("deff", WordInfo{Word::kDefaultFont});
    w.emplace("f", WordInfo{Word::kFont});
    w.emplace("fcharset", WordInfo{Word::kFontCharset});
    w.emplace("cpg", WordInfo{Word::kFontCodePage});
    w.emplace("u", WordInfo{Word::kUnicode});
    w.emplace("uc", WordInfo{Word::kUnicodeSkip});
    w.emplace("par", WordInfo{Word::kParagraph});
    w.emplace("sect", WordInfo{Word::kParagraph});
    w.emplace("page", WordInfo{Word::kPage});
    w.emplace("row", WordInfo{Word::kParagraph});
    w.emplace("line", WordInfo{Word::kLine});
    w.emplace("tab", WordInfo{Word::kTab});
    w.emplace("cell", WordInfo{Word::kCell});
    w.emplace("bin", WordInfo{Word::kBinary});
    const std::pair<std::string_view, char16_t> characters[] = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022},  {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D},      {"zwnj", 0x200C},
        {"zwbo", 0x200B}};
    for (const auto& [name, ch] : characters) w.emplace(name, WordInfo{Word::kCharacter, ch});
    return w;
  }();
  return words;
}

// ---------------------------------------------------------------------------
// The reader

enum class Destination : std::uint8_t { kText, kSkip, kFontTable, kColorTable };

struct Group {
  Destination destination = Destination::kText;
  int unicodeSkip = 1;  // \ucN
  int font = -1;        // -1: the document's default font
  // Character and paragraph formatting, as far as a shown document keeps it.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 0;  // \fsN; 0: the shown document's own size
  int colour = 0;      // \cfN; 0: the automatic colour
  char16_t align = Qt::AlignLeft;
};

// One entry of the colour table; an entry without components is the automatic colour.
struct ColourEntry {
  int red = 0, green = 0, blue = 0;
  bool given = false;
};

constexpr std::size_t kMaxGroupDepth = 4096;
constexpr int kMaxFonts = 4096;
constexpr int kMaxColours = 4096;
constexpr long long kMaxHalfPoints = 3276;
constexpr long long kNumberLimit = 1'000'000'000LL;

inline bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline int HexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Reader {
 public:
  // With a cursor the text goes into its document, with the formatting it keeps; without one
  // Read() gives the plain text.
  explicit Reader(const QByteArray& bytes, QTextCursor* cursor = nullptr)
      : data_(reinterpret_cast<const unsigned char*>(bytes.constData())), size_(bytes.size()), cursor_(cursor) {
    out_.reserve(bytes.size() / 2);
    pending_.reserve(4096);
  }

  QString Read() {
    qsizetype i = 0;
    // Anything before the document's opening brace is not part of it.
    while (i < size_ && data_[i] != '{') ++i;
    while (i < size_) {
      const unsigned char c = data_[i];
      if (c == '{') {
        ++i;
        OpenGroup();
      } else if (c == '}') {
        ++i;
        if (!CloseGroup()) break;  // the document's own group has ended
      } else if (c == '\\') {
        i = ControlAt(i + 1);
      } else if (c == '\r' || c == '\n') {
        ++i;  // line breaks of the RTF source are not text
      } else {
        ++i;
        if (c != 0) TextByte(c);
      }
    }
    EndRun();
    if (cursor_) FinishDocument();
    // The final paragraph mark (still pending) is dropped.
    return std::move(out_);
  }

 private:
  Group& Top() { return groups_.back(); }

  // A group's braces end the run of text before them: a character that it began and did not
  // finish is not finished by the next group's text.
  void OpenGroup() {
    skipCount_ = 0;
    EndRun();
    if (groups_.empty()) {
      groups_.push_back(Group{});
      return;
    }
    if (groups_.size() >= kMaxGroupDepth) {
      ++overflowDepth_;
      return;
    }
    groups_.push_back(groups_.back());
  }

  // False when the outermost group closes.
  bool CloseGroup() {
    skipCount_ = 0;
    if (overflowDepth_ > 0) {
      --overflowDepth_;
      return true;
    }
    EndRun();
    // The group's formatting ends with it.
    if (!groups_.empty()) HandOff();
    if (groups_.size() <= 1) return false;
    groups_.pop_back();
    return true;
  }

  bool InText() const { return !groups_.empty() && groups_.back().destination == Destination::kText; }

  // Whether what is read now is document text: not outside text destinations, and not one of the
  // fallback characters after \uN, of which it uses one up.
  bool Counts() {
    if (!InText()) return false;
    if (skipCount_ > 0) {
      --skipCount_;
      return false;
    }
    return true;
  }

  int CodePage() const {
    int font = groups_.back().font;
    if (font < 0) font = defaultFont_;
    if (font >= 0 && font < static_cast<int>(fontCodePages_.size()) && fontCodePages_[font] != 0)
      return fontCodePages_[font];
    return codePage_;
  }

  // The start of any text: a paragraph mark held back becomes a line break now
  // that it is known not to be the last one.
  void BeginText() {
    if (pendingParagraph_) {
      pendingParagraph_ = false;
      if (cursor_) {
        cursor_->insertBlock();
        blockAligned_ = false;
      } else {
        AppendByte('\n');
      }
    }
  }

  void AppendByte(unsigned char b) {
    const int cp = CodePage();
    if (cp != pendingCodePage_) {
      EndRun();
      pendingCodePage_ = cp;
    }
    pending_.push_back(static_cast<char>(b));
  }

  // The text bytes read so far into text; a character they begin waits for the bytes that
  // finish it.
  void Decode() {
    if (pending_.empty()) return;
    DecodeInto(decoders_.For(pendingCodePage_), pending_, /*end=*/false, out_);
    runBegun_ = true;
  }

  // The run of text ends (a group's brace, a paragraph mark, a character given by a control
  // word, another code page, the document's end): a character it began and did not finish is
  // U+FFFD. The plain text and the shown document end their runs at the same places.
  void EndRun() {
    if (pending_.empty() && !runBegun_) return;
    DecodeInto(decoders_.For(pendingCodePage_), pending_, /*end=*/true, out_);
    runBegun_ = false;
  }

  // Text bytes and \'hh bytes: decoded together in runs so that a double-byte
  // character split over two escapes decodes right.
  void TextByte(unsigned char b) {
    if (!InText()) {
      if (!groups_.empty()) TableByte(b);
      return;
    }
    if (!Counts()) return;
    BeginText();
    paragraphHasText_ = true;
    AppendByte(b);
  }

  void TextChar(char16_t ch) {
    if (!Counts()) return;
    BeginText();
    paragraphHasText_ = true;
    EndRun();
    out_.append(QChar(ch));
  }

  // \par. After a page break that ended the paragraph, the mark that writers put beside it
  // ends no paragraph more.
  void Paragraph() {
    if (!Counts()) return;
    if (pageEndedParagraph_ && !paragraphHasText_) {
      pageEndedParagraph_ = false;
      return;
    }
    ParagraphMark();
  }

  // \page: it ends the paragraph it stands in, as \par does; at a paragraph's start (the one
  // before has ended already) it ends none.
  void PageBreak() {
    if (!Counts() || !paragraphHasText_) return;
    ParagraphMark();
    pageEndedParagraph_ = true;
  }

  void ParagraphMark() {
    BeginText();
    EndRun();
    if (cursor_) {
      HandOff();
      AlignBlock();
    }
    pendingParagraph_ = true;
    paragraphHasText_ = false;
    pageEndedParagraph_ = false;
  }

  // ---- The formatted document

  // The text read since the last change of format goes into the document in the format it was
  // read in.
  void HandOff() {
    if (!cursor_) return;
    Decode();
    if (out_.isEmpty()) return;
    // A line break inside a paragraph (\line); paragraphs are blocks of their own.
    out_.replace(QLatin1Char('\n'), QChar::LineSeparator);
    cursor_->insertText(out_, CharFormat(Top()));
    out_.clear();
  }

  void AlignBlock() {
    QTextBlockFormat format = cursor_->blockFormat();
    format.setAlignment(Qt::Alignment(Top().align));
    cursor_->setBlockFormat(format);
    blockAligned_ = true;
  }

  void FinishDocument() {
    if (groups_.empty()) return;
    HandOff();
    if (!blockAligned_) AlignBlock();
  }

  QTextCharFormat CharFormat(const Group& group) const {
    QTextCharFormat format;
    format.setFontWeight(group.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(group.italic);
    format.setFontUnderline(group.underline);
    if (group.halfPoints > 0) format.setFontPointSize(group.halfPoints / 2.0);
    if (group.colour > 0 && group.colour < static_cast<int>(colours_.size())) {
      const ColourEntry& c = colours_[static_cast<std::size_t>(group.colour)];
      if (c.given) format.setForeground(QColor(c.red, c.green, c.blue));
    }
    const int font = group.font >= 0 ? group.font : defaultFont_;
    if (font >= 0 && font < static_cast<int>(fontNames_.size()) && !fontNames_[font].isEmpty())
      format.setFontFamilies(QStringList{fontNames_[font]});
    return format;
  }

  // A byte of the colour table (";" ends an entry) or, for a shown document, of a font's name
  // (";" ends the name).
  void TableByte(unsigned char b) {
    Group& group = Top();
    if (group.destination == Destination::kColorTable) {
      if (b == ';') {
        colours_.push_back(colour_);
        colour_ = ColourEntry{};
      }
      return;
    }
    if (group.destination != Destination::kFontTable || !cursor_ || tableFont_ < 0) return;
    if (b != ';') {
      fontName_.push_back(static_cast<char>(b));
      return;
    }
    const int codePage = tableFont_ < static_cast<int>(fontCodePages_.size()) && fontCodePages_[tableFont_] != 0
                             ? fontCodePages_[tableFont_]
                             : codePage_;
    QString name;
    DecodeInto(decoders_.For(codePage), fontName_, /*end=*/true, name);
    name = name.trimmed();
    if (tableFont_ >= static_cast<int>(fontNames_.size())) fontNames_.resize(static_cast<std::size_t>(tableFont_) + 1);
    fontNames_[static_cast<std::size_t>(tableFont_)] = name;
  }

  // A change of character or paragraph format in document text.
  template <typename Change>
  void Restyle(Change change) {
    if (!Counts()) return;
    HandOff();
    change(Top());
  }

  // Parses what follows a backslash at `i`; returns the position after it.
  qsizetype ControlAt(qsizetype i) {
    if (i >= size_) return i;
    const unsigned char c = data_[i];
    if (IsLetter(c)) return ControlWordAt(i);
    ++i;
    switch (c) {
      case '\'': {
        const int hi = i < size_ ? HexValue(data_[i]) : -1;
        if (hi < 0) return i;  // a broken escape is dropped
        const int lo = i + 1 < size_ ? HexValue(data_[i + 1]) : -1;
        if (lo < 0) return i + 1;  // with its one hex digit
        TextByte(static_cast<unsigned char>(hi * 16 + lo));
        return i + 2;
      }
      case '\\': case '{': case '}':
        TextByte(c);
        return i;
      case '~': TextChar(0x00A0); return i;
      case '_': TextChar(0x2011); return i;
      case '\r': case '\n': Paragraph(); return i;
      case '*':
        if (!groups_.empty() && overflowDepth_ == 0) Top().destination = Destination::kSkip;
        return i;
      case '-':  // optional hyphen: not shown
      default:
        if (skipCount_ > 0 && InText()) --skipCount_;
        return i;
    }
  }

  qsizetype ControlWordAt(qsizetype i) {
    const qsizetype nameStart = i;
    while (i < size_ && IsLetter(data_[i])) ++i;
    const std::string_view name(reinterpret_cast<const char*>(data_ + nameStart),
                                static_cast<std::size_t>(i - nameStart));
    bool hasNumber = false;
    bool negative = false;
    long long number = 0;
    if (i < size_ && data_[i] == '-' && i + 1 < size_ && IsDigit(data_[i + 1])) {
      negative = true;
      ++i;
    }
    while (i < size_ && IsDigit(data_[i])) {
      hasNumber = true;
      if (number < kNumberLimit) number = number * 10 + (data_[i] - '0');
      ++i;
    }
    if (negative) number = -number;
    if (i < size_ && data_[i] == ' ') ++i;  // the delimiting space belongs to the word
    return ApplyWord(name, hasNumber, number, i);
  }

  qsizetype ApplyWord(std::string_view name, bool hasNumber, long long number, qsizetype next) {
    const auto& words = Words();
    const auto it = words.find(name);
    if (groups_.empty() || overflowDepth_ > 0) {
      // Words in groups beyond the depth limit: only \bin still has to be honoured.
      if (it != words.end() && it->second.word == Word::kBinary) return SkipBinary(next, number);
      return next;
    }
    if (it == words.end()) {
      if (skipCount_ > 0 && InText()) --skipCount_;
      return next;
    }
    Group& group = Top();
    switch (it->second.word) {
      case Word::kSkipDestination:
        group.destination = Destination::kSkip;
        break;
      case Word::kFontTable:
        if (group.destination == Destination::kText) group.destination = Destination::kFontTable;
        break;
      case Word::kAnsiCodePage:
        if (hasNumber && number > 0) codePage_ = static_cast<int>(number);
        break;
      case Word::kDefaultFont:
        if (hasNumber && number >= 0 && number < kMaxFonts) defaultFont_ = static_cast<int>(number);
        break;
      case Word::kFont:
        if (!hasNumber || number < 0 || number >= kMaxFonts) break;
        if (group.destination == Destination::kFontTable) {
          tableFont_ = static_cast<int>(number);
          fontName_.clear();
        } else {
          Restyle([number](Group& g) { g.font = static_cast<int>(number); });
        }
        break;
      case Word::kFontCharset:
        if (group.destination == Destination::kFontTable && hasNumber) SetFontCodePage(CodePageOfCharset(static_cast<int>(number)));
        break;
      case Word::kFontCodePage:
        // A code page without a codec here is kept too: its bytes are not read in another's.
        if (group.destination == Destination::kFontTable && hasNumber && number > 0 && number < kNumberLimit)
          SetFontCodePage(static_cast<int>(number));
        break;
      case Word::kUnicode: {
        if (!InText()) break;
        if (skipCount_ > 0) {
          --skipCount_;
          break;
        }
        long long unit = number;
        if (unit < 0) unit += 65536;
        if (hasNumber && unit >= 0 && unit <= 0xFFFF) TextChar(static_cast<char16_t>(unit));
        skipCount_ = group.unicodeSkip;
        break;
      }
      case Word::kUnicodeSkip:
        if (hasNumber) group.unicodeSkip = static_cast<int>(std::clamp<long long>(number, 0, 64));
        break;
      case Word::kParagraph:
        Paragraph();
        break;
      case Word::kPage:
        PageBreak();
        break;
      case Word::kLine:
        TextByte('\n');
        break;
      case Word::kTab:
      case Word::kCell:
        TextByte('\t');
        break;
      case Word::kBinary:
        return SkipBinary(next, number);
      case Word::kCharacter:
        TextChar(it->second.character);
        break;
      case Word::kColorTable:
        if (group.destination == Destination::kText) group.destination = Destination::kColorTable;
        break;
      case Word::kRed:
      case Word::kGreen:
      case Word::kBlue: {
        if (group.destination != Destination::kColorTable) {
          if (skipCount_ > 0 && InText()) --skipCount_;  // as an unknown word
          break;
        }
        if (!hasNumber) break;
        const int value = static_cast<int>(std::clamp<long long>(number, 0, 255));
        if (it->second.word == Word::kRed) colour_.red = value;
        if (it->second.word == Word::kGreen) colour_.green = value;
        if (it->second.word == Word::kBlue) colour_.blue = value;
        colour_.given = true;
        break;
      }
      case Word::kBold:
        Restyle([on = !hasNumber || number != 0](Group& g) { g.bold = on; });
        break;
      case Word::kItalic:
        Restyle([on = !hasNumber || number != 0](Group& g) { g.italic = on; });
        break;
      case Word::kUnderline:
        Restyle([on = !hasNumber || number != 0](Group& g) { g.underline = on; });
        break;
      case Word::kUnderlineNone:
        Restyle([](Group& g) { g.underline = false; });
        break;
      case Word::kFontSize:
        Restyle([&](Group& g) {
          if (hasNumber && number > 0) g.halfPoints = static_cast<int>(std::min(number, kMaxHalfPoints));
        });
        break;
      case Word::kColour:
        Restyle([&](Group& g) {
          if (hasNumber && number >= 0 && number < kMaxColours) g.colour = static_cast<int>(number);
        });
        break;
      case Word::kPlain:
        Restyle([](Group& g) {
          g.bold = g.italic = g.underline = false;
          g.halfPoints = 0;
          g.colour = 0;
        });
        break;
      case Word::kParagraphDefaults:
        Restyle([](Group& g) { g.align = Qt::AlignLeft; });
        break;
      case Word::kAlign:
        Restyle([align = it->second.character](Group& g) { g.align = align; });
        break;
    }
    return next;
  }

  qsizetype SkipBinary(qsizetype next, long long count) {
    if (count <= 0) return next;
    if (count >= size_ - next) return size_;
    return next + static_cast<qsizetype>(count);
  }

  void SetFontCodePage(int codePage) {
    if (tableFont_ < 0) return;
    if (tableFont_ >= static_cast<int>(fontCodePages_.size())) fontCodePages_.resize(tableFont_ + 1, 0);
    fontCodePages_[tableFont_] = codePage;
  }

  const unsigned char* data_;
  qsizetype size_;
  std::vector<Group> groups_;
  std::size_t overflowDepth_ = 0;
  int codePage_ = kDefaultCodePage;
  int defaultFont_ = -1;
  int tableFont_ = -1;
  std::vector<int> fontCodePages_;  // by font number; 0 = the document's code page
  int skipCount_ = 0;               // fallback characters still to skip after \uN
  bool pendingParagraph_ = false;
  bool paragraphHasText_ = false;    // text read since the last paragraph mark
  bool pageEndedParagraph_ = false;  // that mark was a page break's
  std::string pending_;  // text bytes not yet decoded
  bool runBegun_ = false;  // a decoder may hold the first bytes of a character of this run
  int pendingCodePage_ = kDefaultCodePage;
  Decoders decoders_;
  QString out_;
  // The shown document: where its text goes, the tables it formats with.
  QTextCursor* cursor_;
  bool blockAligned_ = false;
  std::vector<ColourEntry> colours_;
  ColourEntry colour_;  // the colour-table entry being read
  std::vector<QString> fontNames_;  // by font number
  std::string fontName_;            // the bytes of the font name being read
};

// ---------------------------------------------------------------------------
// The writer

// The two-byte GBK code of every BMP character that has one (0 for none). Built
// once by encoding all characters in one pass and walking the GB18030 output,
// whose sequence lengths are known from their bytes.
const std::vector<std::uint16_t>& GbkTwoByteCodes() {
  static const std::vector<std::uint16_t> codes = [] {
    std::vector<char16_t> chars;
    chars.reserve(0x10000);
    for (char32_t c = 0x80; c <= 0xFFFF; ++c)
      if (c < 0xD800 || c > 0xDFFF) chars.push_back(static_cast<char16_t>(c));
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(QStringView(chars.data(), static_cast<qsizetype>(chars.size())));
    std::vector<std::uint16_t> table(0x10000, 0);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (char16_t ch : chars) {
      if (i >= n) break;
      if (b[i] < 0x80) {
        i += 1;
      } else if (i + 1 < n && b[i + 1] >= 0x30 && b[i + 1] <= 0x39) {
        i += 4;
      } else if (i + 1 < n) {
        table[ch] = static_cast<std::uint16_t>(b[i] << 8 | b[i + 1]);
        i += 2;
      } else {
        break;
      }
    }
    return table;
  }();
  return codes;
}

constexpr char kHex[] = "0123456789abcdef";

// The most bytes one UTF-16 unit of text takes in a document: "\\u-32768?".
constexpr qsizetype kMostBytesPerUnit = 9;

char* PutHexByte(char* out, unsigned b) {
  *out++ = '\\';
  *out++ = '\'';
  *out++ = kHex[(b >> 4) & 0xF];
  *out++ = kHex[b & 0xF];
  return out;
}

char* Put(char* out, std::string_view bytes) { return std::copy(bytes.begin(), bytes.end(), out); }

}  // namespace

bool IsRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

QString ReadText(const QByteArray& bytes) { return Reader(bytes).Read(); }

void ReadDocument(const QByteArray& bytes, QTextDocument& document) {
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  Reader(bytes, &cursor).Read();
  cursor.endEditBlock();
}

QByteArray WriteDocument(const QString& text) {
  static constexpr std::string_view kHeader =
      "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
      "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
      "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
  static constexpr std::string_view kTrailer = "\\par\r\n}\r\n";
  const auto& gbk = GbkTwoByteCodes();

  // Written through a pointer into room for the longest form of every unit: a lesson's document
  // is made at every save, and appending it byte by byte took longer than the rest of the save.
  QByteArray out(static_cast<qsizetype>(kHeader.size() + kTrailer.size()) + text.size() * kMostBytesPerUnit,
                 Qt::Uninitialized);
  char* p = Put(out.data(), kHeader);
  for (const QChar qc : text) {
    const char16_t ch = qc.unicode();
    if (ch == '\\' || ch == '{' || ch == '}') {
      *p++ = '\\';
      *p++ = static_cast<char>(ch);
    } else if (ch >= 0x20 && ch <= 0x7E) {
      *p++ = static_cast<char>(ch);
    } else if (ch == '\n') {
      p = Put(p, "\\par\r\n");
    } else if (ch == '\t') {
      p = Put(p, "\\tab ");
    } else if (ch >= 0x80 && gbk[ch] != 0) {
      p = PutHexByte(p, gbk[ch] >> 8);
      p = PutHexByte(p, gbk[ch] & 0xFF);
    } else {
      p = Put(p, "\\u");
      const std::string number = std::to_string(static_cast<int>(static_cast<std::int16_t>(ch)));
      p = Put(p, number);
      *p++ = '?';
    }
  }
  p = Put(p, kTrailer);
  out.truncate(p - out.constData());
  return out;
}

}  // namespace sundrel::rtf
