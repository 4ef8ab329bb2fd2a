#pragma once
// Files that settings values name. The settings file is data a user can edit, so a value
// becomes a path only in the one form it is meant to have: the grammar topic (field 109) is
// a file under SETTING\Grammar\, a self-built book name (slots TM4, TM6 to TM8) is one path
// component, and the notebook number (field 57) names a notebook only from 1 to 10.

#include <QString>
#include <optional>

namespace sundrel {

class DataRoot;

// SETTING\Grammar\<topic>.txt. The topic may name a sub-folder with "\" ("时态\一般现在时");
// every part must be a safe single component (no "..", drive, "/" or control character).
// nullopt for an empty or unsafe topic.
std::optional<QString> GrammarTopicFile(const DataRoot& root, const QString& graLesson);

// A self-built book name usable as the folder Book\<name>\: one safe path component.
bool IsSelfBuiltBookName(const QString& name);

// Book\我的笔记本\<n>.dat for a notebook number from 1 to 10; nullopt for any other number.
std::optional<QString> NotebookFile(const DataRoot& root, int noteBookIndex);

}  // namespace sundrel
