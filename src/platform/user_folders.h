#pragma once
// Where the user's own files go: the caches (the decoded recordings, the caption sizes) and the
// per-user store, which Qt puts under the folder that HOME names. With HOME unset (a program
// started by a service, or by `env -i`) Qt takes the file system's root for it, so the caches
// would be made at "/.cache/sundrel". The program takes the account's home folder instead, or,
// for an account without one, a folder of its own in the system's temporary folder.

#include <QString>
#include <functional>
#include <optional>

namespace sundrel {

// The home the user's folders are to be derived from, when `home` (HOME's value) will not do:
// nullopt when `home` is an absolute folder other than the root; else `accountHome` (the home
// folder of the account, from the password database) when it is such a folder and exists; else
// what `ownTemporary` makes: a folder of the user's own in the system's temporary folder.
std::optional<QString> HomeForUserFolders(const QString& home, const QString& accountHome,
                                          const std::function<QString()>& ownTemporary);

// Sets HOME to what HomeForUserFolders gives, if anything, making the temporary folder (mode
// 0700) when it is the one. Runs before Qt and before any other thread reads the environment.
void PrepareUserFolders();

}  // namespace sundrel
