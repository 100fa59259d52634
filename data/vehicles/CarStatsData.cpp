/*
 * Turns the comma-separated text of the stat table into rows and finds a row by car name. Load
 * takes the text from the resource and calls GetData, which cuts it into lines, then fields, then
 * numbers. A bad number is logged and parsing goes on, so one faulty field loses neither its row
 * nor the rows after it.
 */
#include "data/vehicles/CarStatsData.h"

#include "engine/base/Log.h"
#include "engine/io/Resources.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty parts are kept so that columns stay in place: "a,,b" gives three parts, and an empty text
// gives one empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

/// Invariant-culture decimal number; an empty field is 0.
bool ParseNumber(std::string_view field, float& value) {
    field = Trim(field);
    value = 0.0f;
    if (field.empty()) return true;
    // std::from_chars does not accept a leading plus sign.
    if (field.front() == '+') field.remove_prefix(1);
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, which rejects text such as "12x".
    return error == std::errc() && end == field.data() + field.size();
}

} // namespace

std::optional<CarStatsData> CarStatsData::Load() {
    auto json = engine::Resources::Load(kResourcePath);
    if (!json) return std::nullopt;
    CarStatsData data;
    if (auto it = json->find("fileData"); it != json->end() && it->is_string()) data.fileData = it->get<std::string>();
    data.GetData();
    return data;
}

void CarStatsData::GetData() {
    list.clear();
    if (!fileData) return;
    int lineNumber = 0;
    for (std::string_view line : Split(*fileData, '\n')) {
        // Blank lines count too, so the logged number matches the line in the text.
        ++lineNumber;
        if (Trim(line).empty()) continue;
        const auto fields = Split(line, ',');
        auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
        Data row;
        row.rank = std::string(field(0));
        row.name = std::string(field(1));
        // The pointers follow the column order from field 2 on, minimums before maximums, unlike
        // the pairs in Data.
        float* numbers[] = {&row.minSpeed, &row.minAccacceleration, &row.minHandling, &row.minNitro,
                            &row.maxSpeed, &row.maxAccacceleration, &row.maxHandling, &row.maxNitro};
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            if (!ParseNumber(field(i + 2), *numbers[i])) {
                engine::Log::Error(fmt::format("[CarStatsData] line {}: \"{}\" is not a number", lineNumber,
                                               std::string(Trim(field(i + 2)))));
            }
        }
        list.push_back(std::move(row));
    }
}

// Rows keep the name as written, with any spaces around it, so both sides are trimmed here.
const CarStatsData::Data* CarStatsData::GetDataByName(const std::string& name) const {
    const auto wanted = Trim(name);
    for (const Data& row : list) {
        if (Trim(row.name) == wanted) return &row;
    }
    return nullptr;
}

} // namespace game
