// The word labels of the current sentence in every panel, and the masks over the Chinese lines.
// Until the word labels are built here, the sentence panel shows its English line only.

#include "presentation/current_sentence.h"

namespace sundrel {

void CurrentSentence::BuildSenWords() {}

void CurrentSentence::SetChineseLabel() {}

}  // namespace sundrel
