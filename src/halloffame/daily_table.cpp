#include "halloffame/daily_table.h"

#include <array>

#include "halloffame/hof_check.h"
#include "halloffame/hof_protocol.h"
#include "halloffame/internet_hof.h"

namespace {

// A refusal is shown as one line of the player's window: the first line, without control codes, and cut.
constexpr std::size_t kLongestReason = 160;

std::string OneLine(std::string_view text) {
    text = text.substr(0, text.find_first_of("\r\n"));
    std::string line;
    for (const char c : text.substr(0, kLongestReason))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) line += c;
    return line;
}

// The server's reason when it refused, else what went wrong on the way.
std::string ReasonOf(const platform::HttpResponse& response) {
    const std::string refusal = OneLine(response.Refusal);
    return refusal.empty() ? response.Error : refusal;
}

}  // namespace

std::string DailyUploadForm(std::string_view date, std::string_view name, int32_t score, int32_t moves,
                            int32_t seconds) {
    using namespace hof_protocol;
    std::array<std::string, kDailyFormFieldCount> values;
    values[kDailyDateField] = FormEncode(date);
    values[kDailyNameField] = FormEncode(name);
    values[kDailyScoreField] = std::to_string(score);
    values[kDailyMovesField] = std::to_string(moves);
    values[kDailySecondsField] = std::to_string(seconds);
    values[kDailyCodeField] = FormEncode(HofCheckValue(score) + std::string(kCodeSuffix));
    return JoinForm(kDailyFormFieldNames, values);
}

std::string DailyTablePath(std::string_view date, std::string_view name) {
    using namespace hof_protocol;
    // A date goes into the path as it is: a proxy in front of the server may not decode the path.
    const bool plainDate = date.find_first_not_of("0123456789-") == std::string_view::npos;
    std::string path = std::string(kDailyTablePrefix) + (plainDate ? std::string(date) : FormEncode(date)) +
                       std::string(kDailyTableSuffix);
    if (!name.empty()) path += "?" + std::string(kDailyNameQuery) + "=" + FormEncode(name);
    return path;
}

DailyUploadAnswer PostDailyResult(std::string_view server, std::string_view form,
                                  const platform::HttpLimits& limits) {
    platform::HttpRequest request;
    request.Url = ServerUrl(server, hof_protocol::kDailyUploadPath);
    request.Method = "POST";
    request.Body = form;
    request.ContentType = "application/x-www-form-urlencoded";
    platform::HttpResponse response;
    DailyUploadAnswer answer;
    const bool answered = platform::Exchange(request, response, limits);
    answer.Status = response.Status;
    answer.Stored = answered && response.Body.find(hof_protocol::kUploadSucceeded) != std::string::npos;
    if (!answered)
        answer.Reason = ReasonOf(response);
    else if (!answer.Stored)
        answer.Reason = "The server did not say that the result was stored.";
    return answer;
}

DailyTableAnswer FetchDailyTable(std::string_view server, std::string_view date, std::string_view name,
                                 const platform::HttpLimits& limits) {
    platform::HttpRequest request;
    request.Url = ServerUrl(server, DailyTablePath(date, name));
    platform::HttpResponse response;
    DailyTableAnswer answer;
    const bool answered = platform::Exchange(request, response, limits);
    answer.Status = response.Status;
    if (!answered) {
        answer.Reason = ReasonOf(response);
        return answer;
    }
    answer.Table = ParseDailyTable(response.Body);
    // A table of another day (a proxy's mix-up) is as good as none.
    if (answer.Table && answer.Table->Date != date) answer.Table.reset();
    if (!answer.Table) answer.Reason = "The server's table could not be read.";
    return answer;
}
