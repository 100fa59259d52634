/*
 * Prices wheels and paints by their position in the list, and derives paint and glass names from
 * picture or material names. Both ForceData methods lend raw item pointers to ForcePartPrices,
 * which writes into the catalogue's own items, so the list order decides price and currency.
 */
#include "data/items/PartDatas.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace game {

namespace {

const char* CurrencyName(CurrencyType type) {
    switch (type) {
    case CurrencyType::Level: return "Level";
    case CurrencyType::Ad: return "Ad";
    case CurrencyType::Soft: return "Soft";
    case CurrencyType::Hard: return "Hard";
    case CurrencyType::VIP: return "VIP";
    case CurrencyType::Other: return "Other";
    }
    return "Other";
}

template <class T>
std::vector<ItemData*> Items(std::vector<std::shared_ptr<T>>& list) {
    std::vector<ItemData*> items;
    for (auto& item : list) items.push_back(item.get());
    return items;
}

} // namespace

// Outside scheme 1, and from position 15 on, an item costs (2i + 1) x priceBase in currency Level.
// In scheme 1 with priceBase 250, position 0 is Level 250, 1 is Level 750, 2 is Soft 1250, and 3
// is Ad with price 3 / 3 = 1 instead of 1750.
void ForcePartPrices(std::vector<ItemData*> items, int priceBase, int unlockType) {
    for (std::size_t n = 0; n < items.size(); ++n) {
        const int i = static_cast<int>(n);
        ItemData& item = *items[n];
        const int p = (2 * i + 1) * priceBase;
        if (unlockType != 1 || i >= 15) {
            item.currencyType = CurrencyType::Level;
            item.price = p;
        } else if (i != 0 && i % 3 == 0) {
            item.currencyType = CurrencyType::Ad;
            item.price = i / 3;
        } else {
            item.currencyType = (i == 0 || i % 2 == 1) ? CurrencyType::Level : CurrencyType::Soft;
            item.price = p;
        }
        engine::Log::Info(fmt::format("{} price: {} - {}", item.name, item.price, CurrencyName(item.currencyType)));
    }
}

void WheelDatas::ForceData(int unlockType) { ForcePartPrices(Items(list), priceBase, unlockType); }
void PaintDatas::ForceData(int unlockType) { ForcePartPrices(Items(list), priceBase, unlockType); }

void PaintDatas::UpdateByMaterial() {
    for (auto& paint : list) paint->name = paint->thumbnail;
}

void GlassDatas::UpdateByMaterial() {
    for (auto& glass : list) glass->name = glass->material;
}

} // namespace game
