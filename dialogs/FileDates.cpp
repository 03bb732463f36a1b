/*
 * Converts the moment before it touches the file, so a date that cannot be converted leaves the
 * file alone and ends in the same message as a failed write.
 */
#include "dialogs/FileDates.h"

#include "dialogs/Prompts.h"
#include "platform/Files.h"
#include "toolkit/Kesodraw.h"

bool ChangeFileDates(const Path& path, const QDateTime& local)
{
    const std::optional<QDateTime> moment = CKesodraw::OleTimeToTime(local);
    const Outcome changed = moment ? platform::SetFileTimes(path, *moment, *moment)
                                   : Outcome::Failure("ﾌｧｲﾙに設定できない日付です");
    if (!changed)
        ReportFileError("ﾌｧｲﾙの日付を変更できません。", path, changed.reason);
    return changed.ok;
}
