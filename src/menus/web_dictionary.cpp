#include "menus/web_dictionary.h"

#include <QUrlQuery>
#include <iterator>

namespace sundrel {

namespace {

// One row per value of DicIndex: the base address, the path, and for a search by query the key of
// the word's value and the query items after it.
struct WebDictionary {
  const char* base;
  const char* path;
  const char* key;     // nullptr: the word is the last path segment
  const char* suffix;  // "name=value&..." after the word's item
};
constexpr WebDictionary kWebDictionaries[] = {
    {"https://www.iciba.com", "/", nullptr, ""},                       // 0 词霸
    {"https://dict.youdao.com", "/search", "q", "keyfrom=dict.index"},  // 1 有道
    {"https://dict.cn", "/", nullptr, ""},                             // 2 海词
    {"https://cn.bing.com", "/dict/search", "q", "go=&qs=bs&form=CM"},  // 3 必应
};

}  // namespace

std::optional<QUrl> WebDictionaryAddress(const Loose& dicIndex, const QString& word) {
  // No service chosen yet (an empty settings field ticks no item) opens nothing either.
  if (word.isEmpty() || dicIndex.isEmpty()) return std::nullopt;
  for (int i = 0; i < static_cast<int>(std::size(kWebDictionaries)); ++i) {
    if (!(dicIndex == i)) continue;
    const WebDictionary& service = kWebDictionaries[i];
    QUrl address(QString::fromLatin1(service.base), QUrl::StrictMode);
    // Every character but the unreserved ones encoded: "/", "&", "#", "+" and "%" stay the word's.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(word));
    if (!service.key) {
      address.setPath(QString::fromLatin1(service.path) + encoded, QUrl::StrictMode);
    } else {
      address.setPath(QString::fromLatin1(service.path), QUrl::StrictMode);
      QUrlQuery query;
      query.addQueryItem(QString::fromLatin1(service.key), encoded);
      for (const QString& item : QString::fromLatin1(service.suffix).split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        query.addQueryItem(item.left(equals), item.mid(equals + 1));
      }
      address.setQuery(query);
    }
    if (!address.isValid() || (address.scheme() != QStringLiteral("https") && address.scheme() != QStringLiteral("http")))
      return std::nullopt;
    return address;
  }
  return std::nullopt;
}

}  // namespace sundrel
