/*
 * Turns a daily-result upload body into a DailyResult, or into the short reason for refusing it.
 * The fields are read by name and then checked in a fixed order, and the first bad field gives the
 * reason.
 */
#include "daily_form.h"

#include "base/utc_time.h"
#include "form_fields.h"
#include "halloffame/hof_check.h"
#include "halloffame/hof_protocol.h"

namespace {

using namespace hof_protocol;

DailyUploadCheck Refuse(std::string reason) { return DailyUploadCheck{std::nullopt, std::move(reason)}; }

}  // namespace

DailyUploadCheck CheckDailyForm(std::string_view body) {
    // The values come back in kDailyFormFieldNames order, which is why the field constants can
    // index them directly.
    const FormFields fields = ReadFormFields(body, kDailyFormFieldNames);
    if (!fields.error.empty()) return Refuse(fields.error);
    const std::vector<std::string>& value = fields.values;

    const std::optional<int64_t> day = base::ParseUtcDate(value[kDailyDateField]);
    if (!day) return Refuse("Bad date");
    const auto score = ParseFormNumber(value[kDailyScoreField], 0, kMaxDailyScore);
    if (!score) return Refuse("Bad score");
    // The code must equal HofCheckValue of the parsed score followed by kCodeSuffix, so it is
    // compared only once the score is known good.
    if (value[kDailyCodeField] != HofCheckValue(*score) + std::string(kCodeSuffix)) return Refuse("Bad code");
    const auto moves = ParseFormNumber(value[kDailyMovesField], 0, kMaxDailyMoves);
    if (!moves) return Refuse("Bad moves");
    const auto seconds = ParseFormNumber(value[kDailySecondsField], 0, kMaxDailySeconds);
    if (!seconds) return Refuse("Bad seconds");
    auto name = CheckPlayerName(value[kDailyNameField]);
    if (!name) return Refuse("Bad name");
    DailyResult result;
    result.day = *day;
    result.name = std::move(*name);
    result.score = *score;
    result.moves = *moves;
    result.seconds = *seconds;
    return DailyUploadCheck{std::move(result), {}};
}
