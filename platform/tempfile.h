#pragma once
// Temporary files that belong to one running program: a new, empty file with a unique name,
// created exclusively, so two programs never share one.
#include <QString>

namespace vb {

// The folder temporary files go to: TMPDIR, else /tmp.
QString TempFolder();

// Creates a new empty file "<prefix>XXXXXX.tmp" in the temporary folder, or in the program
// folder when none can be made there, and returns its full path; "" when none can be made
// anywhere.
QString MakeTempFile(const QString& prefix = QStringLiteral("KQS"));

// Deletes every file MakeTempFile made that is still there. The end of the program calls it,
// so its files go whichever way it ends, also when a run-time error ends it past the unload
// handlers.
void DeleteTempFiles();

}  // namespace vb
