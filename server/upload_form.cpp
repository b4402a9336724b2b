/*
 * Turns a posted form body into a HofResult or a one-line refusal. ReadFormFields splits and
 * decodes the fields and its error is passed on unchanged. Then gametype, level, score, code and
 * name are checked in that order, and the first failure wins.
 */
#include "upload_form.h"

#include "form_fields.h"
#include "halloffame/hof_check.h"

namespace {

using namespace hof_protocol;

UploadCheck Refuse(std::string reason) { return UploadCheck{std::nullopt, std::move(reason)}; }

}  // namespace

UploadCheck CheckUploadForm(std::string_view body) {
    const FormFields fields = ReadFormFields(body, kFormFieldNames);
    if (!fields.error.empty()) return Refuse(fields.error);
    const std::vector<std::string>& value = fields.values;

    HofResult result;
    const auto gameType = ParseFormNumber(value[kGameTypeField], 0, kGameTypes - 1);
    // A one-character value is required, so a padded value such as 00 is refused here.
    if (!gameType || value[kGameTypeField].size() != 1) return Refuse("Bad gametype");
    result.gameType = *gameType;
    const auto level = ParseFormNumber(value[kLevelField], 1, kMaxHofLevel);
    if (!level) return Refuse("Bad level");
    const auto score = ParseFormNumber(value[kScoreField], 1, kMaxHofScore);
    if (!score) return Refuse("Bad score");
    // The expected code is derived from the parsed score, so this check must follow the score
    // check.
    if (value[kCodeField] != HofCheckValue(*score) + std::string(kCodeSuffix)) return Refuse("Bad code");
    auto name = CheckPlayerName(value[kNameField]);
    if (!name) return Refuse("Bad name");
    result.name = std::move(*name);
    result.score = *score;
    result.level = *level;
    return UploadCheck{std::move(result), {}};
}
