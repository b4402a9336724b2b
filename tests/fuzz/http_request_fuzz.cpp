// The server's request reader and the forms it reads: what a connection receives, cut at a point the
// input chooses, is answered as it is when it arrives whole, request by request (pipelined ones too),
// and every form taken holds only what the server may store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "daily_form.h"
#include "form_fields.h"
#include "halloffame/hof_protocol.h"
#include "http_request_parser.h"
#include "upload_form.h"

namespace {

// What the server makes of one request's body, by its path: each form it reads, checked as it checks it.
// A daily form taken holds only what the server may store; a daily table's name is checked as a name.
std::string DailyVerdict(const HttpRequest& request) {
    if (request.path.starts_with(hof_protocol::kDailyTablePrefix)) {
        const std::optional<std::string> asked = QueryValue(request.query, hof_protocol::kDailyNameQuery);
        const std::optional<std::string> name = asked ? CheckPlayerName(*asked) : std::nullopt;
        if (name && (name->empty() || name->size() > hof_protocol::kNameLength)) std::abort();
        return name ? "asks for " + *name : "asks for no name";
    }
    const DailyUploadCheck check = CheckDailyForm(request.body);
    if (!check.result) return "refused: " + check.error;
    const DailyResult& result = *check.result;
    const bool storable = !result.name.empty() && result.name.size() <= hof_protocol::kNameLength &&
                          result.score >= 0 && result.score <= kMaxDailyScore && result.moves >= 0 &&
                          result.seconds >= 0;
    if (!storable) std::abort();
    return "taken daily: " + result.name + "/" + std::to_string(result.day) + "/" +
           std::to_string(result.score);
}

std::string FormVerdict(const HttpRequest& request) {
    if (request.path == hof_protocol::kDailyUploadPath ||
        request.path.starts_with(hof_protocol::kDailyTablePrefix))
        return DailyVerdict(request);
    if (request.path != hof_protocol::kUploadPath) return {};
    const UploadCheck check = CheckUploadForm(request.body);
    if (!check.result) return "refused: " + check.error;
    const HofResult& result = *check.result;
    const bool storable = !result.name.empty() && result.name.size() <= hof_protocol::kNameLength &&
                          result.name.front() != ' ' && result.name.back() != ' ' && result.score >= 1 &&
                          result.score <= kMaxHofScore && result.level >= 1 && result.level <= kMaxHofLevel &&
                          result.gameType >= 0 && result.gameType < hof_protocol::kGameTypes;
    if (!storable) std::abort();
    return "taken: " + result.name + "/" + std::to_string(result.score) + "/" + std::to_string(result.level) +
           "/" + std::to_string(result.gameType);
}

// One request's answer as the server would give it.
std::string Answer(const ParseOutcome& outcome, const HttpRequest& request) {
    if (outcome.state == ParseOutcome::State::Refused) return "refused " + std::to_string(outcome.status);
    std::string answer = request.method + " " + request.target + " " + std::to_string(request.keepAlive) +
                         " " + std::to_string(outcome.consumed) + "\n";
    for (const auto& [name, value] : request.headers) answer += name + ": " + value + "\n";
    return answer + request.body + "\n" + FormVerdict(request);
}

// The answers to what arrives in `parts`, read as a connection reads them: after each part, every whole
// request at the front is taken, until one is refused (the connection then ends).
std::vector<std::string> Answers(std::string_view stream, const std::vector<std::size_t>& cuts) {
    const HttpLimits limits;
    std::vector<std::string> answers;
    std::string received;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t to = i < cuts.size() ? cuts[i] : stream.size();
        received.append(stream.substr(from, to - from));
        from = to;
        while (true) {
            HttpRequest request;
            const ParseOutcome outcome = ParseHttpRequest(received, limits, request);
            if (outcome.state == ParseOutcome::State::Incomplete) break;
            answers.push_back(Answer(outcome, request));
            if (outcome.state == ParseOutcome::State::Refused) return answers;
            received.erase(0, outcome.consumed);
        }
    }
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The first two bytes choose where the stream is cut (twice), the rest is the stream.
    if (size < 2) return 0;
    const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t first = stream.empty() ? 0 : data[0] * stream.size() / 256;
    const std::size_t second = first + (stream.size() - first) * data[1] / 256;
    if (Answers(stream, {}) != Answers(stream, {first, second})) std::abort();
    return 0;
}
