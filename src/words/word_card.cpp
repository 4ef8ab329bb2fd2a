#include "words/word_card.h"

#include "app/app.h"

namespace sundrel {

QString WordCard::WordEnglishText() const { return app.state.CurrentWord; }

}  // namespace sundrel
