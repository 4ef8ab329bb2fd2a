#pragma once
// Dates as the program writes them: the short date form of the Chinese system settings,
// year, month and day joined by "/" without leading zeros ("2024/6/7"). The settings
// file keeps dates with "-" in place of "/" ("2024-6-7"), because "/" separates its
// fields.

#include <QDate>
#include <QString>
#include <optional>

namespace sundrel {

// "2024/6/7".
QString ShortDateText(const QDate& date);

// A date written in the short form, with "/" or "-" between its parts; nullopt for any
// other text (an empty field, "0", a day that does not exist).
std::optional<QDate> ReadShortDate(const QString& text);

}  // namespace sundrel
