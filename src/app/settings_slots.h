#pragma once
// The values of the TM settings slots that the program tests or sets (SharedState::TM1 to TM42,
// kept as the settings file's text). Each constant names what the stored text means in its slot.

namespace sundrel {

// TM14: the Chinese line is read aloud.
inline constexpr char kChineseReadAloudOn[] = "1";
inline constexpr char kChineseReadAloudOff[] = "0";
// TM15: the volume follows the course; any other value is a manual volume.
inline constexpr char kVolumeByCourse[] = "0";
// TM18: the notice about downloading the audio has been shown.
inline constexpr char kAudioNoticeNotShown[] = "0";
inline constexpr char kAudioNoticeShown[] = "1";
// TM24: continuous sentence play.
inline constexpr char kContinuousPlayOn[] = "1";
inline constexpr char kContinuousPlayOff[] = "0";
// TM25: the key sentences are highlighted.
inline constexpr char kKeySentenceHighlightOn[] = "1";
inline constexpr char kKeySentenceHighlightOff[] = "0";
// TM29: the video window.
inline constexpr char kVideoWindowShown[] = "0";
inline constexpr char kVideoWindowClosed[] = "1";

}  // namespace sundrel
