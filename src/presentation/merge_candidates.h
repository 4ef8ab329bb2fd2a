#pragma once
// The texts that a sentence change composes from the records: the records that merging the current
// sentence with a neighbour writes in their place, and the masked Chinese line.

#include <QString>
#include <QStringView>
#include <optional>

namespace sundrel {

// The merge of an earlier and a later record: joined English, "#", both Chinese lines with a blank
// between them, "#", the earlier start, "#", the later end, "#", both notes run together, and
// thirteen "#". Everything after the note (done flag, speaker, ordering score, key-sentence and
// notebook marks) is left out; the new-word marks inside the words stay. Nothing when either record
// has fewer than five "#".
//
// The English fields begin and end with "^"; the closing "^" of the earlier field also opens the
// first piece of the later one, with a blank piece between them when the earlier sentence ends with
// a word. The two forms differ only for malformed fields: the next-sentence form cuts the later
// field's first character, the previous-sentence form the earlier field's last.
std::optional<QString> NextMergeRecordOf(QStringView earlier, QStringView later);
std::optional<QString> LastMergeRecordOf(QStringView earlier, QStringView later);

// Every character (UTF-16 unit) becomes "■" except the full-width "。", "，", "！" and "？".
QString MaskedChineseLine(QStringView chinese);

}  // namespace sundrel
