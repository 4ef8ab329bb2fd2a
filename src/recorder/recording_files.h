#pragma once
// Where the recorder's files go: every recording lives in the user's recordings folder, never
// beside the program. A name the recorder is given in the old form ("C:\Radio.wav") keeps only
// its file name there.

#include <QString>

namespace sundrel {

// The user's recordings folder (created when missing); empty when it cannot be made.
QString UserRecordingsFolder();
// Its path, whether it exists or not.
QString UserRecordingsFolderPath();

// The file in the recordings folder that `asked` stands for: its last path component. Empty when
// that names no file (empty, ".", "..", control characters).
QString RecordingTarget(const QString& asked);

// Copies the recording `from` to `to` through a temporary file renamed on success; false when
// `to` was not written (an existing `to` is then unchanged).
bool CopyRecording(const QString& from, const QString& to);

}  // namespace sundrel
