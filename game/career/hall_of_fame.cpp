/*
 * Keeps finished careers in a JSON file and shows them as a ranked list. Adding a career reads the
 * whole file, appends the new entry and writes everything back, so the file holds careers in the
 * order they were added. Ranking happens only on reading, in ReadHallOfFame, which the dialog
 * calls each time it opens. Both paths go through ReadCareers, whose status tells a file that
 * cannot be read apart from one that is missing or damaged; only the adding path acts on that
 * difference.
 */
#include "game/career/hall_of_fame.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/saturating.h"
#include "game/core/language.h"
#include "game/core/save_file.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
using nlohmann::json;

// The keys must match those in FromJson: a key renamed on one side alone would read back as its
// default without an error.
json ToJson(const CareerSummary& c) {
    json parts = json::array();
    // The JSON library turns a braced list of pairs that start with a string into an object, so
    // each part becomes an object with three keys and not a nested array.
    for (const ScorePart& p : c.parts) parts.push_back({{"name", p.name}, {"figure", p.figure}, {"points", p.points}});
    return {{"player", c.player},       {"company", c.company},       {"endedOn", c.endedOn},
            {"slot", c.slot},           {"money", c.money},           {"fans", c.fans},
            {"titles", c.titles},       {"goals", c.goals},           {"goalsShipped", c.goalsShipped},
            {"parts", parts},           {"score", c.score},           {"bestTitle", c.bestTitle},
            {"bestGenre", c.bestGenre}, {"bestRating", c.bestRating}, {"bestRevenue", c.bestRevenue},
            {"bestFans", c.bestFans}};
}

// A missing key takes the default given here, so a file without some of the fields still loads. A
// key with a value of the wrong type throws, and ReadCareers turns that into a failed read of the
// whole text.
CareerSummary FromJson(const json& j) {
    CareerSummary c;
    c.player = j.value("player", "");
    c.company = j.value("company", "");
    c.endedOn = j.value("endedOn", "");
    c.slot = j.value("slot", 0);
    c.money = j.value("money", 0.0);
    // Read as a double and then narrowed with saturation, so a number beyond the 64-bit range ends
    // at the limit and does not overflow in the cast. The points, the score and the best title's
    // fans are read the same way.
    c.fans = SaturatingCast<int64_t>(j.value("fans", 0.0));
    c.titles = j.value("titles", 0);
    c.goals = j.value("goals", 0);
    c.goalsShipped = j.value("goalsShipped", 0);
    for (const json& p : j.value("parts", json::array()))
        c.parts.push_back(
            {p.value("name", ""), p.value("figure", ""), SaturatingCast<int64_t>(p.value("points", 0.0))});
    c.score = SaturatingCast<int64_t>(j.value("score", 0.0));
    c.bestTitle = j.value("bestTitle", "");
    c.bestGenre = j.value("bestGenre", "");
    c.bestRating = j.value("bestRating", 0.0);
    c.bestRevenue = j.value("bestRevenue", 0.0);
    c.bestFans = SaturatingCast<int64_t>(j.value("bestFans", 0.0));
    return c;
}

// The careers of the file as they stand, and how the file was found.
LoadStatus ReadCareers(const std::filesystem::path& file, std::vector<CareerSummary>& careers) {
    // The reader returns an empty string when the text is good and otherwise the reason it was
    // refused.
    const TextReader read = [&careers](const std::string& text) -> std::string {
        const json j = bounded_json::Parse<json>(text);
        if (!j.is_object() || !j.contains("careers") || !j.at("careers").is_array()) return "not a hall of fame";
        // Careers are gathered in a local list and handed over only once all of them are read, so
        // a text that fails at its third career does not leave the first two in the caller's list.
        std::vector<CareerSummary> got;
        try {
            for (const json& c : j.at("careers")) {
                if (!c.is_object()) return "a career of the wrong kind";
                got.push_back(FromJson(c));
            }
        } catch (const json::exception& e) {
            return std::string("a value of the wrong kind: ") + e.what();
        }
        careers = std::move(got);
        return "";
    };
    const GuardedRead outcome = ReadGuardedFile(file, read, {"hall of fame", "it starts empty"});
    if (outcome.status == LoadStatus::LoadedFromBackup || outcome.status == LoadStatus::BrokenStartedNew)
        Debug::LogWarning(outcome.message);
    if (outcome.status == LoadStatus::Unreadable)
        Debug::LogWarning("The hall of fame " + outcome.unreadable + " cannot be read: " + outcome.reason);
    return outcome.status;
}
}  // namespace

std::filesystem::path HallOfFameFile() {
    return std::filesystem::path(Application::persistentDataPath()) / "HallOfFame.json";
}

std::vector<CareerSummary> ReadHallOfFame() {
    std::vector<CareerSummary> careers;
    // The status is not needed here: when nothing could be read the list stays empty and the
    // dialog shows its hint.
    ReadCareers(HallOfFameFile(), careers);
    // The stable sort keeps equal scores in file order: 300, 500, 300 becomes 500, then the
    // earlier 300, then the later one.
    std::stable_sort(careers.begin(), careers.end(),
                     [](const CareerSummary& a, const CareerSummary& b) { return a.score > b.score; });
    return careers;
}

// Careers are not compared with those already kept, so a second call with the same career adds a
// second entry. A missing or damaged file does not stop the adding.
bool AddToHallOfFame(const CareerSummary& career) {
    std::vector<CareerSummary> careers;
    // A file the system will not read is left as it is rather than replaced by a list without its careers.
    if (ReadCareers(HallOfFameFile(), careers) == LoadStatus::Unreadable) return false;
    careers.push_back(career);
    // Starts as an explicit array, the type that ReadCareers demands of "careers".
    json list = json::array();
    for (const CareerSummary& c : careers) list.push_back(ToJson(c));
    const SaveWriteResult written = WriteSaveFileAtomic(HallOfFameFile(), json{{"careers", list}}.dump(1) + "\n");
    if (!written.ok) Debug::LogWarning("The hall of fame could not be written: " + written.error);
    return written.ok;
}

void HallOfFameList::Open() {
    // The old rows go first and the file is read anew, so a career added since the last opening
    // appears and none is listed twice.
    for (GameObject* row : rows) Destroy(row);
    rows.clear();
    const std::vector<CareerSummary> careers = ReadHallOfFame();
    if (root && rowTemplate) {
        for (size_t i = 0; i < careers.size(); ++i) {
            const CareerSummary& c = careers[i];
            GameObject* row = Instantiate(*rowTemplate, root);
            row->name = "Career_" + std::to_string(i);
            // Ranks follow position, so two careers with equal scores get consecutive ranks and
            // not a shared one.
            SetChildText(row, "Rank", std::to_string(i + 1));
            SetChildText(row, "Name", c.player + (c.company.empty() ? "" : " · " + c.company));
            SetChildText(row, "Score", Tr("Career_FameScore", {std::to_string(c.score)}));
            SetChildText(row, "Figures",
                         Tr("Career_FameFigures", {CompactFigure(c.money), CompactFigure(static_cast<double>(c.fans)),
                                                   std::to_string(c.titles), std::to_string(c.goals)}));
            // Slots are stored from 0 and shown from 1: slot 0 reads as "1".
            const std::string slot = std::to_string(c.slot + 1);
            SetChildText(row, "Best",
                         c.bestTitle.empty() ? Tr("Career_FameNoBest", {slot, c.endedOn})
                                             : Tr("Career_FameBest", {c.bestTitle, slot, c.endedOn}));
            rows.push_back(row);
        }
        // Runs after the loop so that the new rows are all under the root when they are laid out.
        ui::ArrangeCells(root);
    }
    SetActive(emptyHint, careers.empty());
    SetActive(panel, true);
}

void HallOfFameList::Close() { SetActive(panel, false); }
