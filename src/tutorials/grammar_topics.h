#pragma once
// The grammar tutorial's fixed tree: 21 chapters, each followed by its topics, 219 captions in
// all. Each caption names the topic text SETTING\\Grammar\\<caption>.txt; two chapters share their
// first topic's caption and so its text.

#include <QString>
#include <vector>

namespace sundrel {

struct GrammarChapter {
  QString caption;
  std::vector<QString> topics;
};

// In the order the tree adds them.
const std::vector<GrammarChapter>& GrammarTopicList();

// Whether `name` is exactly one of the tree's captions (a chapter's or a topic's).
bool IsGrammarCaption(const QString& name);

}  // namespace sundrel
