#pragma once
// The recorder's logging category, off by default.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRecorder)
