/*
 * Holds the grammar tutorial's fixed tree and tells whether a string is one of its captions.
 * GrammarTopicList builds the chapters on its first call, and IsGrammarCaption derives a lookup
 * set from that list on its own first call, so a caption is edited in one place and both agree.
 * Form5 fills its tree from the list and asks IsGrammarCaption before it looks for a topic's file.
 * Captions are thus keys as well as labels: the clicked one is kept in GraLesson and compared
 * again when the window is loaded.
 */
#include "tutorials/grammar_topics.h"

#include <QSet>
#include <initializer_list>

namespace sundrel {

namespace {

// Builds one chapter from UTF-16 literals. QString::fromUtf16, given no length, reads up to the
// terminating zero and copies the text, so the chapter holds no pointer into the literals or the
// braced list. The order of the topics is kept.
GrammarChapter Chapter(const char16_t* caption, std::initializer_list<const char16_t*> topics) {
  GrammarChapter chapter{QString::fromUtf16(caption), {}};
  // Makes room for the known number of topics, so the loop below causes no reallocation.
  chapter.topics.reserve(topics.size());
  for (const char16_t* topic : topics) chapter.topics.push_back(QString::fromUtf16(topic));
  return chapter;
}

}  // namespace

// Returns a reference to the same list at each call. A chapter caption is the key that Form5 hangs
// its topics on, so no two chapters may share one. It must hold no backslash either, since
// GrammarTopicName cuts a node's path at the first one: "名词\名词的格" gives "名词的格". The list makes 219
// nodes, and Form5 looks for the last topic among the first 230 at most, so a topic beyond that
// would not be selected on loading.
const std::vector<GrammarChapter>& GrammarTopicList() {
  // Built once, when first reached. The braces form a std::initializer_list, whose elements are
  // const, so each chapter is copied into the vector; the QString copies share their text. Spaces
  // and punctuation inside captions count: after a change of one character, a saved GraLesson with
  // the old spelling matches nothing and no topic opens.
  static const std::vector<GrammarChapter> chapters = {
      Chapter(u"名词", {
                  u"名词复数的规则变化",
                  u"其它名词复数的规则变化",
                  u"名词复数的不规则变化",
                  u"不可数名词量的表示",
                  u"定语名词的复数",
                  u"不同国家的人的单复数",
                  u"名词的格"}),
      Chapter(u"冠词和数词", {
                  u"不定冠词的用法",
                  u"定冠词的用法",
                  u"零冠词的用法",
                  u"冠词与形容词+名词结构",
                  u"冠词位置",
                  u"数词"}),
      Chapter(u"代词", {
                  u"人称代词之主、宾格的替换",
                  u"代词的指代问题",
                  u"并列人称代词的排列顺序",
                  u"物主代词",
                  u"双重所有格",
                  u"反身代词",
                  u"相互代词",
                  u"指示代词",
                  u"疑问代词",
                  u"关系代词",
                  u"every, no, all, both, neither, nor",
                  u"none, few, some, any, one, ones",
                  u"代词比较辩异one, that和it",
                  u"one, another, the other",
                  u"“the”的妙用",
                  u"anyone,any one；no one,none；every,each",
                  u"both, either, neither, all, any, none",
                  u"many, much",
                  u"few, little, a few, a little"}),
      Chapter(u"形容词和副词", {
                  u"形容词及其用法",
                  u"以-ly结尾的形容词",
                  u"用形容词表示类别和整体",
                  u"多个形容词修饰名词的顺序",
                  u"副词及其基本用法",
                  u"兼有两种形式的副词",
                  u"形容词与副词的比较级",
                  u"as + 形容词或副词原级 + as",
                  u"比较级形容词或副词 + than",
                  u"可修饰比较级的词",
                  u"many,old和far",
                  u"the + 最高级 + 比较范围",
                  u"和more有关的词组"}),
      Chapter(u"动词", {
                  u"系动词",
                  u"什么是助动词",
                  u"助动词be的用法",
                  u"助动词have的用法",
                  u"助动词do 的用法",
                  u"助动词shall和will的用法",
                  u"助动词should,would的用法",
                  u"短语动词",
                  u"非谓语动词"}),
      Chapter(u"动名词", {
                  u"动名词作主语、宾语和表语",
                  u"worth 的用法"}),
      Chapter(u"动词不定式", {
                  u"不定式作宾语",
                  u"不定式作补语",
                  u"不定式主语",
                  u"It's for sb.和 It's of sb.",
                  u"不定式作表语",
                  u"不定式作定语",
                  u"不定式作状语",
                  u"用作介词的to",
                  u"省to 的动词不定式",
                  u"动词不定式的否定式",
                  u"不定式的特殊句型too…to…",
                  u"不定式的特殊句型so as to",
                  u"不定式的特殊句型Why not",
                  u"不定式的时态和语态",
                  u"动名词与不定式"}),
      Chapter(u"特殊词精讲", {
                  u"stop doing,to do",
                  u"forget doing,to do",
                  u"remember doing,to do",
                  u"regret doing,to do",
                  u"cease doing,to do",
                  u"try doing,to do",
                  u"go on doing,to do",
                  u"be afraid doing,to do",
                  u"be interested doing,to do",
                  u"mean to doing,to do",
                  u"begin(start) doing,to do",
                  u"感官动词 + doing,to do"}),
      Chapter(u"分词", {
                  u"分词作定语",
                  u"分词作状语",
                  u"连词+分词(短语)",
                  u"分词作补语",
                  u"分词作表语",
                  u"分词作插入语",
                  u"分词的时态",
                  u"分词的语态"}),
      Chapter(u"独立主格", {
                  u"独立主格",
                  u"With的复合结构作独立主格"}),
      Chapter(u"动词的时态", {
                  u"一般现在时的用法",
                  u"一般过去时的用法",
                  u"used to,be used to",
                  u"一般将来时",
                  u"be going to,will",
                  u"be to和be going to",
                  u"用现在进行时表示将来",
                  u"现在完成时",
                  u"比较过去时与现在完成时",
                  u"用于现在完成时的句型",
                  u"比较since和for",
                  u"since的四种用法",
                  u"延续动词与瞬间动词",
                  u"过去完成时",
                  u"用一般过去时代替完成时",
                  u"将来完成时",
                  u"现在进行时",
                  u"不用进行时的动词",
                  u"过去进行时",
                  u"将来进行时",
                  u"一般现在时代替将来时",
                  u"一般现在时代替过去时",
                  u"一般现在时代替完成时",
                  u"一般现在时代替进行时",
                  u"现在进行时代替将来时",
                  u"时态一致",
                  u"时态与时间状语"}),
      Chapter(u"动词的语态", {
                  u"let 的用法",
                  u"短语动词的被动语态",
                  u"表示“据说”或“相信”的词组",
                  u"不用被动语态的情况",
                  u"主动形式表示被动意义",
                  u"被动形式表示主动意义",
                  u"need,want,require,worth"}),
      Chapter(u"句子的种类", {
                  u"句子的种类",
                  u"感叹句结构",
                  u"强调句结构",
                  u"用助动词进行强调",
                  u"反意疑问句"}),
      Chapter(u"倒装", {
                  u"倒装句之全部倒装",
                  u"倒装句之部分倒装",
                  u"以否定词开头作部分倒装",
                  u"so, neither, nor作部分倒装",
                  u"only在句首要倒装的情况",
                  u"as, though 引导的倒装句",
                  u"其他部分倒装"}),
      Chapter(u"主谓一致", {
                  u"并列结构作主语时谓语用复数",
                  u"主谓一致中的靠近原则",
                  u"谓语动词与前面的主语一致",
                  u"谓语需用单数",
                  u"指代意义决定谓语的单复数",
                  u"与后接名词或代词保持一致"}),
      Chapter(u"虚拟语气", {
                  u"真实条件句",
                  u"非真实条件句",
                  u"混合条件句",
                  u"虚拟条件句的倒装",
                  u"特殊的虚拟语气词：should",
                  u"wish的用法",
                  u"比较if only与only if",
                  u"It is (high) time that",
                  u"need“不必做”和“本不该做”"}),
      Chapter(u"名词性从句", {
                  u"引导名词性从句的连接词",
                  u"名词性that-从句",
                  u"名词性wh-从句",
                  u"if, whether引导的名词从句",
                  u"否定转移"}),
      Chapter(u"定语从句", {
                  u"关系代词引导的定语从句",
                  u"关系副词引导的定语从句",
                  u"判断关系代词与关系副词",
                  u"限制性和非限制性定语从句",
                  u"介词+关系词",
                  u"as, which 非限定性定语从句",
                  u"先行词和关系词二合一",
                  u"what,whatever;that,what; who,whoever",
                  u"关系代词that的用法"}),
      Chapter(u"状语从句", {
                  u"地点状语从句",
                  u"方式状语从句",
                  u"原因状语从句",
                  u"目的状语从句",
                  u"结果状语从句",
                  u"条件状语从句",
                  u"让步状语从句",
                  u"比较while, when, as",
                  u"比较until和till",
                  u"表示“一…就…”的结构"}),
      Chapter(u"连词", {
                  u"并列连词与并列结构",
                  u"比较and和or",
                  u"表示选择的并列结构",
                  u"表示转折或对比",
                  u"表原因关系",
                  u"比较so和 such"}),
      Chapter(u"情态动词", {
                  u"情态动词的语法特征",
                  u"比较can 和be able to",
                  u"比较may和might",
                  u"比较have to和must",
                  u"must表示推测",
                  u"表示推测的用法",
                  u"情态动词+ have +过去分词",
                  u"should 和ought to",
                  u"had better表示最好",
                  u"would rather表示“宁愿”",
                  u"will和would",
                  u"情态动词的回答方式",
                  u"带to 的情态动词",
                  u"比较need和dare"}),
  };
  return chapters;
}

// Compares the whole string, case and spaces included: "worth 的用法" is a caption, "worth的用法" is
// not. An empty name gives false, as no caption is empty.
bool IsGrammarCaption(const QString& name) {
  // The lambda runs on the first call only; later calls are one hash lookup instead of a walk
  // through 21 chapters. Its call to GrammarTopicList builds the list first if nothing has used it
  // yet.
  static const QSet<QString> captions = [] {
    QSet<QString> all;
    for (const GrammarChapter& chapter : GrammarTopicList()) {
      // A QSet ignores a second insert of an equal string. "独立主格" and "句子的种类" are each a chapter
      // and its first topic, so the 219 captions leave 217 entries.
      all.insert(chapter.caption);
      for (const QString& topic : chapter.topics) all.insert(topic);
    }
    return all;
  }();
  return captions.contains(name);
}

}  // namespace sundrel
