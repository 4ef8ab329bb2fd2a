// The word card's phrase-part audio: a released part plays its own recording,
// Word\<first character>\<part>.wav with the part as the card shows it, on the chosen engine's word
// player. A part without a recording stays silent (the headword is spoken instead; a part is not).

#include <QFileInfo>

#include "app/app.h"
#include "media/playback.h"
#include "words/word_card.h"

namespace sundrel {

void WordCard::PartRead(int part) {
  Playback& media = app.media();
  const QString word = Window->Label1(word_card::kParts[part].word).Caption();
  // 1. One file name under the letter's folder, or none.
  const std::optional<QString> path = media.WordSoundPath(word);
  if (!path || !QFileInfo::exists(*path)) {
    // What the word player played stops, as handing it a file that is not there would stop it.
    qCDebug(lcWords) << "PartRead: no recording of the phrase part" << word;
    media.WordSoundStop();
    return;
  }
  // 2-3.
  media.PlayWordFile(*path);
}

void WordCard::PartRead1() { PartRead(0); }
void WordCard::PartRead2() { PartRead(1); }
void WordCard::PartRead3() { PartRead(2); }

}  // namespace sundrel
